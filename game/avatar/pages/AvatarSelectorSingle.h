#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/AvatarOutfitData.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class ObjectRenderer3D;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
class Texture2D;
class Transform;
}

namespace Zorvex::Project {

// One costume thumbnail of the my-room strip: the player's avatar wearing one outfit, drawn as a
// picture its page rendered. Owned outfits show large; locked ones show smaller with a lock, the
// price and a buy button. The selected thumbnail is raised; a bought one turns owned in place and
// puffs a cloud. Taps reach the page through the two events.
class AvatarSelectorSingle : public Engine::Component {
public:
    static constexpr Engine::Color COST_TEXT_COLOR_ACTIVE{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Engine::Color COST_TEXT_COLOR_INACTIVE{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr glm::vec3 COST_IMAGE_UP_POSITION{-200.0f, 10.0f, 0.0f};
    static constexpr glm::vec3 COST_IMAGE_DOWN_POSITION{-200.0f, -10.0f, 0.0f};
    static constexpr glm::vec3 COSTUME_UP_SCALE{1.2f, 1.2f, 1.2f};
    static constexpr glm::vec3 COSTUME_DOWN_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 PUFF_OFFSET{-0.1f, 0.75f, -1.0f};
    // Local y of the elements' rectangles, in UI units; times in seconds.
    static constexpr float COST_TEXT_DOWN_Y = -20.0f;
    static constexpr float COST_TEXT_UP_Y = 0.0f;
    static constexpr float OWNED_SIZE_DELTA = 550.0f;
    static constexpr float LOCKED_SIZE_DELTA = 400.0f;
    static constexpr float LOCKED_COSTUME_DOWN_POSITION = -125.0f;
    static constexpr float LOCKED_SHADOW_DOWN_POSITION = -50.0f;
    static constexpr float OWNED_COSTUME_DOWN_POSITION = -260.0f;
    static constexpr float OWNED_SHADOW_DOWN_POSITION = -150.0f;
    static constexpr float BG_DOWN_POSITION = -500.0f;
    static constexpr float LOCKED_COSTUME_UP_POSITION = -115.0f;
    static constexpr float LOCKED_SHADOW_UP_POSITION = -20.0f;
    static constexpr float OWNED_COSTUME_UP_POSITION = -180.0f;
    static constexpr float OWNED_SHADOW_UP_POSITION = -50.0f;
    static constexpr float BG_UP_POSITION = -200.0f;
    static constexpr float ICON_UP_POSITION = 200.0f;
    static constexpr float ICON_DOWN_POSITION = 100.0f;
    static constexpr float ANIMATION_TIME = 0.5f;
    static constexpr float HALF_ANIMATION_TIME = 0.25f;
    // x of the preview in the owned and the locked look.
    static constexpr float OWNED_COSTUME_X = 9.0f;
    static constexpr float LOCKED_COSTUME_X = 1.5f;
    static constexpr float PUFF_SECONDS = 2.0f;
    static constexpr float SPINNER_DEGREES_PER_SECOND = -270.0f;

    // The template's pieces; any may be missing, and the steps that use a missing one are skipped.
    struct Parts {
        Engine::SceneObject* background = nullptr;
        Engine::SceneObject* ownedState = nullptr;
        Engine::SceneObject* ownedStateShadow = nullptr;
        Engine::SceneObject* lockedState = nullptr;
        Engine::SceneObject* lockedStateShadow = nullptr;
        Engine::SceneObject* newIcon = nullptr;
        Engine::SceneObject* lockIcon = nullptr;
        Engine::SceneObject* highlightObject = nullptr;
        Engine::SceneObject* loadedObject = nullptr;
        Engine::SceneObject* unloadedObject = nullptr;
        Engine::ParticleSystem* cloudParticles = nullptr;
        Engine::Button* buyButton = nullptr;
        Engine::Image* costImageActive = nullptr;
        Engine::Image* costImageInactive = nullptr;
        Engine::Image* costumePreview = nullptr;
        Engine::Text* costText = nullptr;
        Engine::Text* registerText = nullptr;
        Engine::RectTransform* loadingIcon = nullptr;
        // Raises OnCostumeSelected when tapped (the thumbnail's own click).
        Engine::Button* selectButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // Thumbnail tapped / buy button pressed.
    Engine::Event<void(AvatarSelectorSingle&)> OnCostumeButtonCallback;
    Engine::Event<void(AvatarSelectorSingle&)> OnCostumePurchaseCallback;

    // Set by the screen while this is the selected thumbnail.
    bool selected = false;

    void SetupButton(const Vimble::AvatarOutfitData& costumeData, UserDefines::Gender gender, bool owned);
    void SetButtonState();
    void SetSprite(std::shared_ptr<Engine::Sprite> pSprite);
    void SetToUnloaded();
    // The texture of the preview's picture, or none.
    std::shared_ptr<Engine::Texture2D> GetTexture() const;
    void UpdateBuyButton(int32_t currency);
    void ShowHighlighted(bool show);
    void OnCostumeSelected();
    void OnCostumePurchaseButtonSelected();
    void CostumeSelectedVisuals();
    void DeselectCostume();
    void SetPurchased();
    void SetNew();
    void AnimateUp();
    void AnimateDown();
    void SetupPuff();
    void TriggerPuff();
    void EndPuff();
    Engine::Routine RotationRoutine();

    const Vimble::AvatarOutfitData& Data() const { return _data; }
    // Whether SetupButton has run (Data() is a default record before).
    bool HasData() const { return _hasData; }
    const std::string& Costume() const { return _costume; }
    int32_t CostumeID() const { return _costumeID; }
    bool Owned() const { return _owned; }
    Engine::CanvasGroup* Canvas() const;
    Engine::Button* BuyButton() const;
    bool IsLoaded() const;
    const Parts& TemplateParts() const { return _parts; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetPreviewRect(float size, float x, float y);
    void PlacePriceRow(bool up);
    void SetBuyButtonLive(bool live);

    Parts _parts;
    Engine::Ref<Engine::SceneObject> _background, _ownedState, _ownedStateShadow, _lockedState, _lockedStateShadow;
    Engine::Ref<Engine::SceneObject> _newIcon, _lockIcon, _highlightObject, _loadedObject, _unloadedObject;
    Engine::Ref<Engine::ParticleSystem> _cloudParticles;
    Engine::Ref<Engine::Button> _buyButton, _selectButton;
    Engine::Ref<Engine::Image> _costImageActive, _costImageInactive, _costumePreview;
    Engine::Ref<Engine::Text> _costText, _registerText;
    Engine::Ref<Engine::RectTransform> _loadingIcon;
    Engine::Ref<Engine::ObjectRenderer3D> _puffRenderer;
    Engine::Ref<Engine::Transform> _puffHome;

    Vimble::AvatarOutfitData _data;
    bool _hasData = false;
    std::string _costume;
    int32_t _costumeID = 0;
    bool _owned = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _loadingIconRoutine;
};

} // namespace Zorvex::Project
