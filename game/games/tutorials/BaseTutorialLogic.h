#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RaycastResult.h"
#include "game/core/cameras/LogicCamera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace Zorvex::Project {

class BaseTutorialOverlayView;
class Field;
class GenericTutorialOverlay;

// The base of the skill tutorials' scene logics (learn to run, to throw, to kick), at the root of
// each tutorial's formation template. The drive controller instantiates a tutorial inactive,
// activates it and calls Init when its turn comes, and listens to the four events; destroying the
// logic stops all its routines. It keeps the camera work the tutorials share: the placement behind
// a target and the pan-around a target (the core's LogicCamera).
class BaseTutorialLogic : public Engine::Component {
public:
    static constexpr float CAMERA_PAN_ANGULAR_ROTATION_SPEED = LogicCamera::PAN_ANGULAR_ROTATION_SPEED;
    static constexpr float CAMERA_PAN_TO_OBJECT_TIME = LogicCamera::PAN_TO_OBJECT_TIME;

    // The tutorial is over: forced when the player left it (skip, or quit in the pause menu),
    // not forced when he finished it.
    Engine::Event<void(bool forced)> OnTutorialCompleted;
    // The player chose reset in the pause menu.
    Engine::Event<void()> OnResetClicked;
    // One attempt of the player's stage failed.
    Engine::Event<void()> OnInteractionFailed;
    // A skip request. The HUD's skip button ends a tutorial through OnTutorialCompleted(true);
    // nothing here raises this one.
    Engine::Event<void()> OnSkipTutorialClicked;

    BaseTutorialLogic();
    ~BaseTutorialLogic() override;

    Field* CurrentField() const;
    void SetCurrentField(Field* field);

    // Sets the tutorial up on the stadium and starts it: the player's team abbreviation and the
    // opponent's dress the figures.
    virtual void Init(Field* field, const std::string& abbrev, const std::string& oppTeam) = 0;

    // Stops a pan, then puts the main camera behind the target: `zOffset` of the inner field's
    // length behind it, `cameraHeight` above the field's middle, pitched down `xCameraRotation`
    // degrees. Nothing without a field.
    void SetCameraRelativeToObject(const Engine::Transform& camTarget, float zOffset, float cameraHeight,
                                   float xCameraRotation);
    // The pan-around the target's current position; it turns until the camera is placed again.
    void SetCameraToPanTowardsObject(const Engine::Transform& camTarget);
    bool IsCameraPanning() const;

    void OnDestroy() override;

protected:
    // The tutorial's HUD pushed on "Modals" and wired the way every tutorial wires it: its quit
    // and skip raise OnTutorialCompleted(true), its reset OnResetClicked. None (logged) when the
    // stack or the template is missing, or the template's view is not a TView.
    template <class TView>
    TView* PushOverlay(std::string_view templatePath) {
        return dynamic_cast<TView*>(PushOverlayView(templatePath));
    }
    // The title card ("LEARN TO RUN" over "NOW YOU TRY") pushed on "Modals"; none (logged) when it
    // cannot be. CloseTitleCard closes the card this logic showed last, if it is still open.
    GenericTutorialOverlay* ShowTitleCard(const std::string& title, const std::string& subtitle);
    void CloseTitleCard();
    // A template of the resource store, or none (logged).
    Engine::TemplatePtr Template(std::string_view path) const;
    static void PlaySound(std::string_view path);
    // The stadium's cinematic cameras off (only a celebration turns them on).
    static void TurnOffVirtualCameras();
    // True when the screen point lies on a HUD element that is not part of the play ("GameplayUI"):
    // a press there is the HUD's, not the tutorial's.
    bool PointIsOverUIButton(glm::vec2 position);

private:
    BaseTutorialOverlayView* PushOverlayView(std::string_view templatePath);
    void RaiseQuit() { OnTutorialCompleted.Raise(true); }
    void RaiseReset() { OnResetClicked.Raise(); }

    LogicCamera _camera{*this};
    Engine::Ref<Field> _field;
    Engine::Ref<GenericTutorialOverlay> _titleCard;
    // Offsets added to every placement; zero unless a template sets them.
    glm::vec3 _currentShakeVector{0.0f};
    glm::vec3 _cameraOffset{0.0f};
    std::vector<Engine::RaycastResult> _uiHits;
};

} // namespace Zorvex::Project
