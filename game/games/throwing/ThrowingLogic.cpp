/*
 * Runs one passing play from the snap to the whistle and prepares the next one. LocalInitialize
 * makes the aim indicator and the routine handlers that later methods rely on, so it has to come
 * first; SetupPlay then places the logic and hands out the routes. UpdateReadyState snaps the
 * ball, and UpdateInProgressState turns the drag into an aim, a throw and, after a catch, a run.
 * Tackles, landings and touchdowns meet in PlayComplete, which records the result on the play.
 * _hasBallBeenThrown and _hasBallBeenCaught decide which input and which endings count, and
 * ResetInitialState clears them.
 */
#include "game/games/throwing/ThrowingLogic.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/OnScreenJoystick.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

} // namespace

// For a distance of zero or more the root is just half x apex height, so the result is distance x
// apex height / THROWN_BALL_TIME_PER_DISTANCE_UNIT: a pass twice as long flies twice as long.
float ThrowingLogic::PassFlightTime(float distance) {
    const float half = distance * 0.5f;
    return 2.0f * std::sqrt(half * half * THROWN_BALL_APEX_HEIGHT * THROWN_BALL_APEX_HEIGHT) /
           THROWN_BALL_TIME_PER_DISTANCE_UNIT;
}

// The aim moves against the drag, scaled by the ratio, at the quarterback's height. A drag from
// (2, 0, 5) to (2, 0, 3) pulls (0, 0, 2), so the aim lies 2 x the ratio beyond him along z. Equal
// points give his own position.
glm::vec3 ThrowingLogic::AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current) {
    const glm::vec3 pull = Flat(start - current);
    return {quarterback.x + THROWING_INDICATOR_RATIO * pull.x, quarterback.y, quarterback.z + THROWING_INDICATOR_RATIO * pull.z};
}

ThrowingLogic::ThrowingLogic() = default;
ThrowingLogic::~ThrowingLogic() = default;

glm::vec3 ThrowingLogic::quarterBackPosition() const {
    const Quarterback* qb = _quarterback.Get();
    return qb ? qb->GetTransform().Position() : GetTransform().Position();
}

Engine::SceneObject* ThrowingLogic::ThrowTargetIndicator() const { return _throwTargetIndicator.Get(); }

// The result is a share of the inner field's length, not yards; BallCaught multiplies by
// INNER_FIELD_LENGTH to get yards. The limits that a receiver compares with such a distance must
// be in the same unit.
float ThrowingLogic::FieldDistance(const glm::vec3& a, const glm::vec3& b) const {
    const float length = glm::length(a - b);
    const Field* stadium = field();
    return stadium ? stadium->WorldToFieldDistance(length) : length / (Field::INNER_FIELD_LENGTH * Field::WORLD_UNITS_PER_YARD);
}

void ThrowingLogic::LocalInitialize() {
    if (!_throwTargetIndicator) {
        GameController* root = GameController::Instance();
        const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(ThrowTargetTemplate) : nullptr;
        Engine::SceneObject* indicator = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
        // An empty object takes the place of a missing template, because the indicator's position
        // is the aim itself: HandleInputRelease can't throw without it.
        if (!indicator) {
            Engine::Log::Warning(fmt::format("[ThrowingLogic] No aim indicator: {} is missing", ThrowTargetTemplate));
            indicator = &GetScene().CreateObject("ThrowTarget", &GetTransform());
        }
        _throwTargetIndicator = indicator;
    }
    // HandleInputRelease, StartRoutines and BallCaught use these handlers without a null test, so
    // all of them must exist before the first snap. Handlers already made are kept.
    for (auto* handler : {&_updateGeneralMotion, &_updateReceiver, &_updateCornerback, &_updateGoForSack,
                          &_postThrowMotionStopage, &_ballRotation, &_delayedEndOfGame, &_playLineFade, &_runWindow})
        if (!*handler) *handler = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) {
        const Field* stadium = field();
        const glm::vec3 middle = stadium ? stadium->fullFieldMiddle() : glm::vec3(0.0f);
        indicator->GetTransform().SetPosition(middle + glm::vec3(-1.0f, THROWN_INDICATOR_GROUND_Y_OFFSET, 0.0f));
        indicator->SetActive(false);
    }
    if (Quarterback* qb = _quarterback.Get()) qb->OnInvolvedInTackle.Add({this, &ThrowingLogic::OnQuarterbackTackled});
    for (ThrowingMatchupData& matchup : _matchups)
        if (Receiver* r = matchup.receiver()) r->OnInvolvedInTackle.Add({this, &ThrowingLogic::OnReceiverTackled});
    // The quarterback carries the ball until BallCaught names the receiver instead.
    GameMode::SetBallCarrier(_quarterback.Get());
}

