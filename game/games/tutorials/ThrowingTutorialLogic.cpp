/*
 * Teaches the pass in two stages: a scripted demonstration in ThrowingTutorialAI, then the
 * player's own throws, read in OnUpdate. Both share one chain: SnapBall sends the ball to the
 * quarterback, Throw puts it on a trajectory, and either OnTrajectoryChanged finds a catch or
 * OnBallLanded ends the flight. The outcome puts a delayed routine on _stageRoutine, which leads
 * through ResetStageTwo to the next try or raises completion. _intendedReceiverMatchup ties the
 * pass to the running, since the receiver it names gets no new route points.
 */
#include "game/games/tutorials/ThrowingTutorialLogic.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "game/games/throwing/routes/ThrowingRoutes.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

constexpr std::string_view DelayedPauseCall = "DelayedPause";
constexpr float FirstScreenSeconds = 2.0f;
constexpr float PauseScreenSeconds = 2.3f;
constexpr float BeforeThrowSeconds = 0.4f;
constexpr float CornerbackWaitSeconds = 0.5f;
constexpr float ResultSeconds = 2.0f;
constexpr float TitleCardSeconds = 2.5f;
constexpr float GlideArrivalDistance = 1.0f;

glm::vec3 Ground(const glm::vec3& point) { return {point.x, 0.0f, point.z}; }

} // namespace

// The throwing game's pass, to the letter.
static_assert(ThrowingTutorialLogic::THROWN_BALL_APEX_HEIGHT == ThrowingLogic::THROWN_BALL_APEX_HEIGHT);
// A change to either constant on one side only stops the build, which keeps the lesson's pass
// equal to the game's.
static_assert(ThrowingTutorialLogic::THROWN_BALL_TIME_PER_DISTANCE_UNIT == ThrowingLogic::THROWN_BALL_TIME_PER_DISTANCE_UNIT);
float ThrowingTutorialLogic::PassFlightTime(float distance) { return ThrowingLogic::PassFlightTime(distance); }

// Moves the touched point towards the quarterback by THROWING_INDICATOR_RATIO of the way between
// them. A touch with a larger z than his is first held at his z: with him at z = 50, a touch at 60
// counts as 50. The height is fixed, whatever the ray hit.
glm::vec3 ThrowingTutorialLogic::AimPoint(const glm::vec3& quarterback, const glm::vec3& hit) {
    const glm::vec3 p{hit.x, hit.y, std::min(hit.z, quarterback.z)};
    const glm::vec3 aim = p + THROWING_INDICATOR_RATIO * (quarterback - p);
    return {aim.x, THROWN_INDICATOR_GROUND_Y_OFFSET, aim.z};
}

ThrowingTutorialLogic::ThrowingTutorialLogic() = default;
ThrowingTutorialLogic::~ThrowingTutorialLogic() = default;

ThrowingTutorialOverlayView* ThrowingTutorialLogic::Overlay() const { return _overlay.Get(); }
bool ThrowingTutorialLogic::IsPassInFlight() const { return _ballTrajectory && _ballTrajectory->IsInMotion(); }
Ball* ThrowingTutorialLogic::BallComponent() const {
    Engine::SceneObject* ball = _ball.Get();
    return ball ? ball->GetComponent<Ball>() : nullptr;
}

glm::vec3 ThrowingTutorialLogic::QuarterbackPosition() const {
    const Quarterback* qb = _quarterback.Get();
    return qb ? qb->GetTransform().Position() : GetTransform().Position();
}

// The pass lands at y = 0 whatever the marker's height. Without a marker the quarterback's own
// spot is used.
glm::vec3 ThrowingTutorialLogic::MarkerGroundPoint() const {
    const Engine::SceneObject* marker = _throwTargetIndicator.Get();
    return Ground(marker ? marker->GetTransform().Position() : QuarterbackPosition());
}

