#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/field/screen/JumbotronContent.h"
#include "game/core/field/screen/JumbotronOverlayState.h"

namespace Zorvex::Project {

// The overlay over the screen's content: great job, try again, the team icon, or the how-to-play
// overlay whose skip button raises OnDismissTutorial.
class JumbotronOverlay final : public JumbotronContent {
public:
    Engine::Event<void()> OnDismissTutorial;

    void SetContents(Engine::SceneObject* greatJob, Engine::SceneObject* tryAgain, Engine::SceneObject* teamIcon,
                     Engine::SceneObject* tutorial);

    void SetState(JumbotronOverlayState state);
    JumbotronOverlayState CurrentState() const { return _currentState; }
    // What the skip button does: Hidden, then OnDismissTutorial.
    void Skip();

    Engine::SceneObject* GreatJobContent() const { return _greatJob.Get(); }
    Engine::SceneObject* TryAgainContent() const { return _tryAgain.Get(); }
    Engine::SceneObject* TeamIconContent() const { return _teamIcon.Get(); }
    Engine::SceneObject* TutorialContent() const { return _tutorial.Get(); }

    void OnCreate() override;

private:
    Engine::Ref<Engine::SceneObject> _greatJob;
    Engine::Ref<Engine::SceneObject> _tryAgain;
    Engine::Ref<Engine::SceneObject> _teamIcon;
    Engine::Ref<Engine::SceneObject> _tutorial;
    JumbotronOverlayState _currentState = JumbotronOverlayState::Hidden;
    bool _skipBound = false;
};

} // namespace Zorvex::Project
