/*
 * Lets the player press, drag and release to throw balls at targets, and scores each ball where it
 * lands. LocalInitialize makes the indicator, the first ball and the target factory; Setup places
 * everything and StartPlay brings out the targets. A press starts the aim, holding moves the
 * indicator, and the release raises OnBallThrown and launches the ball. The end of its flight
 * leads to OnBallDestinationReached, which raises OnBallLanded and puts the ball away. _balls
 * holds the balls in play, with the next one to throw at its back; _spareBalls holds inactive ones
 * for reuse.
 */
#include "game/games/accuracy/ThrowingAccuracyLogic.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/field/Field.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Quarterback.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/core/props/PassAim.h"
#include "game/core/props/TargetFactory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

// The floating score rises from above the landing point, a little toward the camera so that the
// goal posts and the end line stand behind it.
constexpr glm::vec3 ScoreTextLift{0.0f, 3.0f, -3.0f};

} // namespace

ThrowingAccuracyLogic::ThrowingAccuracyLogic() = default;
ThrowingAccuracyLogic::~ThrowingAccuracyLogic() = default;

glm::vec3 ThrowingAccuracyLogic::quarterBackPosition() const {
    // Without a quarterback the logic's own position stands in, so aiming and spawning still have
    // a starting point.
    const Quarterback* qb = _quarterback.Get();
    return qb ? qb->GetTransform().Position() : GetTransform().Position();
}

TargetFactory* ThrowingAccuracyLogic::targetFactory() const { return _targetFactory.Get(); }

int ThrowingAccuracyLogic::BallsInFlight() const {
    // _balls also contains the ball waiting to be thrown, so only those whose flight path is
    // moving count: with two in the air and one in hand the result is 2.
    int flying = 0;
    for (const auto& ref : _balls) {
        const Engine::SceneObject* object = ref.Get();
        const Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
        flying += ball && ball->Trajectory() && ball->Trajectory()->IsInMotion() ? 1 : 0;
    }
    return flying;
}

std::shared_ptr<ThrowingPlay> ThrowingAccuracyLogic::SetupPlay() {
    // The controller prepares this game through Setup; the inherited entry point only logs and
    // returns null.
    Engine::Log::Warning("[ThrowingAccuracyLogic] The target game has no plays: nothing to set up");
    return nullptr;
}

// ---- set-up ----

void ThrowingAccuracyLogic::LocalInitialize() {
    GameController* root = GameController::Instance();
    if (!_throwTargetIndicator) {
        const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(ThrowTargetTemplate) : nullptr;
        Engine::SceneObject* indicator = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
        // A bare object replaces a missing indicator, because HandleInputRelease takes the landing
        // point from it and refuses to throw without one.
        if (!indicator) {
            Engine::Log::Warning(fmt::format("[ThrowingAccuracyLogic] No aim indicator: {} is missing", ThrowTargetTemplate));
            indicator = &GetScene().CreateObject("ThrowTarget", &GetTransform());
        }
        _throwTargetIndicator = indicator;
    }
    if (!_diegeticText) _diegeticText = GetSceneObject().GetComponentInChildren<DiegeticScoreText>(true);
    if (!_targetTemplate && root) _targetTemplate = root->GetAsset<Engine::Template>(AssetPaths::Game::Props::BullseyeTarget);
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) {
        indicator->GetTransform().SetPosition(quarterBackPosition() + glm::vec3(-1.0f, THROWN_INDICATOR_GROUND_Y_OFFSET, 0.0f));
        indicator->SetActive(false);
    }

    // The template's ball only marks where the balls thrown start: it stays out of sight.
    SetBallVisible(false);
    if (!_ballTemplate && root) _ballTemplate = root->GetAsset<Engine::Template>(AssetPaths::Game::Props::Ball);
    _balls.reserve(BALL_POOL);
    _spareBalls.reserve(BALL_POOL);
    for (int i = 0; i < BALL_POOL; ++i)
        if (Engine::SceneObject* spare = TakeBall()) PutAway(*spare);
    // Needs the ball template loaded above; without it there is no ball to give the quarterback.
    SpawnABall();

    _targetFactory = GetSceneObject().AddComponent<TargetFactory>();
    const ChallengeGoalData* goal = challengeGoalData();
    _targetFactory->Initialize(MAX_TARGETS, STARTING_DIFFICULTY, field(), _targetTemplate, goal ? goal->playerTeamAbbrev : std::string());
}

