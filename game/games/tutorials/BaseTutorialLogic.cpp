/*
 * Gives the tutorials their shared access to camera, sound, templates and modal views. Most
 * helpers go through the game controller and do nothing, or log and return null, when it or the
 * service they need is absent. Views are pushed on the modal stack, and a HUD's buttons are wired
 * to this logic's events, so whoever listens to those decides what happens next.
 */
#include "game/games/tutorials/BaseTutorialLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/AudioManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/field/Field.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/data/constants/UIConstants.h"
#include "game/games/tutorials/BaseTutorialOverlayView.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {

// Looks the stack up afresh on each call and gives null when the controller or its view manager is
// not there.
Tandrel::IViewStack* ModalsStack() {
    GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[UIConstants::Modals] : nullptr;
}

} // namespace

BaseTutorialLogic::BaseTutorialLogic() = default;
BaseTutorialLogic::~BaseTutorialLogic() = default;

Field* BaseTutorialLogic::CurrentField() const { return _field.Get(); }
void BaseTutorialLogic::SetCurrentField(Field* field) { _field = field; }

void BaseTutorialLogic::SetCameraRelativeToObject(const Engine::Transform& camTarget, float zOffset, float cameraHeight,
                                                  float xCameraRotation) {
    // The pan stops even when there is no field and the camera is not placed. Otherwise it would
    // go on turning the camera after the new placement.
    _camera.StopPan();
    const Field* field = _field.Get();
    if (!field) return;
    // Both offsets are added at placement time, so a changed value shows only with the next call.
    _camera.PlaceBehind(field, camTarget, zOffset, cameraHeight, xCameraRotation, _cameraOffset + _currentShakeVector);
}

void BaseTutorialLogic::SetCameraToPanTowardsObject(const Engine::Transform& camTarget) { _camera.PanAround(camTarget); }

bool BaseTutorialLogic::IsCameraPanning() const { return _camera.IsPanning(); }

void BaseTutorialLogic::OnDestroy() {
    // The pan's helpers stand at the scene root.
    _camera.DestroyRig();
}

Engine::TemplatePtr BaseTutorialLogic::Template(std::string_view path) const {
    GameController* root = GameController::Instance();
    Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    // The log names the tutorial's own object, which tells which of the tutorials asked for the
    // template.
    if (!source) Engine::Log::Error(fmt::format("[{}] The template {} is missing", GetSceneObject().Name(), path));
    return source;
}

void BaseTutorialLogic::PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    // Without a controller or an audio manager the sound is simply dropped, so a tutorial can run
    // silently.
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

void BaseTutorialLogic::TurnOffVirtualCameras() {
    GameController* root = GameController::Instance();
    // If the controller's cameras are of another type the cast gives null and nothing is switched.
    if (auto* cameras = root ? dynamic_cast<VirtualCameras*>(root->VirtualCameras()) : nullptr) cameras->UseVirtualCameras(false);
}

bool BaseTutorialLogic::PointIsOverUIButton(glm::vec2 position) {
    // Uses the same test as the challenge games, so a press on the HUD is judged alike in both.
    return ChallengeLogicBase::PointIsOverUIButton(GetScene(), position, _uiHits);
}

BaseTutorialOverlayView* BaseTutorialLogic::PushOverlayView(std::string_view templatePath) {
    Tandrel::IViewStack* modals = ModalsStack();
    // Fetched even when there is no stack, so a missing template is still logged by its path.
    const Engine::TemplatePtr source = Template(templatePath);
    auto* overlay = modals && source ? modals->Push<BaseTutorialOverlayView>(source) : nullptr;
    if (!overlay) {
        Engine::Log::Error(fmt::format("[{}] No HUD: {} could not be shown", GetSceneObject().Name(), templatePath));
        return nullptr;
    }
    // Wired only after a successful push. Quit and skip share one handler, so listeners get the
    // same forced completion from either.
    overlay->OnQuitClicked.Add({this, &BaseTutorialLogic::RaiseQuit});
    overlay->OnSkipTutorialClicked.Add({this, &BaseTutorialLogic::RaiseQuit});
    overlay->OnResetClicked.Add({this, &BaseTutorialLogic::RaiseReset});
    return overlay;
}

GenericTutorialOverlay* BaseTutorialLogic::ShowTitleCard(const std::string& title, const std::string& subtitle) {
    Tandrel::IViewStack* modals = ModalsStack();
    const Engine::TemplatePtr source = Template(GenericTutorialOverlay::TemplatePath);
    auto* card = modals && source ? modals->Push<GenericTutorialOverlay>(source) : nullptr;
    if (!card) {
        Engine::Log::Error(fmt::format("[{}] The title card {} / {} could not be shown", GetSceneObject().Name(), title, subtitle));
        return nullptr;
    }
    card->Init(title, subtitle);
    // Only the latest card is remembered. Showing a second one before closing the first leaves the
    // first open, out of CloseTitleCard's reach.
    _titleCard = card;
    return card;
}

void BaseTutorialLogic::CloseTitleCard() {
    // This card, not whatever is on top of "Modals" by now (a pause menu opened over it).
    GenericTutorialOverlay* card = _titleCard.Get();
    // The reference is cleared whatever state the card is in, so a second call finds nothing to
    // close.
    _titleCard.Reset();
    // The card may already be gone, or on its way out by other means; closing it again is avoided
    // in each case.
    if (card && !card->IsClosing() && !card->IsClosed()) card->Close(false);
}

} // namespace Zorvex::Project