std::shared_ptr<ThrowingPlay> ThrowingLogic::SetupPlay() {
    SetIsGameplayInProgress(true);
    // Read before SetCurrentPlay replaces the play: only when there was an earlier one is there
    // any state to clear below.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<ThrowingPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (!play) return nullptr;

    Field* stadium = field();
    const float depth = stadium ? stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation())) : 0.0f;
    if (stadium) {
        const glm::vec3 middle = stadium->fullFieldMiddle();
        // Moves the logic itself onto the line of scrimmage at the play's starting yard. The
        // camera and the drawn line come after this, as they are placed for the new depth.
        GetTransform().SetPosition({middle.x, middle.y, depth});
    }

    const ChallengeGoalData* goal = challengeGoalData();
    const bool inDrive = goal && goal->assignedChallengeType == ChallengeType::Drive;
    if (Quarterback* qb = _quarterback.Get()) {
        // Outside the intro and the outro the camera goes straight behind the quarterback, and in
        // a drive it does so in the intro as well. Other games try the camera intro; if that
        // returns false, the camera is placed directly and StartPlay is called here, so that the
        // play isn't left waiting for it. In the outro the camera is left alone.
        if ((inDrive || state() != GameState::Intro) && state() != GameState::Outro) {
            SetCameraRelativeToObject(qb->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                      DEFAULT_CAMERA_ROTATION);
        } else if (!inDrive && state() == GameState::Intro &&
                   !StartCameraIntro(qb->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                     DEFAULT_CAMERA_ROTATION)) {
            SetCameraRelativeToObject(qb->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                      DEFAULT_CAMERA_ROTATION);
            StartPlay();
        }
    }

    if (stadium) {
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, depth}, {right.x, right.y, depth});
    }
    // Has to come before the new play and its routes go in, since it clears the flags,
    // trajectories and routines of the last play.
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);

    if (const auto routes = ThrowingRoutes::GenerateRoutes(stadium, play->selectedPlay, play->startLocation())) {
        // The loop stops at the shorter of the two lists, so a matchup without a route is not
        // initialised again.
        for (size_t i = 0; i < _matchups.size() && i < routes->routes.size(); ++i) _matchups[i].Initialize(routes->routes[i]);
    }
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, true);
    SetBallVisible(true);
    return play;
}

void ThrowingLogic::StartPlay() {
    ChallengeLogicBase::StartPlay();
    if (Quarterback* qb = _quarterback.Get())
        SetCameraRelativeToObject(qb->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION);
    SetState(GameState::Ready);
}

// ---- input ----

glm::vec2 ThrowingLogic::PointerPosition() const {
    const Engine::Input& input = Engine::Input::Current();
    // The release frame counts as well, so the mouse position is still given when the button has
    // just gone up. With neither a mouse button nor a touch the result is (0, 0).
    if (input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0)) return input.MousePosition();
    if (input.TouchCount() > 0) return input.GetTouch(0).position;
    return {0.0f, 0.0f};
}

bool ThrowingLogic::PointerWentDown() const {
    const Engine::Input& input = Engine::Input::Current();
    // Only the first touch is looked at, here and in PointerWentUp, so a second finger neither
    // snaps nor throws.
    return input.GetMouseButtonDown(0) || (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began);
}

bool ThrowingLogic::PointerWentUp() const {
    const Engine::Input& input = Engine::Input::Current();
    return input.GetMouseButtonUp(0) || (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Ended);
}

// hit is written only on success, so each caller picks its own fallback: SetInputStartPosition
// takes the quarterback's position, while HandleOngoingInput leaves the aim where it was.
bool ThrowingLogic::RayToField(const glm::vec2& screenPoint, glm::vec3& hit) const {
    const Engine::Camera* camera = MainCamera();
    if (!camera) return false;
    Engine::RaycastHit result;
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    if (!GetScene().Service<Engine::Physics>().Raycast(ray, result, RAY_CAST_DISTANCE, RAY_CAST_LAYER)) return false;
    hit = result.point;
    return true;
}

void ThrowingLogic::UpdateReadyState() {
    if (!PointerWentDown()) return;
    const glm::vec2 press = PointerPosition();
    if (PointIsOverUIButton(press)) return;
    // UpdateMotion gives the intended receiver no further route points, so a choice left over from
    // the last play would hold that receiver back. It is not cleared earlier because
    // ToggleDiegeticScoreText still needs it after the play.
    _intendedReceiverMatchup = nullptr;
    SnapBall();
    SetInputStartPosition(press);
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(true);
    SetState(GameState::InProgress);
    if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, false);
}

void ThrowingLogic::SetInputStartPosition(const glm::vec2& screenPoint) {
    glm::vec3 hit;
    // The drag is measured on the field, not on the screen. If the press misses the field, the
    // quarterback's position becomes the point from which the pull is measured.
    _throwStartPosition = RayToField(screenPoint, hit) ? hit : quarterBackPosition();
    // Nothing pulled back yet: the aim starts on the quarterback, not under the finger, so a
    // press released at once does not throw to wherever the field was touched.
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get())
        indicator->GetTransform().SetPosition(AimPoint(quarterBackPosition(), _throwStartPosition, _throwStartPosition));
}