void ThrowingAccuracyLogic::Setup() {
    GetSceneObject().SetActive(true);
    if (TargetFactory* factory = _targetFactory.Get()) {
        // Targets from an earlier round go first. Hits raise the factory's difficulty during play,
        // so the starting value is handed in again.
        factory->ClearTargets();
        const ChallengeGoalData* goal = challengeGoalData();
        factory->Initialize(MAX_TARGETS, STARTING_DIFFICULTY, field(), _targetTemplate, goal ? goal->playerTeamAbbrev : std::string());
    }
    Field* stadium = field();
    const glm::vec3 middle = stadium ? stadium->fullFieldMiddle() : glm::vec3(0.0f);
    // The logic moves to the middle of the field at the line of scrimmage before ResetInitialState
    // runs.
    GetTransform().SetPosition({middle.x, middle.y, LINE_OF_SCRIMMAGE_DEPTH});
    ResetInitialState();

    const glm::quat rotation = Engine::Math::Euler(CAMERA_ANGLES);
    // The intro flies the camera to its place and the outro keeps it where it is; any other state
    // cuts straight there.
    if (state() == GameState::Intro) {
        StartCameraIntro(CAMERA_POSITION, rotation);
    } else if (state() != GameState::Outro) {
        if (Engine::Camera* camera = MainCamera()) camera->GetTransform().SetPositionAndRotation(CAMERA_POSITION, rotation);
    }

    if (stadium) {
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, LINE_OF_SCRIMMAGE_DEPTH},
                                          {right.x, right.y, LINE_OF_SCRIMMAGE_DEPTH});
        stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    }
    if (Quarterback* qb = _quarterback.Get()) qb->SetAnimationState(Character::AnimState::Idle);
    // Has to follow the camera step, which reads the state: set earlier, the intro and outro could
    // no longer be recognised.
    SetState(GameState::Idle);
    if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, true);
}

void ThrowingAccuracyLogic::StartPlay() {
    if (TargetFactory* factory = _targetFactory.Get()) {
        // StartPlay can run again on the same factory. A second subscription would report each
        // expired target twice and so cost two attempts. It is made before the targets are
        // generated, so none can expire unheard.
        if (!_expirySubscribed) {
            factory->OnTargetExpired.Add({this, &ThrowingAccuracyLogic::NotifyReceiverExpired});
            _expirySubscribed = true;
        }
        factory->GenerateTargets(LINE_OF_SCRIMMAGE_DEPTH);
    }
    SetIsGameplayInProgress(true);
    ChallengeLogicBase::StartPlay();
}

// ---- balls ----

Engine::SceneObject* ThrowingAccuracyLogic::TakeBall() {
    // Spares are held by reference and may have been destroyed meanwhile; dead ones are dropped
    // until a live one turns up. A new ball is made only when none is left.
    while (!_spareBalls.empty()) {
        Engine::SceneObject* spare = _spareBalls.back().Get();
        _spareBalls.pop_back();
        if (spare) return spare;
    }
    // The balls thrown are made like the formation's own ball, from the ball's template.
    Engine::SceneObject* object = _ballTemplate ? GetScene().Instantiate(_ballTemplate, &GetTransform()) : nullptr;
    Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
    if (!ball) {
        // An object without a Ball component cannot be thrown, so it is destroyed rather than left
        // in the scene.
        if (object) GetScene().Destroy(object);
        return nullptr;
    }
    // Each ball keeps its one flight path, made anew for every throw.
    auto path = std::make_shared<ObjectTrajectory>(object, glm::vec3(0.0f), glm::vec3(0.0f), ObjectTrajectory::PASS_APEX_HEIGHT, 0.0f);
    // Subscribed once, when the ball is made, because later throws only retarget this path.
    // Subscribing at each throw would score one landing several times.
    path->OnDestinationReached.Add({ball, &Ball::DeactivateParticleTrails});
    path->OnDestinationReachedWithTrajectory.Add({this, &ThrowingAccuracyLogic::OnBallDestinationReached});
    ball->SetTrajectory(std::move(path));
    return object;
}

// Does not touch _balls: the caller has to take the ball out of that list, or it would be both in
// play and spare.
void ThrowingAccuracyLogic::PutAway(Engine::SceneObject& ballObject) {
    if (Ball* ball = ballObject.GetComponent<Ball>()) ball->StopMotion();
    ballObject.GetTransform().SetParent(&GetTransform(), false);
    ballObject.SetActive(false);
    _spareBalls.emplace_back(&ballObject);
}

