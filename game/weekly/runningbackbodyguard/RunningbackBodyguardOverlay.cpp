/*
 * Alternates two pictures by real time and gives game time back at the end. OnViewStart sets the
 * time base that OnUpdate measures from, and both OnClosed and Shutdown set the time scale to 1.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Zorvex::Project {

void RunningbackBodyguardOverlay::SetImages(Engine::SceneObject* first, Engine::SceneObject* second) {
    _imageSeq1 = first;
    _imageSeq2 = second;
}

void RunningbackBodyguardOverlay::OnViewStart() {
    // Without this the first update would count all the time since start-up and swap the pictures
    // at once.
    _lastFrameTime = Engine::Time::RealtimeSinceStartup();
    ShowStep();
}

void RunningbackBodyguardOverlay::ShowStep() {
    if (Engine::SceneObject* first = _imageSeq1.Get()) first->SetActive(_step);
    if (Engine::SceneObject* second = _imageSeq2.Get()) second->SetActive(!_step);
}

void RunningbackBodyguardOverlay::OnUpdate() {
    // Real time: the game's clock stands still under the prompt.
    const float now = Engine::Time::RealtimeSinceStartup();
    _timer += now - _lastFrameTime;
    _lastFrameTime = now;
    if (_timer <= TIME) return;
    // The excess is dropped: two frames of 0.3 s swap at 0.6, and counting restarts from 0.
    _timer = 0.0f;
    _step = !_step;
    ShowStep();
}

void RunningbackBodyguardOverlay::OnClosed() { Engine::Time::SetTimeScale(1.0f); }

void RunningbackBodyguardOverlay::Shutdown() {
    Engine::Time::SetTimeScale(1.0f);
    GetSceneObject().SetActive(false);
    Close(true);
}

} // namespace Zorvex::Project