void ThrowingLogic::HandleOngoingInput() {
    const Engine::Input& input = Engine::Input::Current();
    glm::vec2 point{0.0f};
    if (input.GetMouseButton(0)) point = input.MousePosition();
    else if (input.TouchCount() > 0) point = input.GetTouch(0).position;
    glm::vec3 hit;
    if (!RayToField(point, hit)) return;
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get())
        indicator->GetTransform().SetPosition(AimPoint(quarterBackPosition(), _throwStartPosition, hit));
}

void ThrowingLogic::UpdateInProgressState() {
    // After the throw a release is no longer looked at, so a play has one throw; the catch then
    // turns input into running. The flag is also set while a throw waits for the snap to arrive.
    if (_hasBallBeenThrown) {
        if (_hasBallBeenCaught) HandlePostCatchRun();
        return;
    }
    if (PointerWentUp()) {
        HandleInputRelease(ball());
    } else {
        HandleOngoingInput();
    }
}

// ---- snap and throw ----

void ThrowingLogic::SnapBall() {
    OnBallSnapped.Raise();
    SetIsGameplayInProgress(true);
    PlaySound(Sounds::Ball::BallHut);
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Excited);

    Engine::SceneObject* ballObject = this->ballObject();
    if (ballObject && _quarterback) {
        _snapTrajectory = std::make_shared<ObjectTrajectory>(ballObject, ballObject->GetTransform().Position(),
                                                             _quarterback->GetTransform().Position(), SNAP_APEX_HEIGHT, SNAP_TIME);
        // The listener is added before the motion starts, so the arrival can't be missed.
        _snapTrajectory->OnDestinationReached.Add({this, &ThrowingLogic::OnSnapArrived});
        _snapTrajectory->StartTrajectoryMotion();
    }

    for (ThrowingMatchupData& matchup : _matchups) {
        Receiver* r = matchup.receiver();
        // First destinations only: UpdateMotion then leads the receivers from point to point, and
        // UpdateCornerback keeps sending the cornerbacks after them.
        if (r && matchup.CurrentPoint()) r->SetFixedDestination(*matchup.CurrentPoint());
        if (Player* c = matchup.cornerback(); c && r) c->SetFixedDestination(r->GetTransform().Position());
    }

    // The blocking targets and the star receiver come from this one stream, in that order. Adding,
    // removing or moving a draw changes what the later ones give for the same seed.
    Engine::Random& random = Engine::Random::Stream(RandomStream);
    if (const ScrimmageData* scrimmage = _scrimmageData.Get()) {
        const int offensive = static_cast<int>(scrimmage->offensiveBlocker.size());
        for (int i = 0; i < static_cast<int>(scrimmage->defensiveBlocker.size()); ++i) {
            Player* defender = scrimmage->defensiveBlocker[static_cast<size_t>(i)].Get();
            if (!defender || offensive == 0) continue;
            defender->SetCharacterType(Player::PlayerType::Bad);
            const int r = random.Range(i, i + 2);
            // Clamps the draw to the last offensive blocker: with five of them, a draw of 6
            // becomes index 4. The test for zero blockers above keeps this index from becoming -1.
            if (Player* target = scrimmage->offensiveBlocker[static_cast<size_t>(std::min(r, offensive - 1))].Get())
                defender->SetImpedeTarget(target);
        }
    }
    StartRoutines();

    if (const std::shared_ptr<ThrowingPlay>& play = currentPlay()) {
        // Takes one type for each matchup, so the play must supply at least as many entries as
        // there are matchups.
        for (size_t i = 0; i < _matchups.size(); ++i)
            if (Player* c = _matchups[i].cornerback()) c->SetCharacterType(play->playerTypes[i]);
    }
    // One index is drawn for the play, so no more than one receiver is a Star and the others are
    // Average.
    const int star = random.Range(0, static_cast<int>(_matchups.size()) - 1);
    for (size_t i = 0; i < _matchups.size(); ++i)
        if (Receiver* r = _matchups[i].receiver())
            r->SetCharacterType(static_cast<int>(i) == star ? Player::PlayerType::Star : Player::PlayerType::Average);
}

void ThrowingLogic::OnSnapArrived(Engine::SceneObject* /*ballObject*/) {
    if (Quarterback* qb = _quarterback.Get()) qb->GiveBall(ball());
    PlaySound(Sounds::Ball::BallSnap);
    // A release during the snap was only noted, so the throw is made now. The aim is still the one
    // at the release, because UpdateInProgressState stopped moving it when the thrown flag was
    // set.
    if (_throwPending) {
        _throwPending = false;
        _hasBallBeenThrown = false;
        HandleInputRelease(ball());
    }
}

