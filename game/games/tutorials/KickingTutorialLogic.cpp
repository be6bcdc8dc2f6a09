/*
 * Runs a two-stage kicking lesson through timed routines, per-frame checks and callbacks. Init
 * sets up the scene and starts KickingTutorial, which raises _readyToKick; OnUpdate then starts
 * the demonstration once the arrow is in the success range, and after the wipe _playerControls
 * lets a press do the same. Both kicks take one path: InitiateKick, the run-up watched in
 * OnUpdate, OnBallKicked, then OnBallTrajectoryApexReached, where _stageTwoTriggered decides
 * whether the result counts. ResetGamePlay has to run between two kicks, because it re-arms
 * _kicked and the OnKickingMotion handler.
 */
#include "game/games/tutorials/KickingTutorialLogic.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/Ball.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/kicking/KickFlight.h"
#include "game/games/tutorials/KickingTutorialOverlayView.h"

#include <glm/geometric.hpp>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

// The demonstration's wipe starts at the earliest 2.5 + 5 + 1 = 8.5 seconds into the lesson, later
// if the arrow is outside the success range when the first wait ends.
constexpr float FirstScreenSeconds = 2.5f;
// Counted from the start of the kick, so it has to cover the snap, the run-up and the flight; the
// reset that follows cuts off whatever is still moving.
constexpr float ForcedKickSeconds = 5.0f;
constexpr float PanelOutSeconds = 1.0f;
constexpr float TitleCardSeconds = 2.5f;
constexpr float ResultSeconds = 2.0f;

} // namespace

KickingTutorialLogic::KickingTutorialLogic() = default;
KickingTutorialLogic::~KickingTutorialLogic() = default;

KickingTutorialOverlayView* KickingTutorialLogic::Overlay() const { return _overlay.Get(); }
EndzoneIndicator* KickingTutorialLogic::Meter() const { return endzoneIndicator.Get(); }
// True for the kicked flight only; the snap runs on _snapTrajectory and does not count.
bool KickingTutorialLogic::IsBallInFlight() const { return _ballTrajectory && _ballTrajectory->IsInMotion(); }

void KickingTutorialLogic::Init(Field* field, const std::string& abbrev, const std::string& /*oppTeam*/) {
    // Only missing handlers are made, so calling Init again keeps the existing ones. They must
    // exist before the lesson starts, since later steps use them without a null check.
    for (auto* handler : {&_ballSpin, &_lesson, &_forcedKick, &_result, &_modal})
        if (!*handler) *handler = std::make_unique<Tandrel::RoutineHandler>(*this);
    // Read before the kicker is given the ball, so ResetGamePlay can put it back where the
    // template placed it.
    if (Engine::SceneObject* object = ball.Get()) _defaultBallPosition = object->GetTransform().Position();
    SetCurrentField(field);
    _overlay = PushOverlay<KickingTutorialOverlayView>(KickingTutorialOverlayView::TemplatePath);
    for (const Engine::Ref<Player>& ref : players)
        if (Player* player = ref.Get()) player->SetupCharacter(abbrev, true, false);

    if (!endzoneIndicator) {
        const Engine::TemplatePtr source = Template(EndZoneIndicatorTemplate);
        if (Engine::SceneObject* meter = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr)
            endzoneIndicator = meter->GetComponent<EndzoneIndicator>();
    }
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) {
        if (field) meter->PlaceOverTopEndzone(*field);
        meter->SetDistanceToGoalLine(METER_DISTANCE);
        meter->SetCrosswindEffect(METER_WIND);
        meter->arrowSpeed = METER_ARROW_SPEED;
        // The arrow swings from the start, behind the first instruction screen, but no kick can
        // follow until _readyToKick is set.
        meter->StartArrow();
    }

    if (Kicker* k = kicker.Get()) {
        k->OnKickingMotion.Add({this, &KickingTutorialLogic::OnBallKicked});
        Engine::SceneObject* object = ball.Get();
        k->GiveBall(object ? object->GetComponent<Ball>() : nullptr);
    }
    // Started last, so the overlay, the meter and the kick handler are in place when the routine
    // needs them.
    _lesson->SetRoutine(KickingTutorial());
}

// ---- every frame ----

bool KickingTutorialLogic::NewPress(glm::vec2& at) const {
    // Only the first touch counts, and only in the frame it begins, so a held finger does not kick
    // again. `at` is written only when the result is true.
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
        at = input.GetTouch(0).position;
        return true;
    }
    if (input.GetMouseButtonDown(0)) {
        at = input.MousePosition();
        return true;
    }
    return false;
}