// Catching, interference and the choice of receiver work in this unit, not in world units. Without
// a field the fallback gives the share of the inner field's length, so a world length equal to the
// whole inner field gives 1.
float ThrowingTutorialLogic::FieldDistance(const glm::vec3& a, const glm::vec3& b) const {
    const float length = glm::length(a - b);
    const Field* field = CurrentField();
    return field ? field->WorldToFieldDistance(length) : length / (Field::INNER_FIELD_LENGTH * Field::WORLD_UNITS_PER_YARD);
}

void ThrowingTutorialLogic::PlaceCameraOn(const Engine::Transform& target) {
    SetCameraRelativeToObject(target, DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
}

void ThrowingTutorialLogic::SetArrow(bool animate) {
    if (Engine::Animator* arrow = _pullbackArrow.Get()) arrow->SetBool(ARROW_ANIMATION_PARAMETER, animate);
}

// ---- set-up ----

void ThrowingTutorialLogic::Init(Field* field, const std::string& /*abbrev*/, const std::string& /*oppTeam*/) {
    TurnOffVirtualCameras();
    SetCurrentField(field);
    // Made once and kept. If the template is missing a bare object stands in, so the lines below
    // can use the marker without a null check.
    if (!_throwTargetIndicator) {
        const Engine::TemplatePtr source = Template(ThrowTargetTemplate);
        Engine::SceneObject* marker = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
        _throwTargetIndicator = marker ? marker : &GetScene().CreateObject("ThrowTarget", &GetTransform());
    }
    Engine::SceneObject* marker = _throwTargetIndicator.Get();
    const glm::vec3 middle = field ? field->fullFieldMiddle() : glm::vec3(0.0f);
    marker->GetTransform().SetPosition(middle + glm::vec3(-1.0f, THROWN_INDICATOR_GROUND_Y_OFFSET, 0.0f));
    SetArrow(true);
    marker->SetActive(false);

    BuildRoutes(false);
    for (ThrowingMatchupData& matchup : _matchups) {
        if (Player* corner = matchup.cornerback()) {
            corner->SetCharacterType(Player::PlayerType::Bad);
            corner->SetBaseSpeed(CORNERBACK_START_SPEED);
        }
    }
    _overlay = PushOverlay<ThrowingTutorialOverlayView>(ThrowingTutorialOverlayView::TemplatePath);

    // Taken before the first snap, since ResetStageTwo puts the ball back here for each new try.
    if (Engine::SceneObject* ball = _ball.Get()) _defaultBallPosition = ball->GetTransform().Position();
    for (auto* handler : {&_updateCornerback, &_updateReceivers, &_ballRotation, &_stageRoutine})
        if (!*handler) *handler = std::make_unique<Tandrel::RoutineHandler>(*this);
    _stageRoutine->SetRoutine(ThrowingTutorialAI());
    if (Quarterback* qb = _quarterback.Get()) PlaceCameraOn(qb->GetTransform());
}

// Pairs routes and matchups by index up to the shorter list: with three matchups and two routes
// the third is left as it is. If no routes can be made, the matchups stay unchanged.
void ThrowingTutorialLogic::BuildRoutes(bool resetFirst) {
    const auto routes = ThrowingRoutes::GenerateRoutes(CurrentField(), ThrowingRoutes::Play::ShortPlay_3, ROUTES_START_YARD);
    if (!routes) return;
    for (size_t i = 0; i < _matchups.size() && i < routes->routes.size(); ++i) {
        if (resetFirst) _matchups[i].ResetRoute();
        _matchups[i].Initialize(routes->routes[i]);
    }
}

// ---- the snap ----

void ThrowingTutorialLogic::SnapBall() {
    Engine::SceneObject* ball = _ball.Get();
    Quarterback* qb = _quarterback.Get();
    if (!ball || !qb) return;
    // The path aims at where the quarterback stands now. The arrival handler is added before the
    // motion starts, so the arrival cannot be missed.
    _snapTrajectory = std::make_shared<ObjectTrajectory>(ball, ball->GetTransform().Position(), qb->GetTransform().Position(),
                                                         SNAP_APEX_HEIGHT, SNAP_TIME);
    _snapTrajectory->OnDestinationReached.Add({this, &ThrowingTutorialLogic::OnSnapArrived});
    _snapTrajectory->StartTrajectoryMotion();
}

// Completes the snap and wakes the demonstration through _ballSnapped. A release made while the
// ball was still on its way is carried out now, after the quarterback has been given the ball. The
// pending flag is cleared first because HandleInputRelease sets it itself.
void ThrowingTutorialLogic::OnSnapArrived(Engine::SceneObject* /*ballObject*/) {
    _ballSnapped = true;
    if (Quarterback* qb = _quarterback.Get()) qb->GiveBall(BallComponent());
    PlaySound(Sounds::Ball::BallSnap);
    if (_releasePending) {
        _releasePending = false;
        HandleInputRelease(BallComponent());
    }
}

// ---- the demonstration ----

Engine::Routine ThrowingTutorialLogic::ThrowingTutorialAI() {
    // The demonstration's script: snap, glide the marker to the first aim, freeze everyone while
    // the next screen is read, then glide to the second aim and throw. It ends with the throw; the
    // catch or the landing puts the next routine on the handler.
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    co_await Engine::WaitSeconds(FirstScreenSeconds);

    if (Engine::SceneObject* marker = _throwTargetIndicator.Get()) marker->SetActive(true);
    SetArrow(false);
    SnapBall();
    HeadForRoutes();
    StartCoverage();

    co_await Engine::WaitUntil([this] { return _ballSnapped; });
    // The pause runs on a timer beside the glide, so either can finish first. The wait on
    // _delayedTargetSwitch below covers both cases: if the pause came first, the flag is already
    // set and the wait ends at once.
    Engine::Invoke(*this, DelayedPauseCall, [this] { DelayedPause(); }, DEMO_PAUSE_DELAY);
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    co_await Glide(DEMO_FIRST_AIM, false);

    co_await Engine::WaitUntil([this] { return _delayedTargetSwitch; });
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    co_await Engine::WaitSeconds(PauseScreenSeconds);

    // DelayedPause ended both loops and stopped the players, so all are set going again, each
    // receiver towards his current route point.
    HeadForRoutes();
    StartCoverage();
    co_await Glide(DEMO_SECOND_AIM, true);
    co_await Engine::WaitSeconds(BeforeThrowSeconds);

    // The demonstration throws without the throwing animation and its sound, to the first receiver.
    _intendedReceiverMatchup = &_matchups[0];
    // Passing false also keeps the receiver just chosen, because Throw looks for the nearest one
    // only in a player's throw.
    Throw(MarkerGroundPoint(), false);
}

// Brings the marker to within 1 unit of the point. The point is taken by value, so the coroutine
// keeps its own copy across frames. A marker that starts closer than 1 unit does not move, and the
// screen is not advanced either.
Engine::Routine ThrowingTutorialLogic::Glide(glm::vec3 point, bool advanceScreenOnFirstFrame) {
    Engine::SceneObject* marker = _throwTargetIndicator.Get();
    if (!marker) co_return;
    // The floor keeps the division below from dividing by zero.
    const float startDistance = std::max(glm::distance(marker->GetTransform().Position(), point), 1e-3f);
    float elapsed = 0.0f;
    bool first = true;
    while (marker && glm::distance(marker->GetTransform().Position(), point) >= GlideArrivalDistance) {
        if (first && advanceScreenOnFirstFrame)
            if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
        first = false;
        // The share of the remaining way covered in a frame grows with time: from 10 units away it
        // is 0 on the first frame, 0.05 after half a second and 0.1 after one second, so the
        // marker starts gently.
        const float factor = std::clamp(elapsed / startDistance, 0.0f, 1.0f);
        marker->GetTransform().SetPosition(Engine::Math::Lerp(marker->GetTransform().Position(), point, factor));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // Looked up again after each wait, because the marker may have gone in between; the loop
        // then ends.
        marker = _throwTargetIndicator.Get();
    }
}

void ThrowingTutorialLogic::DelayedPause() {
    // The loops are stopped along with the players, or they would send them off again on their
    // next round.
    _updateReceivers->SetRoutine(nullptr);
    _updateCornerback->SetRoutine(nullptr);
    _delayedTargetSwitch = true;
    StopEveryone();
}

// ---- receivers and cornerbacks ----

void ThrowingTutorialLogic::HeadForRoutes() {
    for (ThrowingMatchupData& matchup : _matchups)
        if (Receiver* receiver = matchup.receiver(); receiver && matchup.CurrentPoint()) receiver->SetFixedDestination(*matchup.CurrentPoint());
}

void ThrowingTutorialLogic::StartCoverage() {
    _updateReceivers->SetRoutine(UpdateMotion());
    _updateCornerback->SetRoutine(UpdateCornerback());
}

void ThrowingTutorialLogic::StopPlayRoutines() {
    for (auto* handler : {&_updateCornerback, &_updateReceivers, &_ballRotation})
        if (*handler) (*handler)->SetRoutine(nullptr);
}

void ThrowingTutorialLogic::StopEveryone() {
    for (ThrowingMatchupData& matchup : _matchups) {
        if (Receiver* receiver = matchup.receiver()) receiver->StopNavigation();
        if (Player* corner = matchup.cornerback()) corner->StopNavigation();
    }
}

Engine::Routine ThrowingTutorialLogic::UpdateMotion() {
    for (;;) {
        for (ThrowingMatchupData& matchup : _matchups) {
            Receiver* receiver = matchup.receiver();
            const glm::vec3* point = matchup.CurrentPoint();
            // The receiver the pass is meant for waits where he is.
            if (!receiver || !point || &matchup == _intendedReceiverMatchup) continue;
            if (glm::distance(receiver->GetTransform().Position(), *point) < RECEIVER_NODE_DISTANCE_THRESHOLD)
                if (const glm::vec3* next = matchup.NextPoint()) receiver->SetFixedDestination(*next);
        }
        co_await Engine::NextFrame();
    }
}

// Runs at intervals of RECEIVER_DEFENSE_UPDATE_DELAY rather than each frame. A cornerback heads
// for where his receiver stood at the last round, so his target lags behind a moving receiver by
// up to one interval.
Engine::Routine ThrowingTutorialLogic::UpdateCornerback() {
    for (;;) {
        for (ThrowingMatchupData& matchup : _matchups) {
            Receiver* receiver = matchup.receiver();
            Player* corner = matchup.cornerback();
            if (!receiver || !corner) continue;
            // The demonstration's target shows open whoever covers him.
            const bool demoTarget = _stage == Stage::Stage1 && &matchup == _intendedReceiverMatchup;
            receiver->InterferenceCheck(FieldDistance(corner->GetTransform().Position(), receiver->GetTransform().Position()), demoTarget);
            corner->SetBaseSpeed(CORNERBACK_COVER_SPEED);
            corner->SetFixedDestination(receiver->GetTransform().Position());
        }
        co_await Engine::WaitSeconds(RECEIVER_DEFENSE_UPDATE_DELAY);
    }
}

// ---- the pass ----

void ThrowingTutorialLogic::ChooseNearestReceiver(const glm::vec3& groundPoint) {
    // Nearest by field distance to the given point. The strict comparison keeps the earlier
    // matchup on a tie: distances 0.3, 0.1 and 0.1 pick the second. Without receivers the choice
    // is cleared to null.
    ThrowingMatchupData* nearest = nullptr;
    float best = 0.0f;
    for (ThrowingMatchupData& matchup : _matchups) {
        const Receiver* receiver = matchup.receiver();
        if (!receiver) continue;
        const float d = FieldDistance(receiver->GetTransform().Position(), groundPoint);
        if (!nearest || d < best) {
            nearest = &matchup;
            best = d;
        }
    }
    _intendedReceiverMatchup = nearest;
}

void ThrowingTutorialLogic::Throw(const glm::vec3& landing, bool playerThrow) {
    Engine::SceneObject* ball = _ball.Get();
    if (!ball) return;
    ball->GetTransform().SetParent(&GetTransform());
    if (playerThrow) {
        if (Quarterback* qb = _quarterback.Get()) qb->SetAnimationState(Character::AnimState::Throw);
        PlaySound(Sounds::Ball::BallThrow);
        ball->GetTransform().Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);
        ChooseNearestReceiver(landing);
    }
    _ballRotation->SetRoutine(ThrownBallRotation());
    const glm::vec3 from = QuarterbackPosition();
    const float distance = glm::length(from - (_throwTargetIndicator ? _throwTargetIndicator->GetTransform().Position() : landing));
    _ballTrajectory = std::make_shared<ObjectTrajectory>(ball, from, landing, THROWN_BALL_APEX_HEIGHT, PassFlightTime(distance));
    _ballTrajectory->OnTrajectoryChanged.Add({this, &ThrowingTutorialLogic::OnTrajectoryChanged});
    _ballTrajectory->OnDestinationReached.Add({this, &ThrowingTutorialLogic::OnBallLanded});
    _ballTrajectory->StartTrajectoryMotion();
}