void ThrowingLogic::HandleInputRelease(Ball* /*thrownBall*/) {
    if (_snapTrajectory && _snapTrajectory->IsInMotion()) {
        // The quarterback throws as soon as the snap reaches him.
        _throwPending = true;
        // Set although the ball is still on its way to the quarterback: it freezes the aim and
        // makes OnQuarterbackTackled ignore a tackle until the throw is made.
        _hasBallBeenThrown = true;
        return;
    }
    Engine::SceneObject* ballObject = this->ballObject();
    Quarterback* qb = _quarterback.Get();
    Engine::SceneObject* indicator = _throwTargetIndicator.Get();
    if (!ballObject || !qb || !indicator) {
        _hasBallBeenThrown = true;
        return;
    }
    // With the logic as its parent, the ball is not carried along by a player's movement while it
    // flies.
    ballObject->GetTransform().SetParent(&GetTransform());
    qb->SetAnimationState(Character::AnimState::Throw);
    PlaySound(Sounds::Ball::BallThrow);

    const glm::vec3 from = qb->GetTransform().Position();
    const glm::vec3 aim = indicator->GetTransform().Position();
    const glm::vec3 landing{aim.x, 0.0f, aim.z};
    // AimPoint keeps the quarterback's height, so this length is the flat distance of the pass,
    // while the path itself comes down to height 0.
    const float flightTime = PassFlightTime(glm::length(from - aim));

    Engine::Transform& ballTransform = ballObject->GetTransform();
    // LookAt needs a direction, so a landing point straight below or above the ball is skipped.
    if (Flat(landing - ballTransform.Position()) != glm::vec3(0.0f)) ballTransform.LookAt(landing);
    ballTransform.Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);
    _ballRotation->SetRoutine(ThrownBallRotation());

    // The targeted receiver is the one nearest the landing point (the first on a tie).
    _intendedReceiverMatchup = nullptr;
    float nearest = 0.0f;
    for (ThrowingMatchupData& matchup : _matchups) {
        const Receiver* r = matchup.receiver();
        if (!r) continue;
        const float d = FieldDistance(r->GetTransform().Position(), landing);
        if (!_intendedReceiverMatchup || d < nearest) {
            _intendedReceiverMatchup = &matchup;
            nearest = d;
        }
    }

    if (Ball* b = ball()) b->ToggleParticleTrail(isBonusModeActive ? TrailColor::Gold : TrailColor::Blue);
    _ballTrajectory = std::make_shared<ObjectTrajectory>(ballObject, from, landing, THROWN_BALL_APEX_HEIGHT, flightTime);
    _ballTrajectory->OnTrajectoryChanged.Add({this, &ThrowingLogic::OnTrajectoryChanged});
    _ballTrajectory->OnDestinationReached.Add({this, &ThrowingLogic::OnBallDestinationReachedObject});
    if (Ball* b = ball()) b->SetTrajectory(_ballTrajectory);
    _ballTrajectory->StartTrajectoryMotion();

    // Route points and the sack rush end with the throw. The cornerbacks go on chasing, and the
    // linemen and interference checks stop only after BALL_THROWN_MOTION_STOP_DELAY.
    _updateGeneralMotion->SetRoutine(nullptr);
    _updateGoForSack->SetRoutine(nullptr);
    _postThrowMotionStopage->SetRoutine(ScrimmageMotionStopage(BALL_THROWN_MOTION_STOP_DELAY));
    _hasBallBeenThrown = true;
}

void ThrowingLogic::OnTrajectoryChanged(glm::vec3 position) {
    if (_hasBallBeenCaught) return;
    Engine::SceneObject* ballObject = this->ballObject();
    if (ballObject) ballObject->GetTransform().SetPosition(position);
    const Field* stadium = field();
    // Only the receiver chosen at the throw is tested for the catch; another one standing closer
    // to the ball can't take it.
    if (Receiver* r = _intendedReceiverMatchup ? _intendedReceiverMatchup->receiver() : nullptr) {
        const float distance = FieldDistance(position, r->GetTransform().Position());
        if (r->IsAbleToCatchBall(distance)) {
            r->GiveBall(ball());
            if (Ball* b = ball()) b->DeactivateParticleTrails();
            BallCaught();
            return;
        }
    }
    // Without a field every position counts as inside. Once the ball is out of bounds a failed end
    // is scheduled, and the test for a running routine keeps later steps of the flight from
    // restarting that wait.
    if (!stadium || stadium->IsWorldLocationWithinStadiumBounds(position)) {
        if (ballObject)
            SetCameraRelativeToObject(ballObject->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                      DEFAULT_CAMERA_ROTATION);
    } else if (!_delayedEndOfGame->IsRunningRoutine()) {
        DelayedEndOfGame(false, BALL_OUT_OF_BOUNDS_END_PLAY_DELAY);
    }
}

int ThrowingLogic::YardLineAt(float worldZ) const {
    const Field* stadium = field();
    if (!stadium) return 0;
    // Rounds up, so the ball must really reach the goal line: 0.2 yards away is still 1, while 0
    // or anything beyond is 0. The clamp keeps the result between 0 and 100.
    return std::clamp(static_cast<int>(std::ceil(stadium->InnerWorldToFieldLongitudePosition(worldZ))), 0, 100);
}

int ThrowingLogic::RunAfterCatchDistance(int endLocation) const {
    // Yard lines fall toward the goal, so a catch at 30 that ends at 12 is a run of 18. A run
    // backwards is negative, and no recorded catch line gives 0.
    return _catchYardLine ? *_catchYardLine - endLocation : 0;
}