void ThrowingAccuracyLogic::SpawnABall() {
    Engine::SceneObject* object = TakeBall();
    if (!object) {
        Engine::Log::Warning("[ThrowingAccuracyLogic] No ball to throw: the formation has none");
        // _balls is unchanged on failure, and BeginThrowInput tries again at the next press if the
        // list is empty.
        return;
    }
    object->GetTransform().SetPositionAndRotation(quarterBackPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Added at the back, where aiming and release look for the ball to throw.
    _balls.emplace_back(object);
    if (Quarterback* qb = _quarterback.Get()) qb->GiveBall(object->GetComponent<Ball>());
}

// ---- input ----

void ThrowingAccuracyLogic::UpdateReadyState() {
    if (!PointerWentDown()) return;
    // While this is false UpdateInProgressState ignores all input. The press sets it even when it
    // lands on a UI button, but such a press starts no aim.
    _controlEnabled = true;
    if (PointIsOverUIButton(PointerPosition())) return;
    SetState(GameState::InProgress);
    BeginThrowInput();
    // A click goes down and up in one frame: its release is this frame's too.
    if (PointerWentUp()) UpdateInProgressState();
}

void ThrowingAccuracyLogic::BeginThrowInput() {
    // Reset empties the list, so the first press after it has to fetch a ball.
    if (_balls.empty()) SpawnABall();
    _isBallInQBHand = true;
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) {
        indicator->GetTransform().SetPosition(quarterBackPosition());
        indicator->SetActive(true);
    }
    if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, false);
    glm::vec3 hit;
    // The aim is worked out from where the press met the field; if the ray misses, the
    // quarterback's position serves as the start.
    _throwStartPosition = RayToField(PointerPosition(), hit) ? hit : quarterBackPosition();
}

void ThrowingAccuracyLogic::UpdateInProgressState() {
    if (!_controlEnabled) return;
    // The held-ball test keeps a press already handled by UpdateReadyState in this frame from
    // starting the aim a second time.
    if (PointerWentDown() && !_isBallInQBHand) BeginThrowInput();
    if (PointerWentUp()) {
        // Only a press that took the ball throws it.
        if (!_isBallInQBHand) return;
        // Cleared before the event below, so listeners asking whether a ball is in hand already
        // get no.
        _isBallInQBHand = false;
        // Releasing over a button gives up the throw: no event is raised, no ball leaves, and the
        // ball stays at the back of _balls.
        if (PointIsOverUIButton(PointerPosition())) {
            SetIsGameplayInProgress(false);
            if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);
            return;
        }
        if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);
        if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, true);
        // Raised before the launch. A listener may switch control off here, yet this throw still
        // goes, since HandleInputRelease does not look at _controlEnabled.
        OnBallThrown.Raise();
        HandleInputRelease();
        return;
    }
    if (_isBallInQBHand) HandleOngoingInput();
}

void ThrowingAccuracyLogic::HandleOngoingInput() {
    const glm::vec2 point = PointerPosition();
    // Spare balls come back inactive from PutAway, so the ball is shown here during the aim. A
    // position of exactly (0, 0) is taken as no pointer.
    if (point != glm::vec2(0.0f) && !_balls.empty())
        if (Engine::SceneObject* last = _balls.back().Get(); last && !last->IsActiveSelf()) last->SetActive(true);
    glm::vec3 hit;
    // When the pointer leaves the field the indicator keeps its last place, and a release then
    // throws there.
    if (!RayToField(point, hit)) return;
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get())
        indicator->GetTransform().SetPosition(PassAim::AimPoint(quarterBackPosition(), _throwStartPosition, hit));
}

// ---- the throw and the landing ----