// Runs on each step of the pass: moves the ball, then tests whether the intended receiver can
// reach it. The first step that succeeds ends the play as a catch.
void ThrowingTutorialLogic::OnTrajectoryChanged(glm::vec3 position) {
    Engine::SceneObject* ball = _ball.Get();
    if (!ball) return;
    PlaceCameraOn(ball->GetTransform());
    ball->GetTransform().SetPosition(position);
    // The player's pass goes to whoever is nearest the marker at this step, since the receivers
    // may still be running; the demonstration keeps the one set in its script.
    if (_stage == Stage::Stage2) ChooseNearestReceiver(MarkerGroundPoint());
    Receiver* receiver = _intendedReceiverMatchup ? _intendedReceiverMatchup->receiver() : nullptr;
    if (!receiver || !receiver->IsAbleToCatchBall(FieldDistance(receiver->GetTransform().Position(), position))) return;
    receiver->GiveBall(BallComponent());
    _passCaught = true;
    // The path has to let go of the ball now, or its next step would pull it out of the receiver's
    // hands.
    if (_ballTrajectory) {
        _ballTrajectory->OnTrajectoryChanged.Remove({this, &ThrowingTutorialLogic::OnTrajectoryChanged});
        _ballTrajectory->StopTrajectoryMotion();
    }
    StopPlayRoutines();
    StopEveryone();
    if (Engine::SceneObject* marker = _throwTargetIndicator.Get()) marker->SetActive(false);
    PlaySound(Sounds::Ball::BallCatch);
    _stageRoutine->SetRoutine(_stage == Stage::Stage1 ? DelayedAIComplete() : DelayedPlayerComplete());
}