void KickingTutorialLogic::OnUpdate() {
    Kicker* k = kicker.Get();
    if (k) SetCameraRelativeToObject(k->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);

    glm::vec2 at{0.0f};
    // A press on the HUD (pause, skip) is the HUD's.
    if (_playerControls && !_stageTwoTriggered && NewPress(at) && !PointIsOverUIButton(at)) {
        // Blocks further presses during this attempt and marks the kick as the player's, which
        // makes OnBallTrajectoryApexReached judge it. AfterRetryTransition clears it after a miss.
        _stageTwoTriggered = true;
        InitiateKick();
    }

    if (k && !_kicked) {
        const Engine::SceneObject* point = kickerKickPoint.Get();
        // The kicker counts as arrived before he stands exactly on the point: at a distance of 0.9
        // he kicks, at exactly 1.0 he runs on.
        if (point && glm::distance(k->GetTransform().Position(), point->GetTransform().Position()) < KICK_POINT_DISTANCE) {
            // Keeps the animation and the sound from starting again every frame while he stays
            // near the point. The ball does not fly yet; that waits for OnKickingMotion.
            _kicked = true;
            k->StopNavigation();
            k->SetAnimationState(Character::AnimState::Kick);
            PlaySound(Sounds::Ball::BallKicked);
        }
    }

    EndzoneIndicator* meter = endzoneIndicator.Get();
    // The arrow must still be moving, because a stopped one stays in the success range and would
    // restart the routine each frame.
    if (_readyToKick && meter && meter->IsArrowMoving() && meter->isArrowInSuccessRange())
        _forcedKick->SetRoutine(DelayedForceKickComplete());
}

// ---- the kick ----

void KickingTutorialLogic::InitiateKick() {
    if (Field* field = CurrentField()) field->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    // Freezes the aim: both the flight and the later verdict read the meter as it stands now, not
    // as it was when the foot met the ball.
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) meter->StopArrow();
    Engine::SceneObject* object = ball.Get();
    if (object && ballKickPoint) {
        _snapTrajectory = std::make_shared<ObjectTrajectory>(object, object->GetTransform().Position(),
                                                             ballKickPoint->GetTransform().Position(), SNAP_APEX_HEIGHT, SNAP_TIME);
        _snapTrajectory->StartTrajectoryMotion();
    }
    PlaySound(Sounds::Ball::BallKickSnap);
    if (Kicker* k = kicker.Get(); k && kickerKickPoint) {
        k->SetAnimationState(Character::AnimState::Run);
        // Only sends him off; OnUpdate watches the distance and turns the run into the kick.
        k->SetFixedDestination(kickerKickPoint->GetTransform().Position());
    }
}

void KickingTutorialLogic::OnBallKicked() {
    // One flight per kick: the handler takes itself off, and ResetGamePlay puts it back for the
    // next attempt.
    if (Kicker* k = kicker.Get()) k->OnKickingMotion.Remove({this, &KickingTutorialLogic::OnBallKicked});
    Engine::SceneObject* object = ball.Get();
    const EndzoneIndicator* meter = endzoneIndicator.Get();
    const Field* field = CurrentField();
    if (!object || !meter || !field) return;
    // The snap has to end first, or two trajectories would move the same ball. The flight starts
    // from wherever the ball is at that moment.
    if (_snapTrajectory) _snapTrajectory->StopTrajectoryMotion();
    const KickFlight flight = KickFlight::Toward(*field, *meter, object->GetTransform().Position());
    _ballTrajectory = flight.Trajectory(object);
    // Attached before the motion starts, so the apex cannot be missed.
    _ballTrajectory->OnApexReached.Add({this, &KickingTutorialLogic::OnBallTrajectoryApexReached});
    _ballTrajectory->StartTrajectoryMotion();
    _ballSpin->SetRoutine(KickFlight::Spin(object));
}

void KickingTutorialLogic::OnBallTrajectoryApexReached() {
    PlaySound(Sounds::General::WhistleEndOfPlay);
    const EndzoneIndicator* meter = endzoneIndicator.Get();
    Field* field = CurrentField();
    // The verdict comes from the stopped arrow at the top of the flight, not from where the ball
    // lands; a missing meter counts as a miss.
    if (meter && meter->isArrowInSuccessRange()) {
        if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerCalloutMessage("IT'S GOOD!", CalloutStates::Perfect);
        // In the demonstration this flag is still false, so the callout and the cheering are shown
        // but no result routine runs; KickingTutorial moves that stage on by time.
        if (_stageTwoTriggered) _result->SetRoutine(DelayedComplete(true));
        if (field) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
        if (Kicker* k = kicker.Get()) k->SetAnimationState(Character::AnimState::Celebrate);
    } else {
        if (field) field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Miss);
        if (_stageTwoTriggered) _result->SetRoutine(DelayedComplete(false));
    }
}

