/*
 * Runs one pooled giant as a chain of tweens and timed waits, each step starting the next.
 * Initialize grows it, then Move walks it to its final z, where the destination event is raised.
 * Knockdown breaks off the walk and starts a second chain: shrink, get up, turn, run off, switch
 * off. That takes 0.35 + 0.75 + 0.5 + 0.25 + 0.5, about 2.35 seconds in a side section, and about
 * 2.6 in the middle one, where the turn is slower.
 */
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "framework/RoutineHandler.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/frame/MaterialSwap.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayer.h"

#include <vector>

namespace Zorvex::Project {

// Both are defined here because the header only forward-declares MaterialSwap and RoutineHandler,
// and unique_ptr needs the complete types to delete them.
GiantKnockdownPlayerController::GiantKnockdownPlayerController() = default;
GiantKnockdownPlayerController::~GiantKnockdownPlayerController() = default;

GiantKnockdownPlayer* GiantKnockdownPlayerController::Player() const { return _player.Get(); }
bool GiantKnockdownPlayerController::IsWalking() const { return _movingTween.IsAlive(); }
bool GiantKnockdownPlayerController::IsFlashing() const { return _hitMaterial && _hitMaterial->IsFlashing(); }

void GiantKnockdownPlayerController::OnCreate() {
    if (!_player) _player = GetSceneObject().GetComponentInChildren<GiantKnockdownPlayer>(true);
    _initialRotation = GetTransform().Rotation();
    if (!_scheduled) _scheduled = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_hitMaterial) {
        _hitMaterial = std::make_unique<MaterialSwap>(*this);
        _hitMaterial->SetOther(Engine::Resources::Load<Engine::Material>(AssetPaths::Game::GiantKnockdown::GiantKnockdownHitMaterial));
    }
}

void GiantKnockdownPlayerController::Initialize(const glm::vec3& start, float finalZ, float time, GiantKnockdownFieldSection section) {
    Engine::Transform& transform = GetTransform();
    // Zero scale is set before activation, so a reused giant does not appear at the size its last
    // run left it.
    transform.SetLocalScale(glm::vec3(0.0f));
    GetSceneObject().SetActive(true);
    // A missing routine handler means OnCreate has not run yet; its own checks keep a later run
    // from replacing what is built here.
    if (!_scheduled) OnCreate();
    Section = section;
    transform.SetPosition(start);
    transform.SetRotation(_initialRotation);
    _zFinalPosition = finalZ;
    _movementTime = time;
    _canBeKnockedDown = true;
    _isKnockedDown = false;
    _scheduled->SetRoutine(nullptr);
    _scaleTween = Engine::Tween::Scale(GetSceneObject(), glm::vec3(GIANT_SCALE), GROW_TIME)
                      .SetEase(Engine::Ease::InOutElastic)
                      .OnComplete({this, &GiantKnockdownPlayerController::Move});
    SetupMaterials();
}

void GiantKnockdownPlayerController::SetupMaterials() {
    // Taken once: the giant is dressed before his first walk and keeps that look.
    if (_materialsCaptured || !_hitMaterial) return;
    // Set before the figure is looked up, so a giant without a figure or mesh captures an empty
    // list and is not tried again.
    _materialsCaptured = true;
    std::vector<Engine::Renderer*> renderers;
    if (GiantKnockdownPlayer* figure = _player.Get())
        if (Engine::SceneObject* model = figure->VisualMesh()) model->GetComponentsInChildren(renderers, true);
    _hitMaterial->Capture(renderers);
}

void GiantKnockdownPlayerController::Move() {
    // Knockdown leaves the growth tween running, so a fallen giant can still arrive here. Hit 0.2
    // seconds into the 0.5 second growth, he is fully grown at 0.5, before the shrink due at 0.55
    // cancels that tween; without this check he would start walking.
    if (_isKnockedDown) return;
    if (GiantKnockdownPlayer* figure = _player.Get()) figure->SetRunning();
    _movingTween = Engine::Tween::MoveZ(GetSceneObject(), _zFinalPosition, _movementTime)
                       .OnComplete({this, &GiantKnockdownPlayerController::GiantReachedDestination});
}