void ThrowingAccuracyLogic::HandleInputRelease() {
    Engine::SceneObject* ballObject = _balls.empty() ? nullptr : _balls.back().Get();
    Ball* ball = ballObject ? ballObject->GetComponent<Ball>() : nullptr;
    const std::shared_ptr<ObjectTrajectory>& path = ball ? ball->Trajectory() : nullptr;
    Quarterback* qb = _quarterback.Get();
    Engine::SceneObject* indicator = _throwTargetIndicator.Get();
    // If any part is missing nothing has been changed yet, and the ball remains the next one to
    // throw.
    if (!ball || !path || !qb || !indicator) return;

    ballObject->GetTransform().SetParent(&GetTransform());
    qb->SetAnimationState(Character::AnimState::Throw);
    PlaySfx(Sounds::Ball::BallThrow);
    ball->ToggleParticleTrail(isBonusModeActive ? TrailColor::Gold : TrailColor::Blue);

    const glm::vec3 from = qb->GetTransform().Position();
    const glm::vec3 aim = indicator->GetTransform().Position();
    // Only the indicator's x and z count; the ball is sent to ground level at height 0, whatever
    // height the indicator has.
    const glm::vec3 landing{aim.x, 0.0f, aim.z};
    Engine::Transform& ballTransform = ballObject->GetTransform();
    ballTransform.SetPosition(from);
    // Straight below the start there is no horizontal direction to face, so the turn is skipped
    // when both x and z match.
    if (glm::vec3(landing.x - from.x, 0.0f, landing.z - from.z) != glm::vec3(0.0f)) ballTransform.LookAt(landing);
    // Has to follow LookAt, which would otherwise overwrite this quarter turn.
    ballTransform.Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);

    // The flight time comes from the distance to the indicator: 3 across and 4 ahead at equal
    // height make 5. The path must have its new ends before the motion starts.
    path->Retarget(from, landing, ObjectTrajectory::PASS_APEX_HEIGHT, ObjectTrajectory::PassFlightTime(glm::length(from - aim)));
    ball->StartMotion();
    // The next ball is in his hand at once: several can be in the air.
    SpawnABall();
}

void ThrowingAccuracyLogic::OnBallDestinationReached(ObjectTrajectory& path) {
    Engine::SceneObject* ballObject = path.MovingObject();
    // A path whose ball is gone has no landing point, so nothing is scored or raised.
    if (!ballObject) return;
    const glm::vec3 landed = ballObject->GetTransform().Position();
    TargetFactory* factory = _targetFactory.Get();
    const int points = factory ? factory->CalculateScore(landed) : 0;
    // Copied before the event, because the controller's handler raises the multiplier and the
    // logic's copy can change with it. A 10-point hit at 2 must show +20, not +30.
    const int scoredAt = multiplier;
    OnBallLanded.Raise(points);
    if (points * scoredAt > 0) {
        // Only a scoring hit makes the targets harder; a miss leaves the difficulty as it is.
        if (factory) ++factory->difficulty;
        if (DiegeticScoreText* text = _diegeticText.Get()) {
            text->GetTransform().SetPosition(landed + ScoreTextLift);
            text->TriggerDiegeticScoreText(fmt::format("+{}", points * scoredAt), DiegeticScoreText::Animator_PlayGreen);
        }
    }
    // Found by identity, since several balls can be in the air and need not land in the order they
    // were thrown. It leaves this list before PutAway adds it to the spares.
    std::erase_if(_balls, [ballObject](const Engine::Ref<Engine::SceneObject>& ref) { return ref.Get() == ballObject; });
    PutAway(*ballObject);
    PlaySfx(Sounds::Ball::BallBounce);
}

// Passes the factory's event on, so that the controller needs to know only the logic.
void ThrowingAccuracyLogic::NotifyReceiverExpired() { OnReceiverExpired.Raise(); }

// ---- the end ----

void ThrowingAccuracyLogic::PlayComplete(bool wasThrowSuccessful) {
    SetIsGameplayInProgress(false);
    SetState(GameState::Idle);
    PlaySfx(Sounds::General::WhistleEndOfPlay);
    if (Field* crowd = field()) {
        if (wasThrowSuccessful) {
            crowd->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
            crowd->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
        } else {
            crowd->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
        }
    }
    // Targets go at once, but balls in flight are not stopped: they still land and raise
    // OnBallLanded, which the controller ignores after the end.
    if (TargetFactory* factory = _targetFactory.Get()) factory->Cleanup();
    if (Engine::SceneObject* indicator = _throwTargetIndicator.Get()) indicator->SetActive(false);
}

void ThrowingAccuracyLogic::SetSuccessAnimation() {
    if (Quarterback* qb = _quarterback.Get()) qb->SetAnimationState(Character::AnimState::Celebrate);
}

// Left empty because OnBallDestinationReached shows the score itself, at the landing point.
void ThrowingAccuracyLogic::ToggleDiegeticScoreText(int /*score*/) {}

void ThrowingAccuracyLogic::Reset() {
    ResetInitialState();
    if (TargetFactory* factory = _targetFactory.Get()) factory->Cleanup();
    // A press in progress is forgotten, so its release throws nothing.
    _isBallInQBHand = false;
    for (const auto& ref : _balls)
        if (Engine::SceneObject* object = ref.Get()) PutAway(*object);
    // The balls were handed to the spares just above, so the list must be emptied to keep each
    // ball in one place.
    _balls.clear();
    ChallengeLogicBase::Reset();
}

// Setup places the line again, so removing it here loses nothing for the next round.
void ThrowingAccuracyLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
