/*
 * Moves one receiver through his run as a small state machine: StartPath puts him at the start and
 * sends him to the pause point, an arrival turns him to the camera, and EndPath sends him off the
 * field. SetupPathing has to come first, since both runs read the points it stores. Arrivals come
 * through OnDestinationReached, raised here too when a run times out, and OnArrived then moves him
 * on to Waiting or Off. The turn and the dance are routines whose handles are kept so that a later
 * step can stop them.
 */
#include "game/weekly/quickpassing/QuickPassingReceiver.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routines.h"
#include "game/core/hud/DiegeticScoreText.h"

#include <glm/geometric.hpp>

namespace Zorvex::Project {

void QuickPassingReceiver::SetBallAttachPoint(Engine::SceneObject* attachPoint) { _ballAttachPoint = attachPoint; }
void QuickPassingReceiver::SetScoreText(DiegeticScoreText* text) { _scoreText = text; }
void QuickPassingReceiver::SetPassIndicator(Engine::SceneObject* indicator) { _passIndicator = indicator; }
Engine::SceneObject* QuickPassingReceiver::BallAttachPoint() const { return _ballAttachPoint.Get(); }
DiegeticScoreText* QuickPassingReceiver::ScoreText() const { return _scoreText.Get(); }
Engine::SceneObject* QuickPassingReceiver::PassIndicator() const { return _passIndicator.Get(); }

void QuickPassingReceiver::StartInit() {
    Player::StartInit();
    // Keeps OnArrived hooked up once, however often StartInit runs.
    if (_listening) return;
    _listening = true;
    OnDestinationReached.Add({this, &QuickPassingReceiver::OnArrived});
}

void QuickPassingReceiver::SetupPathing(const glm::vec3& start, const glm::vec3& pause, const glm::vec3& end) {
    _start = start;
    _pause = pause;
    _end = end;
}

void QuickPassingReceiver::StartPath() {
    // A turn still going from an earlier run would keep setting his rotation while he runs.
    if (!_turning.IsEmpty()) Engine::StopRoutine(_turning);
    _turning = {};
    Engine::NavAgent* agent = Agent();
    // Without an enabled agent, or when Warp fails, the transform is set directly, so he is put on
    // the start point either way.
    if (!agent || !agent->IsActiveAndEnabled() || !agent->Warp(_start)) GetTransform().SetPosition(_start);
    RunTo(_pause, Path::RunningIn);
}

void QuickPassingReceiver::EndPath() {
    if (!_turning.IsEmpty()) Engine::StopRoutine(_turning);
    _turning = {};
    // Ends before the run is ordered, because StopDance sets the idle animation.
    StopDance();
    RunTo(_end, Path::RunningOff);
}

void QuickPassingReceiver::RunTo(const glm::vec3& point, Path path) {
    _path = path;
    _runningTo = point;
    // Each run gets the full timeout; time spent on the run in does not count against the run off.
    _runTime = 0.0f;
    SetFixedDestination(point);
}

void QuickPassingReceiver::OnUpdate() {
    Player::OnUpdate();
    if (_path != Path::RunningIn && _path != Path::RunningOff) return;
    _runTime += Engine::Time::DeltaTime();
    if (_runTime > ARRIVAL_TIMEOUT) ArriveNow();
}

void QuickPassingReceiver::ArriveNow() {
    Engine::NavAgent* agent = Agent();
    if (!agent || !agent->IsActiveAndEnabled() || !agent->Warp(_runningTo)) GetTransform().SetPosition(_runningTo);
    // Stopped before the events go out, so a new run ordered by a listener is not cancelled here.
    StopNavigation();
    OnDestinationReached.Raise();
    OnPlayerReachedDestination.Raise(this);
}

void QuickPassingReceiver::OnArrived() {
    // The path changes on the first arrival, so a repeated one while he is Waiting or Off does
    // nothing.
    if (_path == Path::RunningIn) {
        _path = Path::Waiting;
        if (!_turning.IsEmpty()) Engine::StopRoutine(_turning);
        _turning = Engine::StartRoutine(*this, LookAtCameraRoutine(), "LookAtCameraRoutine");
    } else if (_path == Path::RunningOff) {
        _path = Path::Off;
    }
}

Engine::Routine QuickPassingReceiver::LookAtCameraRoutine() {
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera) co_return;
    const glm::vec3 eye = camera->GetTransform().Position();
    const glm::vec3 at = GetTransform().Position();
    glm::vec3 toward = glm::vec3(eye.x, LOOK_HEIGHT, eye.z) - at;
    // Flattened so that he turns about the vertical and does not lean toward the camera.
    toward.y = 0.0f;
    // Right under the camera there is no direction to normalize, so he keeps his rotation.
    if (glm::length(toward) < 1e-4f) co_return;
    const glm::quat from = GetTransform().Rotation();
    const glm::quat to = Engine::Math::LookRotation(glm::normalize(toward));
    float progress = 0.0f;
    while (progress < 1.0f) {
        // At 5 per second the turn takes 0.2 s: with frames of 0.05 s progress goes 0.25, 0.5,
        // 0.75, 1. The min below covers a long last frame.
        progress += LOOK_AT_CAMERA_SPEED * Engine::Time::DeltaTime();
        GetTransform().SetRotation(Engine::Math::Slerp(from, to, std::min(progress, 1.0f)));
        co_await Engine::NextFrame();
    }
    _turning = {};
}

void QuickPassingReceiver::GiveBall(Engine::Component* ball) {
    Player::GiveBall(ball);
    Engine::SceneObject* attach = _ballAttachPoint.Get();
    if (!ball || !attach) return;
    ball->GetTransform().SetParent(&attach->GetTransform(), false);
    ball->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    ball->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void QuickPassingReceiver::CaughtBall(Engine::Component* ball) {
    // Attached before he sets off, so the ball travels with him.
    GiveBall(ball);
    EndPath();
}

void QuickPassingReceiver::Dance() {
    Dancing = true;
    SetAnimationState(AnimState::Celebrate);
    if (!_dance.IsEmpty()) Engine::StopRoutine(_dance);
    _dance = Engine::StartRoutine(*this, DanceFor(DANCE_SECONDS), "StopDance");
}

Engine::Routine QuickPassingReceiver::DanceFor(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Cleared first, so that StopDance does not stop the very routine that is calling it.
    _dance = {};
    StopDance();
}

void QuickPassingReceiver::StopDance() {
    if (!_dance.IsEmpty()) Engine::StopRoutine(_dance);
    _dance = {};
    // Leaves the animation alone when he was not dancing, as on most calls from EndPath for an
    // opponent.
    if (!Dancing) return;
    Dancing = false;
    SetAnimationState(AnimState::Idle);
}

void QuickPassingReceiver::EnableIndicator(bool on) {
    if (Engine::SceneObject* indicator = _passIndicator.Get()) indicator->SetActive(on);
}

void QuickPassingReceiver::TriggerDiageticScoreText(int score) {
    if (DiegeticScoreText* text = _scoreText.Get()) text->TriggerDiegeticScoreText(score);
}

} // namespace Zorvex::Project