glm::vec3 ThrowingLogic::AutomaticRunVector(const Field* stadium) {
    // The field's own long axis, so a field placed anywhere is run down, not toward its corner.
    if (!stadium) return {0.0f, 0.0f, 90.0f};
    // The vector is as long as the way from the field's middle to its top, and is used as an
    // offset from the runner, so his destination stays well ahead of him.
    return stadium->fullFieldTopMiddle() - stadium->fullFieldMiddle();
}

void ThrowingLogic::BallCaught() {
    Engine::SceneObject* ballObject = this->ballObject();
    const float depth = ballObject ? ballObject->GetTransform().Position().z : 0.0f;
    // World depth is 1.5 units a yard on the standard field; the field converts it.
    const float flown = depth - quarterBackPosition().z;
    const Field* stadium = field();
    const float yards = stadium ? stadium->WorldToFieldDistance(flown) * Field::INNER_FIELD_LENGTH
                                : flown / Field::WORLD_UNITS_PER_YARD;
    // Counts only depth, not the way across the field, and drops the fraction: 12.6 yards become
    // 12.
    _throwDistance = static_cast<int>(yards);
    if (stadium) _catchYardLine = YardLineAt(depth);
    // Set before the trajectory stops, because OnTrajectoryChanged and OnBallDestinationReached
    // both return as soon as they see it; a caught ball can't then also land as an incompletion.
    _hasBallBeenCaught = true;
    _isWithinTimer = true;
    _runWindow->SetRoutine(DelayedStopMotion());

    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);
    if (_ballTrajectory) _ballTrajectory->StopTrajectoryMotion();
    // Stopped before the new targets are given out. UpdateCornerback, for one, would otherwise
    // keep sending its players to their old receivers.
    for (auto* handler : {&_updateGeneralMotion, &_updateReceiver, &_updateCornerback, &_updateGoForSack, &_ballRotation})
        (*handler)->SetRoutine(nullptr);
    PlaySound(Sounds::Ball::BallCatch);

    ThrowingMatchupData* target = _intendedReceiverMatchup;
    Receiver* catcher = target ? target->receiver() : nullptr;
    if (!catcher) return;
    for (ThrowingMatchupData& matchup : _matchups) {
        Player* corner = matchup.cornerback();
        if (!corner) continue;
        // Every cornerback now goes for the catcher. The catcher's own one becomes Average, while
        // the others become Stars but have their receivers set to impede them.
        corner->SetTackleTarget(catcher, false);
        if (&matchup == target) {
            corner->SetCharacterType(Player::PlayerType::Average);
        } else {
            corner->SetCharacterType(Player::PlayerType::Star);
            if (Receiver* own = matchup.receiver()) own->SetImpedeTarget(corner);
        }
    }
    if (const ScrimmageData* scrimmage = _scrimmageData.Get()) {
        for (const Engine::Ref<Player>& d : scrimmage->defensiveBlocker)
            if (Player* defender = d.Get()) defender->SetTackleTarget(catcher, false);
        for (size_t i = 0; i < scrimmage->offensiveBlocker.size(); ++i)
            if (Player* blocker = scrimmage->offensiveBlocker[i].Get())
                if (Player* corner = _matchups[i % _matchups.size()].cornerback()) blocker->SetImpedeTarget(corner);
    }
    if (Quarterback* qb = _quarterback.Get())
        if (Player* corner = target->cornerback()) qb->SetImpedeTarget(corner);
    GameMode::SetBallCarrier(catcher);
    _joystick = GetScene().FindObjectOfType<Engine::OnScreenJoystick>();
}