void KickingTutorialLogic::ResetGamePlay() {
    for (const Engine::Ref<Player>& ref : players)
        if (Player* player = ref.Get()) player->Reset();
    // Re-arms the distance check in OnUpdate. The players have to be back at their places by then,
    // or a kicker still near the point would kick at once.
    _kicked = false;
    // The spin is ended before the rotation is set back below; otherwise it would go on turning
    // the ball.
    _ballSpin->SetRoutine(nullptr);
    // A flight still on its way would carry the ball off again.
    for (const std::shared_ptr<ObjectTrajectory>* path : {&_snapTrajectory, &_ballTrajectory})
        if (*path) {
            (*path)->OnApexReached.Clear();
            (*path)->StopTrajectoryMotion();
        }
    if (Engine::SceneObject* object = ball.Get()) {
        object->GetTransform().SetPosition(_defaultBallPosition);
        object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (Kicker* k = kicker.Get()) {
        const Engine::Delegate<void()> kicked(this, &KickingTutorialLogic::OnBallKicked);
        // OnBallKicked has usually removed the handler already, but not if the kick never got that
        // far. Removing it first leaves exactly one, so a kick cannot launch two flights.
        k->OnKickingMotion.RemoveAll(kicked);
        k->OnKickingMotion.Add(kicked);
    }
}

// ---- the lesson ----

Engine::Routine KickingTutorialLogic::KickingTutorial() {
    if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    co_await Engine::WaitSeconds(FirstScreenSeconds);
    _readyToKick = true;
    // DelayedForceKickComplete clears the flag some seconds after the demonstration kick began,
    // and that releases this wait.
    co_await Engine::WaitWhile([this] { return _readyToKick; });
    if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->DisableCurrentView();
    co_await Engine::WaitSeconds(PanelOutSeconds);
    if (KickingTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &KickingTutorialLogic::ResetGamePlay},
                                         {this, &KickingTutorialLogic::AfterStageOneTransition});
}

void KickingTutorialLogic::AfterStageOneTransition() {
    if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->UpdateBanner("NOW YOU TRY", true);
    ShowTitleCard("LEARN TO KICK", "NOW YOU TRY");
    // The automatic kick does not come back with the moving arrow, because _readyToKick has been
    // false since the demonstration ended.
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) meter->StartArrow();
    _playerControls = true;
    _modal->SetRoutine(DelayedModalDestroy());
}

Engine::Routine KickingTutorialLogic::DelayedForceKickComplete() {
    // The arrow stops at once, so the next frame does not start a second kick.
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) meter->StopArrow();
    InitiateKick();
    co_await Engine::WaitSeconds(ForcedKickSeconds);
    _readyToKick = false;
}

Engine::Routine KickingTutorialLogic::DelayedModalDestroy() {
    co_await Engine::WaitSeconds(TitleCardSeconds);
    CloseTitleCard();
    // What to do now: the player's instruction.
    if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
}

Engine::Routine KickingTutorialLogic::DelayedComplete(bool complete) {
    if (complete) {
        co_await Engine::WaitSeconds(ResultSeconds);
        OnTutorialCompleted.Raise(false);
        co_return;
    }
    // A miss leaves _stageTwoTriggered set through the callout and the wipe, so presses are
    // ignored until AfterRetryTransition has run.
    OnInteractionFailed.Raise();
    if (KickingTutorialOverlayView* overlay = _overlay.Get()) overlay->TriggerCalloutMessage("TRY AGAIN!", CalloutStates::Bad);
    co_await Engine::WaitSeconds(ResultSeconds);
    if (KickingTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &KickingTutorialLogic::ResetGamePlay}, {this, &KickingTutorialLogic::AfterRetryTransition});
}

void KickingTutorialLogic::AfterRetryTransition() {
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) meter->StartArrow();
    // Presses count again only now, after ResetGamePlay has restored the scene under the same wipe
    // and the arrow is swinging.
    _stageTwoTriggered = false;
    _playerControls = true;
}

} // namespace Zorvex::Project