void ThrowingTutorialLogic::OnBallLanded(Engine::SceneObject* /*ballObject*/) { OnBallDestinationReached(BallComponent()); }

void ThrowingTutorialLogic::OnBallDestinationReached(Ball* /*ball*/) {
    if (Engine::SceneObject* marker = _throwTargetIndicator.Get()) marker->SetActive(false);
    if (_stage == Stage::Stage1) {
        // The demonstration's receiver missed it: it ends all the same, or the first run would wait
        // here until the player skips.
        StopPlayRoutines();
        StopEveryone();
        _stageRoutine->SetRoutine(DelayedAIComplete());
        return;
    }
    // A miss in the player's stage. Only the spin stops here; the loops for receivers and
    // cornerbacks run on until ResetStageTwo clears them.
    PlaySound(Sounds::Ball::BallBounce);
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerCalloutMessage("TRY AGAIN!", CalloutStates::Bad);
    _ballRotation->SetRoutine(nullptr);
    _stageRoutine->SetRoutine(DelayedIncomplete());
}

Engine::Routine ThrowingTutorialLogic::ThrownBallRotation() {
    for (;;) {
        if (Engine::SceneObject* ball = _ball.Get())
            ball->GetTransform().Rotate(Engine::Math::Right, KICKED_BALL_ANGULAR_ROTATION_SPEED * Engine::Time::DeltaTime(),
                                        Engine::Space::Self);
        co_await Engine::NextFrame();
    }
}

