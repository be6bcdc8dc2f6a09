/*
 * Carries the flow that all games' scene logic shares. InitializeBase stores the field, factory
 * and goal, records where the ball rests and leaves the object inactive; StartPlay then sets the
 * state that OnUpdate passes to the game's own hooks. The camera intro may first wait for the
 * tutorial on the stadium screen, and ends in GameIntroFinished on every path. Camera shake is
 * kept as one offset, _currentShakeVector, which is part of the camera's position while a shake
 * runs, so code that places the camera has to include it.
 */
#include "game/core/logic/ChallengeLogicBase.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/EventSystem.h"
#include "framework/RoutineHandler.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/field/Field.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/players/Player.h"
#include "game/core/plays/FactoryBridge.h"
#include "game/core/props/Ball.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/core/plays/Play.h"

#include <algorithm>

namespace Zorvex::Project {

ChallengeLogicBase::ChallengeLogicBase() = default;
ChallengeLogicBase::~ChallengeLogicBase() = default;

void ChallengeLogicBase::SetBallObject(Engine::SceneObject* ballObject) { _ballObject = ballObject; }
Engine::SceneObject* ChallengeLogicBase::ballObject() const { return _ballObject.Get(); }
Field* ChallengeLogicBase::field() const { return _field.Get(); }
Ball* ChallengeLogicBase::ball() const { return _ball.Get(); }
Engine::LineRenderer* ChallengeLogicBase::lineOfScrimmage() const { return _lineOfScrimmage.Get(); }
void ChallengeLogicBase::SetLineOfScrimmage(Engine::LineRenderer* line) { _lineOfScrimmage = line; }

// The event fires only on a real change and carries the old value; the new one is already stored
// when listeners run.
void ChallengeLogicBase::SetIsGameplayInProgress(bool inProgress) {
    if (inProgress == _isGameplayInProgress) return;
    const bool previous = _isGameplayInProgress;
    _isGameplayInProgress = inProgress;
    OnIsGameplayInProgressChanged.Raise(previous);
}

void ChallengeLogicBase::InitializeBase(Field* newField, FactoryBridge* factory,
                                        std::shared_ptr<ChallengeGoalData> newData, bool isDrive) {
    // The ball object has to be set before this call, because the Ball component and the resting
    // place that ResetInitialState restores are both taken here.
    if (Engine::SceneObject* ballObject = _ballObject.Get()) {
        _ball = ballObject->GetComponent<Ball>();
        _initialBallPosition = ballObject->GetTransform().LocalPosition();
        _initialBallRotation = ballObject->GetTransform().LocalRotation();
    }
    _field = newField;
    _factory = factory;
    _challengeGoalData = std::move(newData);
    _drive = isDrive;
    // The game's own setup comes after the shared members are stored, so it can use them, and
    // before the loop below, so players it adds to _players are dressed too.
    LocalInitialize();
    if (const ChallengeGoalData* goal = _challengeGoalData.get()) {
        for (const Engine::Ref<Player>& ref : _players) {
            Player* player = ref.Get();
            if (!player) continue;
            // Any player who is not Home gets the opposing team. Without goal data nobody is set
            // up here.
            const std::string& team = player->teamAffiliation == Character::PlayerTeam::Home ? goal->playerTeamAbbrev
                                                                                              : goal->OpposingTeam();
            player->SetupCharacter(team, true, false);
        }
    }
    // StartPlay does not switch the object back on; it only sets the state.
    GetSceneObject().SetActive(false);
}

// In any state other than Ready and InProgress nothing runs per frame.
void ChallengeLogicBase::OnUpdate() {
    switch (_state) {
    case GameState::Ready: UpdateReadyState(); break;
    case GameState::InProgress: UpdateInProgressState(); break;
    default: break;
    }
}

void ChallengeLogicBase::OnDestroy() {
    // The factory is not owned here. ChallengeLogic calls this function before it destroys the
    // factory, and that order has to stay, as the pointer is used here.
    if (_factory) _factory->ReleaseCurrentPlay();
    // The pan-around's helpers stand at the scene root; without this every game would leave three.
    _camera.DestroyRig();
}

void ChallengeLogicBase::StartPlay() { _state = GameState::Ready; }

void ChallengeLogicBase::ResetInitialState() {
    if (Engine::SceneObject* ballObject = _ballObject.Get()) {
        // The stored position and rotation are local, so the ball has to be back under this object
        // before they are written; a ball still held by a player would otherwise be placed
        // relative to that player.
        ballObject->GetTransform().SetParent(&GetTransform(), false);
        ballObject->GetTransform().SetLocalPosition(_initialBallPosition);
        ballObject->GetTransform().SetLocalRotation(_initialBallRotation);
        if (Ball* ball = _ball.Get()) ball->DeactivateParticleTrails();
    }
    for (const Engine::Ref<Player>& ref : _players) {
        if (Player* player = ref.Get()) player->Reset();
    }
    DisableCameraObjectRelativeMovement();
}

// Yardages outside the field limits are moved to the nearest limit, so callers may pass any
// number.
void ChallengeLogicBase::ChangeStartingLocation(int newYardage) {
    if (!_factory) return;
    _factory->SetDefaultStartLocation(std::clamp(newYardage, MIN_FIELD_POSITION, MAX_FIELD_POSITION));
}

void ChallengeLogicBase::ShiftStartingLocation(int difference) {
    if (!_factory) return;
    // Goes through ChangeStartingLocation for its clamp: from 20 a shift of -5 asks for 15, and a
    // shift past either limit stops at it.
    ChangeStartingLocation(_factory->defaultStartLocation() + difference);
}

void ChallengeLogicBase::Reset() {
    if (_factory) _factory->Reset();
}

void ChallengeLogicBase::GameIntroFinished() {
    OnIntroFinished.Raise();
    // Listeners hear one intro only and must be added again for the next; the outro event below
    // keeps its listeners.
    OnIntroFinished.Clear();
}

void ChallengeLogicBase::GameOutroFinished() { OnOutroFinished.Raise(); }

void ChallengeLogicBase::DisableCameraObjectRelativeMovement() { _camera.StopPan(); }

void ChallengeLogicBase::ToggleDiegeticScoreText(int /*score*/) {}

bool ChallengeLogicBase::PointIsOverUIButton(glm::vec2 position) { return PointIsOverUIButton(GetScene(), position, _uiHits); }

// Counts every object hit as a button unless it has the gameplay tag, so a plain image that takes
// raycasts blocks the point as well. Hits whose object is gone are skipped. The caller's list is
// emptied first and can be reused from call to call.
bool ChallengeLogicBase::PointIsOverUIButton(Engine::Scene& scene, glm::vec2 position, std::vector<Engine::RaycastResult>& hits) {
    hits.clear();
    Engine::EventSystem::Current(scene).RaycastAll(position, hits);
    for (const Engine::RaycastResult& hit : hits) {
        const Engine::SceneObject* object = hit.sceneObject.Get();
        if (object && object->Tag() != GAMEPLAY_UI_ELEMENT_TAGNAME) return true;
    }
    return false;
}

void ChallengeLogicBase::SetBallVisible(bool isVisible) {
    Engine::SceneObject* ballObject = _ballObject.Get();
    if (!ballObject) {
        Engine::Log::Warning("Ball reference is null");
        return;
    }
    ballObject->SetActive(isVisible);
}

Engine::Camera* ChallengeLogicBase::MainCamera() const { return Engine::Camera::Main(GetScene()); }

// ---- camera ----

glm::vec3 ChallengeLogicBase::CameraPositionBehind(const glm::vec3& target, float zOffset, float cameraHeight) const {
    return LogicCamera::PositionBehind(_field.Get(), target, zOffset, cameraHeight);
}

glm::quat ChallengeLogicBase::CameraRotationFor(float xCameraRotation) { return LogicCamera::RotationFor(xCameraRotation); }

void ChallengeLogicBase::SetCameraRelativeToObject(const Engine::Transform& camTarget, float zOffset, float cameraHeight,
                                                   float xCameraRotation) {
    // A pan stops through the overridable hook, as a game may add to it.
    if (IsCameraPanning()) DisableCameraObjectRelativeMovement();
    // The current shake is added to the position, so a game that places its camera every frame
    // neither cancels a shake nor lets it build up when ShakeRoutine takes the offset off again.
    _camera.PlaceBehind(_field.Get(), camTarget, zOffset, cameraHeight, xCameraRotation, _cameraOffset + _currentShakeVector);
}

bool ChallengeLogicBase::StartCameraIntro(const Engine::Transform& camTarget, float zOffset, float cameraHeight,
                                          float xCameraRotation) {
    return StartCameraIntro(CameraPositionBehind(camTarget.Position(), zOffset, cameraHeight),
                            CameraRotationFor(xCameraRotation));
}

// Returns false when the scene has no fly-through. The intro has then already been reported
// finished inside this call, so listeners must be added before it.
bool ChallengeLogicBase::StartCameraIntro(const glm::vec3& position, const glm::quat& rotation) {
    CameraIntroFlythrough* flythrough = GetScene().FindObjectOfType<CameraIntroFlythrough>();
    if (!flythrough) {
        GameIntroFinished();
        return false;
    }
    const FieldJumbotron* screen = _field ? _field->jumbotron() : nullptr;
    if (!screen || !screen->IsTutorialVisible()) {
        StartIntroMovement(position, rotation);
        return true;
    }
    // The first game's how-to-play pictures are on the stadium screen: the camera waits at the
    // fly-through's start until the player has skipped them.
    flythrough->SetCameraTargetPosition(position + _cameraOffset, rotation);
    flythrough->MoveToStartPosition();
    // Kept without _cameraOffset, since StartIntroMovement adds it; storing the sum would apply
    // the offset twice.
    _pendingIntroPosition = position;
    _pendingIntroRotation = rotation;
    _introWaitingForTutorial = true;
    _field->jumbotron()->OnTutorialFinished.Add({this, &ChallengeLogicBase::OnTutorialFinished});
    return true;
}

void ChallengeLogicBase::StartIntroMovement(const glm::vec3& position, const glm::quat& rotation) {
    // Looked up again because the tutorial may have been on screen for a while since
    // StartCameraIntro; if the fly-through is gone, the intro counts as finished.
    CameraIntroFlythrough* flythrough = GetScene().FindObjectOfType<CameraIntroFlythrough>();
    if (!flythrough) {
        GameIntroFinished();
        return;
    }
    // Added before the sequence starts, so that its end can't be missed.
    flythrough->OnIntroFinished.Add({this, &ChallengeLogicBase::GameIntroFinished});
    flythrough->SetCameraTargetPosition(position + _cameraOffset, rotation);
    flythrough->StartSequence(CAMERA_INTRO_DELAY);
    if (Field* stadium = _field.Get()) stadium->StartIntro();
}

void ChallengeLogicBase::OnTutorialFinished() {
    // The flag is cleared on the first signal, so a repeated one doesn't start the intro again.
    if (!_introWaitingForTutorial) return;
    _introWaitingForTutorial = false;
    StartIntroMovement(_pendingIntroPosition, _pendingIntroRotation);
}

bool ChallengeLogicBase::IsCameraPanning() const { return _camera.IsPanning(); }

void ChallengeLogicBase::SetCameraToPanTowardsObject(const Engine::Transform& camTarget) { _camera.PanAround(camTarget); }

// The handler is made at the first shake. A new shake replaces a running one instead of adding to
// it.
void ChallengeLogicBase::TriggerCameraShake() {
    if (!_cameraShakeHandler) _cameraShakeHandler = std::make_unique<Tandrel::RoutineHandler>(*this);
    // A shake cut short leaves its offset on the camera; take it off before the new one starts.
    if (Engine::Camera* camera = MainCamera()) {
        camera->GetTransform().SetPosition(camera->GetTransform().Position() - _currentShakeVector);
    }
    _currentShakeVector = glm::vec3(0.0f);
    _cameraShakeHandler->SetRoutine(ShakeRoutine());
}

bool ChallengeLogicBase::IsCameraShaking() const {
    return _cameraShakeHandler && _cameraShakeHandler->IsRunningRoutine();
}

// Moves the camera from one random offset to the next, one per interval, each from a smaller
// range. With an initial factor of 0.5 and a degradation of 0.25, for example, the ranges are 0.5,
// 0.25 and 0: the last target is the zero offset, so the camera glides back to its place before
// the routine ends.
Engine::Routine ChallengeLogicBase::ShakeRoutine() {
    _currentShakeVector = glm::vec3(0.0f);
    glm::vec3 previousTarget(0.0f);
    glm::vec3 target(0.0f);
    // A full timer makes the first frame with any frame time pick a target at once. That pick
    // subtracts one degradation, which is why the factor starts one step higher.
    float timer = CAMERA_SHAKE_INTERVAL;
    float factor = CAMERA_SHAKE_INITIAL_FACTOR + CAMERA_SHAKE_DEGRADATION;
    Engine::Random& random = Engine::Random::Stream("CameraShake");
    bool first = true;
    while (true) {
        // Over once the amplitude has run out and the offset is back to nothing (a first step
        // without frame time leaves it at nothing too, without ending the shake).
        if (!first && factor <= 0.0f && Engine::Math::ApproxEqual(_currentShakeVector, glm::vec3(0.0f))) {
            _currentShakeVector = glm::vec3(0.0f);
            _cameraShakeHandler->SetRoutine(nullptr);
            co_return;
        }
        first = false;
        Engine::Camera* camera = MainCamera();
        timer += Engine::Time::DeltaTime();
        if (timer > CAMERA_SHAKE_INTERVAL) {
            timer -= CAMERA_SHAKE_INTERVAL;
            factor = std::max(0.0f, factor - CAMERA_SHAKE_DEGRADATION);
            previousTarget = target;
            // Offsets lie in the camera's own plane, so the picture moves up, down and sideways
            // but not towards the scene.
            const glm::vec3 up = camera ? camera->GetTransform().Up() : Engine::Math::Up;
            const glm::vec3 right = camera ? camera->GetTransform().Right() : Engine::Math::Right;
            const float a = random.Range(-factor, factor);
            const float b = random.Range(-factor, factor);
            target = up * a + right * b;
        }
        const glm::vec3 next = Engine::Math::Lerp(previousTarget, target, timer / CAMERA_SHAKE_INTERVAL);
        if (camera) {
            Engine::Transform& cam = camera->GetTransform();
            // Takes off last frame's offset and adds the new one, so the shake rides on whatever
            // else has moved the camera in between.
            cam.SetPosition(cam.Position() - _currentShakeVector + next);
        }
        _currentShakeVector = next;
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project