void ThrowingLogic::HandlePostCatchRun() {
    Receiver* r = _intendedReceiverMatchup ? _intendedReceiverMatchup->receiver() : nullptr;
    if (!r) return;
    Engine::NavAgent* agent = r->Agent();
    if (!r->useExternalMovement() && agent && agent->IsEnabled()) {
        glm::vec3 move{0.0f};
        const Engine::OnScreenJoystick* stick = _joystick.Get();
        // While the window lasts and the stick is untouched, the receiver runs by himself. The
        // first drag closes the window for the rest of the run, and so does a missing stick, which
        // leaves the input axes in control.
        if (_isWithinTimer && stick && !stick->IsDragged()) {
            // Straight for the end zone while the run window lasts.
            move = AutomaticRunVector(field());
        } else {
            if (_isWithinTimer) {
                _isWithinTimer = false;
                _runWindow->SetRoutine(nullptr);
                r->SetSpeedModifier(1.0f);
            }
            const Engine::Input& input = Engine::Input::Current();
            move = {input.GetAxis(Player::HORIZONTAL_INPUT) * 10.0f, 0.0f, input.GetAxis(Player::VERTICAL_INPUT) * 10.0f};
        }
        // The modifier scales how far ahead the destination lies and holds for one step only, as
        // the next line sets it back to 1. A stick at 0.5 with modifier 1 aims 5 units ahead; no
        // input stops the receiver.
        move *= r->speedModifier();
        r->SetSpeedModifier(1.0f);
        if (move != glm::vec3(0.0f)) r->SetFixedDestination(r->GetTransform().Position() + move);
        else r->StopNavigation();
    }
    SetCameraRelativeToObject(r->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET,
                              r->GetTransform().Position().y + DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
    if (const Field* stadium = field()) {
        const float yard = stadium->InnerWorldToFieldLongitudePosition(r->GetTransform().Position().z);
        // Rounds up as YardLineAt does, so 0.3 yards to go is no touchdown yet. The
        // running-routine test matters because this code is reached again while the delay is
        // counting.
        if (std::ceil(yard) <= 0.0f && !_delayedEndOfGame->IsRunningRoutine()) DelayedEndOfGame(true, TOUCHDOWN_PLAY_END_DELAY);
    }
}

// ---- ends of a play ----

void ThrowingLogic::OnQuarterbackTackled() {
    // A sack counts only before the throw, and the gameplay flag keeps a second tackle from ending
    // the play again.
    if (_hasBallBeenThrown || !isGameplayInProgress()) return;
    PlaySound(Sounds::Ball::PlayerTackled);
    TriggerCameraShake();
    PlayComplete(false);
}

void ThrowingLogic::OnReceiverTackled() {
    // The mirror of the sack: a tackle counts only after the catch, and the play still succeeds,
    // with the yards gained up to that spot.
    if (!_hasBallBeenCaught || !isGameplayInProgress()) return;
    PlaySound(Sounds::Ball::PlayerTackled);
    TriggerCameraShake();
    PlayComplete(true);
}

void ThrowingLogic::OnBallDestinationReachedObject(Engine::SceneObject* /*ballObject*/) { OnBallDestinationReached(ball()); }

void ThrowingLogic::OnBallDestinationReached(Ball* /*landed*/) {
    if (_hasBallBeenCaught) return;
    // Started before PlayComplete, which stops only the throw's trajectory. The bounce has its own
    // and goes on after the whistle, until it lands or ResetInitialState stops it.
    Bounce();
    PlayComplete(false);
    if (Ball* b = ball()) b->DeactivateParticleTrails();
    PlaySound(Sounds::Ball::BallBounce);
}

void ThrowingLogic::Bounce() {
    Engine::SceneObject* ballObject = this->ballObject();
    if (!ballObject || !_ballTrajectory) return;
    const glm::vec3 landing = _ballTrajectory->FinalLocation();
    const glm::vec3 start = _ballTrajectory->InitialLocation();
    // The bounce rises to a quarter of the throw's apex and goes on for half its length: a pass
    // from z 0 to z 30 bounces to z 45. With a quarter of the height, the time formula gives about
    // half the flight time of the pass.
    const float h = _ballTrajectory->ApexHeight() * 0.25f;
    const glm::vec3 v = landing - start;
    const float time = 2.0f * h * glm::length(v) / THROWN_BALL_TIME_PER_DISTANCE_UNIT;
    _bounceTrajectory = std::make_shared<ObjectTrajectory>(ballObject, landing, landing + v * 0.5f, h, time);
    _bounceTrajectory->OnDestinationReached.Add({this, &ThrowingLogic::OnBounceLanded});
    _bounceTrajectory->StartTrajectoryMotion();
}

void ThrowingLogic::OnBounceLanded(Engine::SceneObject* /*ballObject*/) { PlaySound(Sounds::Ball::BallBounce); }

void ThrowingLogic::DelayedEndOfGame(bool result, float delay) {
    // The state leaves InProgress at once, but the gameplay flag stays set, so a tackle during the
    // delay can still end the play first; PlayComplete then drops the waiting routine.
    SetState(GameState::Idle);
    _delayedEndOfGame->SetRoutine(DelayedEnd(result, delay));
}

void ThrowingLogic::PlayComplete(bool wasThrowSuccessful) {
    // The first ending wins. A tackle, a landing or a delayed end that comes later finds the flag
    // cleared and does nothing, so one play can't be recorded twice.
    if (!isGameplayInProgress()) return;
    SetIsGameplayInProgress(false);
    SetState(GameState::Idle);
    for (const Engine::Ref<Player>& p : Players())
        if (Player* player = p.Get()) player->ResetSpecialEffects();
    PlaySound(Sounds::General::WhistleEndOfPlay);

    const std::shared_ptr<ThrowingPlay>& play = currentPlay();
    const Field* stadium = field();
    // A failed play, or one without a field, ends where it started, so no yards are gained or
    // lost. A successful one takes the ball's yard line at this moment.
    int end = play ? play->startLocation() : 0;
    if (wasThrowSuccessful && stadium) {
        const Engine::SceneObject* ballObject = this->ballObject();
        end = YardLineAt(ballObject ? ballObject->GetTransform().Position().z : 0.0f);
    }
    if (Field* crowd = field()) {
        if (!wasThrowSuccessful) crowd->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
        else crowd->SetCrowdState(CrowdAnimation::Celebrate, end == 0 ? CrowdSound::Score : CrowdSound::Success);
    }
    StopPlayRoutines();
    _delayedEndOfGame->SetRoutine(nullptr);
    if (_ballTrajectory) _ballTrajectory->StopTrajectoryMotion();
    for (ThrowingMatchupData& matchup : _matchups) {
        if (Receiver* r = matchup.receiver()) r->StopNavigation();
        if (Player* c = matchup.cornerback()) c->StopNavigation();
    }
    // Replaces a stop that may still be waiting from the throw; a delay of 0 skips the wait.
    _postThrowMotionStopage->SetRoutine(ScrimmageMotionStopage(0.0f));
    for (const Engine::Ref<Player>& p : Players())
        if (Player* player = p.Get()) player->StopNavigation();
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);

    Receiver* scorer = _intendedReceiverMatchup ? _intendedReceiverMatchup->receiver() : nullptr;
    if (wasThrowSuccessful && end <= 0 && scorer) scorer->Touchdown();
    // The controller reads ThrowDistance and RunAfterCatchDistance when it gets the result, so
    // both must still hold this play's values here. They are cleared only by ResetInitialState.
    if (play) play->RegisterPlayResult(end, wasThrowSuccessful);
    if (wasThrowSuccessful && end == 0 && scorer) SetCameraToPanTowardsObject(scorer->GetTransform());
}