// ---- the player's stage ----

bool ThrowingTutorialLogic::PointerDown(glm::vec2& at) const {
    const Engine::Input& input = Engine::Input::Current();
    // Only a new press: the finger lifted from the pause menu's play button is no throw.
    if (input.TouchCount() > 0) {
        at = input.GetTouch(0).position;
        return input.GetTouch(0).phase == Engine::TouchPhase::Began;
    }
    // The mouse is asked only when there is no touch. The position may be filled in even when the
    // result is false, so callers have to test the result first.
    if (input.GetMouseButtonDown(0)) {
        at = input.MousePosition();
        return true;
    }
    return false;
}

bool ThrowingTutorialLogic::PointerReleased() const {
    const Engine::Input& input = Engine::Input::Current();
    return input.GetMouseButtonUp(0) || (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Ended);
}

// Reads input only in the player's stage and until the ball is thrown. The frame of the press runs
// on to the last lines, so the marker is aimed at once, and a press and release within one frame
// still count as a throw.
void ThrowingTutorialLogic::OnUpdate() {
    if (_stage != Stage::Stage2 || _hasBallBeenThrown) return;
    glm::vec2 at{0.0f};
    if (!_throwStarted) {
        // A press on the HUD's buttons (pause, skip) is theirs.
        if (!PointerDown(at) || PointIsOverUIButton(at)) return;
        _throwStarted = true;
        _intendedReceiverMatchup = nullptr;
        SnapBall();
        if (Engine::SceneObject* marker = _throwTargetIndicator.Get()) marker->SetActive(true);
        if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
        SetArrow(false);
        _stageRoutine->SetRoutine(ThrowingTutorialPlayer());
    }
    if (PointerReleased()) HandleInputRelease(BallComponent());
    else HandleOngoingInput();
}

