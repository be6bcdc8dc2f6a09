#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/data/records/AvatarOutfitData.h"

#include <optional>
#include <vector>

namespace Zorvex::Project {
class DataManager;
}

namespace Zorvex::Project::UI {

class LootboxController;

// The mystery-outfit purchase: for the loot-box price the player opens a box and wins a priced
// outfit not owned yet. Confirm takes the coins and grants the outfit (saved together, at once),
// then the box opens; when it has, the outfit is handed on to be worn and the overlay closes.
//
// It opens once: a confirm is taken a single time, even when a focus change hands the input back
// during the opening. It finishes once, whichever of the box's events arrive: the outfit is handed on, the overlay
// closed and the timed screen event ended a single time, and the screen event ends on every way out.
class LootBoxOverlay : public Tandrel::View {
public:
    using OutfitEvent = Engine::Event<void(const Vimble::AvatarOutfitData&)>;

    // When the player closes the overlay after opening the box.
    OutfitEvent OnOutfitUnlocked;
    // With the won outfit, once the box has opened.
    OutfitEvent OnEquipCostume;

    // What the template sets.
    struct Parts {
        Engine::SceneObject* purchasePrice = nullptr;
        Engine::Image* lootboxRender = nullptr;
        Engine::Image* rays = nullptr;
        Engine::Text* lootboxPrice = nullptr;
        Engine::Button* closeButton = nullptr;
        std::vector<Engine::SceneObject*> ftuxLootboxHighlightObjects;
        Engine::TemplatePtr lootboxTemplate;
    };
    void SetParts(const Parts& parts);

    void ShowLootBoxFTUX();
    void ConfirmClick();
    void CloseClick();
    void CloseOverlay();
    void UpdateAlpha(float value);
    void ANIM_OnInteractAnimComplete();
    void ANIM_OnExplodeAnimComplete();
    std::optional<Vimble::AvatarOutfitData> GetRandomOutfitNotOwned() const;

    bool OpenedLootBox() const { return _openedLootBox; }
    const std::optional<Vimble::AvatarOutfitData>& Outfit() const { return _outfit; }
    Engine::SceneObject* ActiveLootboxRender() const { return _activeLootboxRender.Get(); }

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool hasFocus) override;

private:
    void EndScreenEvent(bool cancelled);
    bool UnderCanvas() const;
    void LiftHighlights();
    Engine::Routine LiftHighlightsOnceUnderCanvas();

    Engine::Ref<Engine::SceneObject> _purchasePrice;
    Engine::Ref<Engine::Image> _lootboxRender;
    Engine::Ref<Engine::Image> _rays;
    Engine::Ref<Engine::Text> _lootboxPrice;
    std::vector<Engine::Ref<Engine::SceneObject>> _ftuxLootboxHighlightObjects;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::TemplatePtr _lootboxTemplate;
    Engine::Ref<Engine::SceneObject> _activeLootboxRender;
    Engine::Ref<LootboxController> _lootboxController;
    DataManager* _dataManager = nullptr;
    std::optional<Vimble::AvatarOutfitData> _outfit;
    bool _openedLootBox = false;
    bool _inLootBoxFTUX = false;

    bool _confirmed = false;  // one confirm per overlay, whatever input does meanwhile
    bool _screenEventEnded = false;
    bool _finished = false;
};

} // namespace Zorvex::Project::UI