void ThrowingLogic::StartRoutines() {
    _updateGeneralMotion->SetRoutine(UpdateMotion());
    _updateReceiver->SetRoutine(UpdateReceiver());
    _updateCornerback->SetRoutine(UpdateCornerback());
    _updateGoForSack->SetRoutine(GoForTheSack());
    _playLineFade->SetRoutine(FadePlayLines());
}

void ThrowingLogic::StopPlayRoutines() {
    // Leaves out the delayed end and the scrimmage stop, which PlayComplete sets separately.
    for (auto* handler : {&_updateGeneralMotion, &_updateReceiver, &_updateCornerback, &_updateGoForSack, &_ballRotation,
                          &_playLineFade, &_runWindow})
        if (*handler) (*handler)->SetRoutine(nullptr);
}

// ---- routines ----

Engine::Routine ThrowingLogic::UpdateMotion() {
    for (;;) {
        const Field* stadium = field();
        for (size_t i = 0; i < _matchups.size(); ++i) {
            ThrowingMatchupData& matchup = _matchups[i];
            Receiver* r = matchup.receiver();
            if (!r) continue;
            const glm::vec3* point = matchup.CurrentPoint();
            // Getting within the threshold counts as reaching the point, and the receiver is sent
            // to the next one. When no point is left he heads for the end line, which depends on
            // the order of the matchups: the first goes to the left corner, the second to the
            // middle, the others to the right corner.
            if (point && glm::length(r->GetTransform().Position() - *point) < RECEIVER_NODE_DISTANCE_THRESHOLD) {
                point = matchup.NextPoint();
                if (point && _intendedReceiverMatchup != &matchup) r->SetFixedDestination(*point);
            }
            if (!point && stadium) {
                const glm::vec3 endLine = i == 0   ? stadium->fullFieldTopLeft()
                                          : i == 1 ? stadium->fullFieldTopMiddle()
                                                   : stadium->fullFieldTopRight();
                r->SetFixedDestination(endLine);
            }
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine ThrowingLogic::UpdateReceiver() {
    for (;;) {
        for (ThrowingMatchupData& matchup : _matchups) {
            Receiver* r = matchup.receiver();
            if (!r || !matchup.cornerback()) continue;
            // Measured again at intervals for each receiver with a cornerback, until the catch or
            // ScrimmageMotionStopage ends the routine.
            const float d = FieldDistance(matchup.cornerbackPosition(), matchup.receiverPosition());
            r->InterferenceCheck(d, false);
        }
        co_await Engine::WaitSeconds(INTEFERENCE_CHECK_UPDATE_DELAY);
    }
}

Engine::Routine ThrowingLogic::UpdateCornerback() {
    for (;;) {
        // The destination is refreshed only at intervals, so a cornerback runs to where his
        // receiver was up to RECEIVER_DEFENSE_UPDATE_DELAY ago. A longer delay gives the receivers
        // more room.
        for (ThrowingMatchupData& matchup : _matchups)
            if (Player* c = matchup.cornerback(); c && matchup.receiver()) c->SetFixedDestination(matchup.receiverPosition());
        co_await Engine::WaitSeconds(RECEIVER_DEFENSE_UPDATE_DELAY);
    }
}

Engine::Routine ThrowingLogic::GoForTheSack() {
    co_await Engine::WaitSeconds(SACK_ATTEMPT_DELAY);
    // The players are looked up after the wait, so the choice rests on where they stand now. Only
    // the nearest defender rushes, and HandleInputRelease cancels the routine if the pass goes
    // first.
    const ScrimmageData* scrimmage = _scrimmageData.Get();
    Quarterback* qb = _quarterback.Get();
    if (!scrimmage || !qb) co_return;
    Player* nearest = nullptr;
    float best = 0.0f;
    for (const Engine::Ref<Player>& d : scrimmage->defensiveBlocker) {
        Player* defender = d.Get();
        if (!defender) continue;
        const float distance = glm::length(defender->GetTransform().Position() - qb->GetTransform().Position());
        if (!nearest || distance < best) {
            nearest = defender;
            best = distance;
        }
    }
    if (nearest) {
        nearest->SetCharacterType(Player::PlayerType::Average);
        nearest->SetTackleTarget(qb, false);
    }
}

Engine::Routine ThrowingLogic::FadePlayLines() {
    float remaining = PLAY_LINE_FADE_TIMING;
    while (remaining > 0.0f) {
        Engine::Color color = FieldLine::RouteColor;
        // The alpha falls evenly with the time left, so half the time gives 0.5. It is set before
        // the wait, so the lines start at full strength.
        color.a = remaining / PLAY_LINE_FADE_TIMING;
        for (ThrowingMatchupData& matchup : _matchups) matchup.SetRouteLineColor(color);
        co_await Engine::NextFrame();
        remaining -= Engine::Time::DeltaTime();
    }
}

Engine::Routine ThrowingLogic::ThrownBallRotation() {
    for (;;) {
        // The ball is fetched again on each frame, as Cleanup may destroy it. Scaling by the frame
        // time keeps the spin the same at any frame rate.
        if (Engine::SceneObject* ballObject = this->ballObject())
            ballObject->GetTransform().Rotate(Engine::Math::Right, KICKED_BALL_ANGULAR_ROTATION_SPEED * Engine::Time::DeltaTime(),
                                              Engine::Space::Self);
        co_await Engine::NextFrame();
    }
}

Engine::Routine ThrowingLogic::ScrimmageMotionStopage(float delay) {
    if (delay > 0.0f) co_await Engine::WaitSeconds(delay);
    _updateReceiver->SetRoutine(nullptr);
    if (ScrimmageData* scrimmage = _scrimmageData.Get()) scrimmage->StopAllNavigation();
}

Engine::Routine ThrowingLogic::DelayedStopMotion() {
    co_await Engine::WaitSeconds(RUN_WINDOW_SECONDS);
    // With the flag down, HandlePostCatchRun no longer runs by itself and follows the player's
    // input.
    _isWithinTimer = false;
}

Engine::Routine ThrowingLogic::DelayedEnd(bool result, float delay) {
    co_await Engine::WaitSeconds(delay);
    PlayComplete(result);
    _delayedEndOfGame->SetRoutine(nullptr);
}

// ---- between plays ----

void ThrowingLogic::ResetInitialState() {
    // A play without a catch reports no throw, not the last catch's.
    _throwDistance = 0;
    // Emptied rather than set to 0, because 0 is a real yard line and would look like a catch on
    // the goal.
    _catchYardLine.reset();
    _hasBallBeenThrown = false;
    _hasBallBeenCaught = false;
    _throwPending = false;
    _isWithinTimer = false;
    // The listeners go before the motion is stopped, so that nothing an old trajectory still
    // raises can move the ball or end the next play.
    for (const std::shared_ptr<ObjectTrajectory>* path : {&_snapTrajectory, &_ballTrajectory, &_bounceTrajectory}) {
        if (!*path) continue;
        (*path)->OnTrajectoryChanged.Clear();
        (*path)->OnDestinationReached.Clear();
        (*path)->StopTrajectoryMotion();
    }
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);
    if (Ball* b = ball()) b->StopMotion();
    for (auto* handler : {&_updateGeneralMotion, &_updateReceiver, &_updateCornerback, &_updateGoForSack,
                          &_postThrowMotionStopage, &_playLineFade, &_ballRotation, &_delayedEndOfGame, &_runWindow})
        if (*handler) (*handler)->SetRoutine(nullptr);
    ChallengeLogicBase::ResetInitialState();
}

void ThrowingLogic::Reset() {
    // Cleared first, so that any ending raised during the reset finds no play in progress and
    // records nothing.
    SetIsGameplayInProgress(false);
    ResetInitialState();
    ChallengeLogicBase::Reset();
}

void ThrowingLogic::Cleanup() {
    ResetInitialState();
    // The ball goes last, after the routines and trajectories that move it have been stopped.
    if (Engine::SceneObject* ballObject = this->ballObject()) GetScene().Destroy(ballObject);
}

void ThrowingLogic::ToggleDiegeticScoreText(int score) {
    // Works after the whistle because PlayComplete leaves the chosen matchup in place; with no
    // throw there is no receiver and no text.
    if (Receiver* r = _intendedReceiverMatchup ? _intendedReceiverMatchup->receiver() : nullptr) r->TriggerDiageticScoreText(score);
}

void ThrowingLogic::OnDisable() { DestroyLines(); }

void ThrowingLogic::DestroyLines() {
    for (ThrowingMatchupData& matchup : _matchups) matchup.ClearRouteLine();
    FieldLine::DestroyLineOfScrimmage(*this);
}

} // namespace Zorvex::Project