// The receivers get half a second's head start before the cornerbacks follow.
Engine::Routine ThrowingTutorialLogic::ThrowingTutorialPlayer() {
    HeadForRoutes();
    co_await Engine::WaitSeconds(CornerbackWaitSeconds);
    for (ThrowingMatchupData& matchup : _matchups) {
        Player* corner = matchup.cornerback();
        if (!corner || !matchup.receiver()) continue;
        corner->SetBaseSpeed(CORNERBACK_PLAYER_STAGE_SPEED);
        corner->SetFixedDestination(matchup.receiverPosition());
    }
    StartCoverage();
}

void ThrowingTutorialLogic::HandleOngoingInput() {
    const Engine::Input& input = Engine::Input::Current();
    glm::vec2 point{0.0f};
    if (input.GetMouseButton(0)) point = input.MousePosition();
    else if (input.TouchCount() > 0) point = input.GetTouch(0).position;
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    Engine::SceneObject* marker = _throwTargetIndicator.Get();
    if (!camera || !marker) return;
    Engine::RaycastHit hit;
    // A ray that hits nothing leaves the marker at its last aim.
    if (!GetScene().Service<Engine::Physics>().Raycast(camera->ScreenPointToRay(glm::vec3(point, 0.0f)), hit)) return;
    marker->GetTransform().SetPosition(AimPoint(QuarterbackPosition(), hit.point));
}

void ThrowingTutorialLogic::HandleInputRelease(Ball* /*ball*/) {
    // Set before the check for the snap: from here on OnUpdate ignores input, so the marker stays
    // where it was released even if the throw has to wait.
    _hasBallBeenThrown = true;
    if (_snapTrajectory && _snapTrajectory->IsInMotion()) {
        // Thrown the moment the snap reaches the quarterback.
        _releasePending = true;
        return;
    }
    Throw(MarkerGroundPoint(), true);
}

// ---- the ends of a stage ----

