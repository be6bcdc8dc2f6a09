/*
 * Shows one of four pieces of content, or none, and reports when the player skips the tutorial.
 * SetContents has to come before OnCreate, which looks for the skip button inside the tutorial
 * object; from then on SetState decides what is visible, down to the overlay object itself.
 */
#include "game/core/field/screen/JumbotronOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Zorvex::Project {

void JumbotronOverlay::SetContents(Engine::SceneObject* greatJob, Engine::SceneObject* tryAgain, Engine::SceneObject* teamIcon,
                                   Engine::SceneObject* tutorial) {
    _greatJob = greatJob;
    _tryAgain = tryAgain;
    _teamIcon = teamIcon;
    _tutorial = tutorial;
}

void JumbotronOverlay::OnCreate() {
    // The flag keeps a repeated call from adding the listener again, which would raise
    // OnDismissTutorial twice for one click.
    if (_skipBound) return;
    Engine::SceneObject* tutorial = _tutorial.Get();
    if (!tutorial) return;
    if (auto* skip = tutorial->GetComponentInChildren<Engine::Button>(true)) {
        skip->OnClick().AddListener({this, &JumbotronOverlay::Skip});
        _skipBound = true;
    }
}

void JumbotronOverlay::SetState(JumbotronOverlayState state) {
    _currentState = state;
    const auto show = [state](const Engine::Ref<Engine::SceneObject>& content, JumbotronOverlayState own) {
        if (Engine::SceneObject* object = content.Get()) object->SetActive(state == own);
    };
    show(_greatJob, JumbotronOverlayState::GreatJob);
    show(_tryAgain, JumbotronOverlayState::TryAgain);
    show(_teamIcon, JumbotronOverlayState::TeamIcon);
    show(_tutorial, JumbotronOverlayState::Tutorial);
    GetSceneObject().SetActive(state != JumbotronOverlayState::Hidden);
}

void JumbotronOverlay::Skip() {
    // The state changes before the event is raised, so a listener already reads Hidden.
    _currentState = JumbotronOverlayState::Hidden;
    OnDismissTutorial();
}

} // namespace Zorvex::Project