void GiantKnockdownPlayerController::GiantReachedDestination() { OnGiantDestinationReached.Raise(); }

void GiantKnockdownPlayerController::Knockdown() {
    if (!_canBeKnockedDown) return;
    Hit();
    _canBeKnockedDown = false;
    _isKnockedDown = true;
    if (GiantKnockdownPlayer* figure = _player.Get()) figure->Fall();
    // Left running, the walk would carry the fallen giant on to its end and raise the destination
    // event.
    _movingTween.Cancel();
    _scheduled->SetRoutine(After(SCALE_DOWN_DELAY, &GiantKnockdownPlayerController::ScaleDown));
    OnGiantKnockedDown.Raise(this);
}

void GiantKnockdownPlayerController::Hit() {
    if (_hitMaterial) _hitMaterial->Flash(MATERIAL_SWAP_TIME);
}

Engine::Routine GiantKnockdownPlayerController::After(float seconds, void (GiantKnockdownPlayerController::*step)()) {
    co_await Engine::WaitSeconds(seconds);
    // The slot is emptied before the step runs because GetUp puts the next wait into it; emptied
    // afterwards, that wait would be lost and the giant would not turn.
    _scheduled->SetRoutine(nullptr);
    (this->*step)();
}

void GiantKnockdownPlayerController::ScaleDown() {
    _scaleTween.Cancel();
    _scaleTween = Engine::Tween::Scale(GetSceneObject(), glm::vec3(1.0f), SCALE_DOWN_TIME)
                      .OnComplete({this, &GiantKnockdownPlayerController::GetUp});
}

void GiantKnockdownPlayerController::GetUp() {
    if (GiantKnockdownPlayer* figure = _player.Get()) figure->GetUp();
    _scheduled->SetRoutine(After(TURN_DELAY, &GiantKnockdownPlayerController::TurnToFaceSideField));
}

void GiantKnockdownPlayerController::TurnToFaceSideField() {
    float angle = 0.0f;
    float time = SIDE_TURN_TIME;
    switch (Section) {
    case GiantKnockdownFieldSection::LeftField:
        angle = -90.0f;
        _runningOffFieldInDirection = RunningFieldDirection::Left;
        break;
    case GiantKnockdownFieldSection::MiddleField: {
        // No sideline is nearer from the middle, so the side is drawn: 1 sends him right, anything
        // else left.
        const bool right = Engine::Random::Stream(RANDOM_STREAM).Range(0, 2) == 1;
        angle = right ? 90.0f : -90.0f;
        time = MIDDLE_TURN_TIME;
        _runningOffFieldInDirection = right ? RunningFieldDirection::Right : RunningFieldDirection::Left;
        break;
    }
    case GiantKnockdownFieldSection::RightField:
        angle = 90.0f;
        _runningOffFieldInDirection = RunningFieldDirection::Right;
        break;
    default: break;
    }
    _turnTween = Engine::Tween::Rotate(GetSceneObject(), glm::vec3(0.0f, angle, 0.0f), time)
                     .OnComplete({this, &GiantKnockdownPlayerController::RunToSideField});
    if (GiantKnockdownPlayer* figure = _player.Get()) figure->SetRunning();
}

void GiantKnockdownPlayerController::RunToSideField() {
    const float x = _runningOffFieldInDirection == RunningFieldDirection::Right ? RUN_OFF_X : -RUN_OFF_X;
    _runTween = Engine::Tween::MoveX(GetSceneObject(), x, RUN_OFF_TIME).OnComplete({this, &GiantKnockdownPlayerController::ResetGiant});
}

void GiantKnockdownPlayerController::ResetGiant() { GetSceneObject().SetActive(false); }

} // namespace Zorvex::Project
