/*
 * Runs the play picker. SetElements has to come before OnViewCreate, which wires up only the
 * buttons it finds. A play button goes through Choose to PlaySelected, which reports the play and
 * pops the picker; a help button goes through ShowTutorial, which pushes a tutorial and leaves the
 * choice open.
 */
#include "game/ui/flow/DrivePlaySelectionOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

namespace Zorvex::Project::UI {

void DrivePlaySelectionOverlay::SetElements(const Elements& e) {
    _throwButton = e.throwButton;
    _runningButton = e.runningButton;
    _kickingButton = e.kickingButton;
    _throwHelpButton = e.throwHelpButton;
    _runningHelpButton = e.runningHelpButton;
    _kickingHelpButton = e.kickingHelpButton;
    _canvas = e.canvas;
    _kickPanel = e.kickPanel;
}

void DrivePlaySelectionOverlay::OnViewCreate() {
    using Self = DrivePlaySelectionOverlay;
    if (Engine::Button* b = _throwButton.Get()) b->OnClick().AddListener({this, &Self::OnThrowButtonClicked});
    if (Engine::Button* b = _runningButton.Get()) b->OnClick().AddListener({this, &Self::OnRunButtonClicked});
    if (Engine::Button* b = _kickingButton.Get()) b->OnClick().AddListener({this, &Self::OnKickButtonClicked});
    if (Engine::Button* b = _throwHelpButton.Get()) b->OnClick().AddListener({this, &Self::OnThrowHelpButtonClicked});
    if (Engine::Button* b = _runningHelpButton.Get()) b->OnClick().AddListener({this, &Self::OnRunHelpButtonClicked});
    if (Engine::Button* b = _kickingHelpButton.Get()) b->OnClick().AddListener({this, &Self::OnKickHelpButtonClicked});
    UiSound::Play(AppearSound);
}

void DrivePlaySelectionOverlay::EnableKick(bool enable) {
    Engine::SceneObject* panel = _kickPanel.Get();
    // When no panel is given, the kick button's own object is switched instead; with neither, the
    // call does nothing.
    if (!panel && _kickingButton.Get()) panel = &_kickingButton.Get()->GetSceneObject();
    if (panel) panel->SetActive(enable);
}

void DrivePlaySelectionOverlay::Choose(PlayOptions play) {
    if (_chosen) return;
    // Set before the listeners run, so a further choice made while the play is being reported is
    // already turned away.
    _chosen = true;
    _selectedPlay = play;
    PlaySelected();
}

void DrivePlaySelectionOverlay::PlaySelected() {
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    if (!OnPlaySelected.Empty()) {
        OnPlaySelected.Raise(_selectedPlay);
        OnPlaySelected.Clear();
    }
    // The pop does not depend on a listener: a choice closes the picker even when nobody receives
    // it.
    if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(false);
}

void DrivePlaySelectionOverlay::ShowTutorial(TutorialOverlay::TutorialType type) {
    _selectedTutorial = type;
    ShowSelectedTutorial();
}

void DrivePlaySelectionOverlay::ShowSelectedTutorial() {
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    GameController* root = GameController::Instance();
    // Each step gives null when the one before it failed, so the single check on the tutorial
    // below covers a missing controller, view manager, stack or template as well as a failed push.
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* modals = views ? (*views)[UIConstants::Modals] : nullptr;
    const Engine::TemplatePtr source =
        root ? root->GetAsset<Engine::Template>(AssetPaths::Game::General::TutorialOverlay) : nullptr;
    TutorialOverlay* tutorial = modals && source ? modals->Push<TutorialOverlay>(source) : nullptr;
    if (!tutorial) {
        Engine::Log::Error("[DrivePlaySelectionOverlay]ShowSelectedTutorial- No how-to-play modal could be opened");
        return;
    }
    // The copy that shows is the one filled, so its pictures cross-fade like every other opener's.
    tutorial->Initialize(_selectedTutorial);
    // Reached only after a successful opening; a failed one leaves the earlier reference in place.
    _tutorialOverlay = tutorial;
}

} // namespace Zorvex::Project::UI
