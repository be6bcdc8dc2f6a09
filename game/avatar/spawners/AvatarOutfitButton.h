/*
 * Declares a button component that shares ownership of its outfit and keeps references to widgets
 * built elsewhere.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/avatar/spawners/Outfit.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
}

namespace Zorvex::Project {

// An outfit button for a per-asset outfit: icon, lock with price, selection frame.
class AvatarOutfitButton : public Engine::Component {
public:
    // The builder fills this with the widgets it made. Any member may stay null, because each use
    // checks its widget first.
    struct Parts {
        Engine::Image* icon = nullptr;
        Engine::Button* outfitButton = nullptr;
        Engine::Image* selection = nullptr;
        Engine::SceneObject* lockedObject = nullptr;
        Engine::Text* amount = nullptr;
    };

    // The outfit is null when the button is clicked before one was set, so handlers have to check
    // it.
    Engine::Event<void(const std::shared_ptr<Outfit>&, AvatarOutfitButton&)> OnOutfitButtonClicked;

    void SetParts(const Parts& parts);

    void Initialize(std::shared_ptr<Outfit> asset, bool purchased);
    void OnButtonClicked();
    void UpdateOutfitType(std::shared_ptr<Outfit> outfit);
    void UpdateSelectedVisual(bool selected);

    // The reference follows the member: after UpdateOutfitType it shows the new outfit, so copy
    // the pointer to keep the old one.
    const std::shared_ptr<Outfit>& CurrentOutfit() const { return _outfit; }
    bool Selected() const { return _selected; }
    void SetSelected(bool selected) { UpdateSelectedVisual(selected); }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Button> _outfitButton;
    Engine::Ref<Engine::Image> _selection;
    Engine::Ref<Engine::SceneObject> _lockedObject;
    Engine::Ref<Engine::Text> _amount;
    std::shared_ptr<Outfit> _outfit;
    bool _selected = false;
    // True once the click listener is added; Initialize and OnDestroy both go by it.
    bool _listening = false;
};

} // namespace Zorvex::Project