Engine::Routine ThrowingTutorialLogic::DelayedAIComplete() {
    ThrowingTutorialOverlayView* overlay = _overlay.Get();
    if (overlay) overlay->DisableCurrentView();
    // Praise only for a catch.
    if (overlay && _passCaught) overlay->TriggerCalloutMessage("GREAT JOB!", CalloutStates::Perfect);
    co_await Engine::WaitSeconds(ResultSeconds);
    overlay = _overlay.Get();
    // The reset is the transition's first callback and the title card its second. Without an
    // overlay both run here in the same order, so the player's stage begins all the same.
    const auto covered = Engine::Delegate<void()>::Owned(this, [this] {
        ResetStageTwo();
        SetArrow(true);
    });
    const auto complete = Engine::Delegate<void()>::Owned(this, [this] {
        if (ThrowingTutorialOverlayView* hud = _overlay.Get()) hud->UpdateBanner("NOW YOU TRY", true);
        ShowTitleCard("LEARN TO PASS", "NOW YOU TRY");
        _stageRoutine->SetRoutine(DelayedModalClose());
    });
    if (overlay) overlay->TriggerTransitionEffect(covered, complete);
    else {
        covered();
        complete();
    }
}

Engine::Routine ThrowingTutorialLogic::DelayedModalClose() {
    co_await Engine::WaitSeconds(TitleCardSeconds);
    CloseTitleCard();
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
}

Engine::Routine ThrowingTutorialLogic::DelayedPlayerComplete() {
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerCalloutMessage("GREAT JOB!", CalloutStates::Perfect);
    co_await Engine::WaitSeconds(ResultSeconds);
    const auto covered = Engine::Delegate<void()>::Owned(this, [this] {
        // The lines are scene objects of their own: cleared before the tutorial's end lets the
        // drive destroy the logic.
        for (ThrowingMatchupData& matchup : _matchups) matchup.ClearRouteLine();
        OnTutorialCompleted.Raise(false);
    });
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerTransitionEffect(covered, {});
    else covered();
}

Engine::Routine ThrowingTutorialLogic::DelayedIncomplete() {
    OnInteractionFailed.Raise();
    co_await Engine::WaitSeconds(ResultSeconds);
    // The input flags are cleared after the reset, so OnUpdate takes no new press until the field
    // is set up again.
    const auto covered = Engine::Delegate<void()>::Owned(this, [this] {
        ResetStageTwo();
        _throwStarted = false;
        _hasBallBeenThrown = false;
    });
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerTransitionEffect(covered, {});
    else covered();
}

// Sets up a fresh try, after the demonstration as well as after a miss. The input flags are left
// to the caller.
void ThrowingTutorialLogic::ResetStageTwo() {
    for (ThrowingMatchupData& matchup : _matchups) {
        if (Receiver* receiver = matchup.receiver()) receiver->Reset();
        if (Player* corner = matchup.cornerback()) corner->Reset();
    }
    if (ThrowingTutorialOverlayView* overlay = _overlay.Get()) overlay->DisableCurrentView();
    if (Quarterback* qb = _quarterback.Get()) {
        qb->Reset();
        PlaceCameraOn(qb->GetTransform());
    }
    // Both paths lose their handlers before they are stopped, so no late step or arrival can reach
    // the new try.
    for (const std::shared_ptr<ObjectTrajectory>* path : {&_snapTrajectory, &_ballTrajectory})
        if (*path) {
            (*path)->OnTrajectoryChanged.Clear();
            (*path)->OnDestinationReached.Clear();
            (*path)->StopTrajectoryMotion();
        }
    if (Engine::SceneObject* ball = _ball.Get()) {
        ball->GetTransform().SetParent(&GetTransform());
        ball->GetTransform().SetPosition(_defaultBallPosition);
        ball->GetTransform().SetRotation(Engine::Math::Identity());
    }
    _stage = Stage::Stage2;
    if (Player* center = _blocker.Get()) center->GiveBall(BallComponent());
    _ballSnapped = false;
    _releasePending = false;
    _passCaught = false;
    _intendedReceiverMatchup = nullptr;
    StopPlayRoutines();
    // A pause still waiting from the demonstration would otherwise stop everyone in the middle of
    // the player's try.
    Engine::CancelInvoke(*this, DelayedPauseCall);
    BuildRoutes(true);
}

// An early end does not pass through DelayedPlayerComplete, so the route lines are cleared here
// too.
void ThrowingTutorialLogic::OnDestroy() {
    for (ThrowingMatchupData& matchup : _matchups) matchup.ClearRouteLine();
    BaseTutorialLogic::OnDestroy();
}

} // namespace Zorvex::Project
