/*
 * Runs one interception play from set-up to result. SetupPlay puts the logic on the play's yard
 * line; UpdateReadyState turns the snap flag into SnapBall, which works out the pass, sets the
 * players moving and starts ThrowBall. The flight then drives the rest by events: its apex opens
 * the player's press and the trail colours, its landing starts DelayedEndOfPlay, which records the
 * result and ends in FinishPlay. _ballState carries the outcome of the press to the landing, and
 * six routine handlers, made in LocalInitialize before use, hold the timed steps so that they can
 * be stopped together.
 */
#include "game/games/interception/InterceptionLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/field/Field.h"
#include "game/core/players/Receiver.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/FieldLine.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

constexpr Engine::Color BurstYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr Engine::Color BurstGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color BurstRed{1.0f, 0.0f, 0.0f, 1.0f};

void FaceFlat(Engine::Transform& t, const glm::vec3& point) {
    const glm::vec3 at = t.Position();
    if (glm::vec3(point.x - at.x, 0.0f, point.z - at.z) != glm::vec3(0.0f)) t.LookAt({point.x, at.y, point.z});
}

} // namespace

InterceptionLogic::InterceptionLogic() = default;
InterceptionLogic::~InterceptionLogic() = default;

CameraFollow* InterceptionLogic::followCam() const { return _followCam.Get(); }

bool InterceptionLogic::IsEndingPlay() const { return _delayedEndOfPlay && _delayedEndOfPlay->IsRunningRoutine(); }

// The floor keeps SnapBall's random range from turning inside out near the low yard lines. From
// yard 60 the limit is 55, as long as the minimum is lower.
float InterceptionLogic::MaxThrowDepth(float lineYard) { return std::max(MIN_THROW_DEPTH, lineYard - 5.0f); }

float InterceptionLogic::PeakHeight(float depth) {
    if (depth > 45.0f) return 10.0f;
    if (depth > 30.0f) return 8.5f;
    if (depth > 20.0f) return 7.0f;
    return 5.0f;
}

float InterceptionLogic::FlightTime(float distance, float receiverSpeed, float baseSpeed) {
    // The receiver's current speed counts first, then his base speed, then the fallback, so a zero
    // from a missing agent is not divided by. A distance of 30 at speed 10 takes 31.5 / (10 / 1.4)
    // = 4.41 seconds.
    const float speed = receiverSpeed > 0.0f ? receiverSpeed : (baseSpeed > 0.0f ? baseSpeed : FALLBACK_RECEIVER_SPEED);
    return (distance + 1.5f) / (speed / 1.4f);
}

float InterceptionLogic::ReceiverSpeedFor(float yardsThrown) {
    // Tested from the longest down, so the first bound passed decides: 40 yards gives 12.
    if (yardsThrown > 55.0f) return 13.5f;
    if (yardsThrown > 50.0f) return 13.0f;
    if (yardsThrown > 45.0f) return 12.5f;
    if (yardsThrown > 35.0f) return 12.0f;
    if (yardsThrown > 25.0f) return 11.5f;
    if (yardsThrown > 15.0f) return 10.0f;
    return 9.5f;
}

// ---- set-up ----

void InterceptionLogic::LocalInitialize() {
    // Made only where still empty, so a second initialisation keeps the handlers. They must exist
    // before a play, as the steps below start routines on them without a check.
    for (auto* handler : {&_throwBall, &_followBall, &_trackInput, &_ballColorControls, &_interceptionAnimation, &_delayedEndOfPlay})
        if (!*handler) *handler = std::make_unique<Tandrel::RoutineHandler>(*this);
    _formationHandler.Initialize(*this, field());
    SetupFollowCamera(false);
}

void InterceptionLogic::SetupFollowCamera(bool andEnable) {
    if (!_followCam) {
        Engine::Camera* camera = MainCamera();
        _followCam = camera ? camera->GetSceneObject().GetComponent<CameraFollow>() : nullptr;
    }
    CameraFollow* follow = _followCam.Get();
    if (!follow) return;
    follow->ResetValues();
    if (Quarterback* qb = _quarterBack.Get()) _lookTarget = &qb->GetTransform();
    Engine::Transform* snap = _camSnapPoint.Get();
    follow->SetTarget(snap);
    if (Quarterback* qb = _quarterBack.Get()) follow->SetLookTarget(&qb->GetTransform(), glm::vec3(0.0f));
    if (const Cornerback* corner = _cornerBack.Get()) follow->SetSpeed(corner->currentSpeed() * CAMERA_SPEED_FACTOR);
    follow->SetOffset((snap ? snap->LocalPosition() : glm::vec3(0.0f)) + CAMERA_STARTING_OFFSET);
    follow->SetEnabled(andEnable);
}

std::shared_ptr<InterceptionPlay> InterceptionLogic::SetupPlay() {
    std::shared_ptr<InterceptionPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (!play) return nullptr;
    // A play set up before the last one's end has run its 2 s: that end's reset happens now.
    if (IsEndingPlay()) FinishPlay();

    Field* stadium = field();
    const float depth = stadium ? stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation())) : 0.0f;
    if (stadium) {
        const glm::vec3 middle = stadium->fullFieldMiddle();
        // The play hangs on this position: SnapBall later reads the line of scrimmage back from
        // the object's z.
        GetTransform().SetPosition({middle.x, middle.y, depth});
    }
    // If the player never presses, this value lasts to the end of the play, where it is handled
    // like a failed press.
    _ballState = BallState::Default;
    if (_hadPlay) ResetInitialState();
    if (Engine::SceneObject* ballObject = this->ballObject()) ballObject->GetTransform().SetLocalScale(glm::vec3(1.0f));
    _hadPlay = true;
    SetCurrentPlay(play);

    // The intro camera flies to the pose the follow camera will take; without a fly-through end
    // point, the snap point and the quarterback give the pose instead.
    if (state() == GameState::Intro) {
        const Engine::Transform* snap = _camSnapPoint.Get();
        glm::vec3 position = (snap ? snap->LocalPosition() : glm::vec3(0.0f)) + CAMERA_STARTING_OFFSET;
        const glm::vec3 qb = _quarterBack ? _quarterBack->GetTransform().Position() : GetTransform().Position();
        glm::quat rotation = Engine::Math::LookRotation(qb - position);
        CameraFollow* follow = _followCam.Get();
        auto* flythrough = follow ? follow->GetSceneObject().GetComponent<CameraIntroFlythrough>() : nullptr;
        if (Engine::Transform* end = flythrough ? flythrough->EndPoint() : nullptr) {
            // Where the follow camera will put itself once the intro is over.
            follow->SimlateUpdate(*end);
            position = end->Position();
            rotation = end->Rotation();
        }
        if (!StartCameraIntro(position, rotation)) StartPlay();
    }
    // Tested afresh rather than as an else, so a state changed by StartPlay above counts.
    if (state() != GameState::Intro && _followCam) SetupFollowCamera(true);

    if (stadium) {
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, depth}, {right.x, right.y, depth});
    }
    // Follows the move to the line and any FinishPlay, whose reset frees the positions this
    // records.
    _formationHandler.SetupFormation(InterceptionFormationHandler::DefensiveFormation::Centre);
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    if (Cornerback* corner = _cornerBack.Get()) corner->HasControlOfBall = false;
    return play;
}

void InterceptionLogic::GameIntroFinished() {
    ChallengeLogicBase::GameIntroFinished();
    if (CameraFollow* follow = _followCam.Get()) follow->SetEnabled(true);
}

void InterceptionLogic::DisableCameraObjectRelativeMovement() {
    if (CameraFollow* follow = _followCam.Get()) follow->SetEnabled(false);
}

// ---- the snap and the throw ----

void InterceptionLogic::UpdateReadyState() {
    if (!isGameplayInProgress() && _ballWasSnapped) {
        // Set before SnapBall so that the routines it leads to, which loop while play is in
        // progress, find it true.
        SetIsGameplayInProgress(true);
        SnapBall();
        SetState(GameState::InProgress);
        OnSnapPressed.Raise();
    }
    // Cleared on each pass, so a tap that could not start a play is not kept for later.
    _ballWasSnapped = false;
}

void InterceptionLogic::UpdateInProgressState() {}

void InterceptionLogic::SnapBall() {
    Field* stadium = field();
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Excited);
    const float z = GetTransform().Position().z;
    const float lineYard = stadium ? stadium->InnerWorldToFieldLongitudePosition(z) : 50.0f;
    Quarterback* qb = _quarterBack.Get();
    if (qb) qb->GiveBall(ball());
    PlaySfx(Sounds::Ball::BallHut);
    PlaySfx(Sounds::Ball::BallSnap);

    Engine::Random& random = Engine::Random::Stream(RandomStream);
    const float depth = random.Range(MIN_THROW_DEPTH, MaxThrowDepth(lineYard));
    const float left = stadium ? stadium->fullFieldTopLeft().x : -35.0f;
    const float right = stadium ? stadium->fullFieldBottomRight().x : 35.0f;
    // Ordered first, because the left edge need not have the smaller x.
    const float x = random.Range(std::min(left, right), std::max(left, right));
    // The height is the arc's peak, so this point shapes the flight and is not where the pass
    // comes down; that is asked from the trajectory below and passed to the players. The flight
    // time is measured to this point as well.
    _throwLocation = {x, PeakHeight(depth), std::clamp(depth + z, MIN_APEX_Z, MAX_APEX_Z)};

    // The receiver's speed as it stands before this play's speeds are set below.
    const Receiver* receiver = _receiver.Get();
    const Engine::NavAgent* agent = receiver ? receiver->Agent() : nullptr;
    const glm::vec3 from = qb ? qb->GetTransform().Position() : GetTransform().Position();
    const float time = FlightTime(glm::distance(from, _throwLocation), agent ? agent->Speed() : 0.0f,
                                  receiver ? receiver->baseSpeed() : 0.0f);

    Engine::SceneObject* ballObject = this->ballObject();
    const glm::vec3 start = ballObject ? ballObject->GetTransform().Position() : from;
    _ballTrajectory = std::make_shared<ObjectTrajectory>(ballObject, start, _throwLocation, time, MIN_LANDING_X, MAX_LANDING_X,
                                                         true, MAX_LANDING_Z);
    const glm::vec3 landing = _ballTrajectory->FinalLocation();
    _formationHandler.BeginPlayMotion(landing);

    // Yard lines fall as z grows, hence start minus landing here but landing minus start in the
    // fallback. From yard 60 to 22 is 38 thrown: the receiver gets 12 and the cornerback 12.5,
    // half a unit faster.
    const float thrown = stadium ? stadium->InnerWorldToFieldLongitudePosition(start.z) - stadium->InnerWorldToFieldLongitudePosition(landing.z)
                                 : landing.z - start.z;
    const float receiverSpeed = ReceiverSpeedFor(thrown);
    if (Receiver* r = _receiver.Get()) r->SetBaseSpeed(receiverSpeed);
    if (Cornerback* corner = _cornerBack.Get()) corner->SetBaseSpeed(receiverSpeed + 0.5f);
    _totalTime = time;
    _throwBall->SetRoutine(ThrowBall());
}

Engine::Routine InterceptionLogic::ThrowBall() {
    co_await Engine::WaitSeconds(THROW_WINDUP);
    Engine::SceneObject* ballObject = this->ballObject();
    Ball* flying = ball();
    const glm::vec3 landing = _ballTrajectory ? _ballTrajectory->FinalLocation() : glm::vec3(0.0f);
    if (ballObject) ballObject->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (flying) flying->SetTrajectory(_ballTrajectory);
    if (Quarterback* qb = _quarterBack.Get()) FaceFlat(qb->GetTransform(), landing);

    co_await Engine::WaitSeconds(THROW_RELEASE);
    if (Quarterback* qb = _quarterBack.Get()) qb->SetAnimationState(Character::AnimState::Throw);
    if (ballObject) {
        // Out of the quarterback's hand: the flight alone moves it.
        ballObject->GetTransform().SetParent(&GetTransform());
        ballObject->GetTransform().SetLocalScale(glm::vec3(BALL_FLIGHT_SCALE));
    }
    // The colour of the trail is the game: it must read from beside the cornerback.
    if (flying) flying->SetTrailWidthScale(TRAIL_WIDTH_SCALE);
    if (_ballTrajectory) {
        // Attached before StartMotion, so neither event can pass unheard; Reset detaches them.
        _ballTrajectory->OnDestinationReached.Add({this, &InterceptionLogic::OnDestinationReached});
        _ballTrajectory->OnApexReached.Add({this, &InterceptionLogic::OnApexReached});
    }
    if (flying) flying->StartMotion();
    if (ballObject) {
        Engine::Transform& t = ballObject->GetTransform();
        // Skipped when the landing is straight below, where there is no heading to take. The
        // quarter turn comes after it, about the ball's own up axis, and would be lost if done
        // first.
        if (glm::vec3(landing.x - t.Position().x, 0.0f, landing.z - t.Position().z) != glm::vec3(0.0f)) t.LookAt(landing);
        t.Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);
    }

    co_await Engine::WaitSeconds(FOLLOW_DELAY);
    _followBall->SetRoutine(FollowBall());
    // Red from the start, so a press before the yellow window fails.
    if (Ball* b = ball()) b->ToggleParticleTrail(TrailColor::Red);
    if (ballObject) _lookTarget = &ballObject->GetTransform();
}

Engine::Routine InterceptionLogic::FollowBall() {
    CameraFollow* follow = _followCam.Get();
    if (!follow) {
        co_await Engine::NextFrame();
        co_return;
    }
    if (Engine::SceneObject* ballObject = this->ballObject()) follow->SetLookTarget(&ballObject->GetTransform(), glm::vec3(0.0f));
    float timer = 0.0f;
    while (isGameplayInProgress()) {
        if (CameraFollow* camera = _followCam.Get()) {
            const glm::vec3 offset = camera->CurrentOffset();
            // Each frame aims 0.1 further out in x and 0.1 lower in z, within the limits, and the
            // growing timer decides how much of that is taken: at x = 5 and 0.5 s the offset moves
            // to 5.05. The first frame moves nothing.
            const glm::vec3 toward{std::clamp(offset.x + 0.1f, 2.5f, 18.0f), offset.y, std::clamp(offset.z - 0.1f, -15.0f, 18.0f)};
            camera->SetOffset(Engine::Math::Lerp(offset, toward, timer));
        }
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
}

// ---- the top of the arc and the player's press ----

void InterceptionLogic::OnApexReached() {
    _trackInput->SetRoutine(TrackInput());
    if (Cornerback* corner = _cornerBack.Get(); corner && _ballTrajectory) {
        const glm::vec3 landing = _ballTrajectory->FinalLocation();
        // Replaces the shadowing of the receiver. Throws run towards greater z, so 2 less puts him
        // just on the quarterback's side of the landing point.
        corner->SetFixedDestination({landing.x, landing.y, landing.z - 2.0f});
        // Emptied so that a handler from an earlier play is not called as well.
        corner->OnDestinationReached.Clear();
        corner->OnDestinationReached.Add({this, &InterceptionLogic::CornerbackArrived});
    }
    _ballColorControls->SetRoutine(BallColorControls());
}

void InterceptionLogic::CornerbackArrived() {
    Cornerback* corner = _cornerBack.Get();
    if (!corner) return;
    if (const Quarterback* qb = _quarterBack.Get()) FaceFlat(corner->GetTransform(), qb->GetTransform().Position());
    // Only a press already made starts the tackle; HasControlOfBall, cleared in SetupPlay, bars it
    // if he already has the ball.
    if (_interceptionAttempted && !corner->HasControlOfBall) _interceptionAnimation->SetRoutine(PlayInterceptionAnimation());
}

Engine::Routine InterceptionLogic::BallColorControls() {
    // An eighth of the flight. With a total of 4 s, w is 0.5: yellow comes 0.5 s after the apex
    // and lasts 0.3 s, green follows for 0.25 s, then red returns 1.05 s after the apex. Longer
    // flights therefore give longer windows.
    const float w = _totalTime * 0.5f * 0.25f;
    // After the player's press the ball has burst: its trail stays off.
    const auto show = [this](TrailColor color) {
        if (Ball* b = ball(); b && !_interceptionAttempted) b->ToggleParticleTrail(color);
    };
    co_await Engine::WaitSeconds(w);
    show(TrailColor::Yellow);
    co_await Engine::WaitSeconds(w - w / 2.5f);
    show(TrailColor::Green);
    co_await Engine::WaitSeconds(w - w * 0.5f);
    show(TrailColor::Red);
}

Engine::Routine InterceptionLogic::TrackInput() {
    // Ends with the first press that counts, so a play has one try. A finger already down at the
    // apex uses it at once, before yellow shows.
    while (isGameplayInProgress()) {
        const Engine::Input& input = Engine::Input::Current();
        // A press counts however it is held: a finger down, resting or moving, or the mouse held.
        bool pressed = input.GetMouseButton(0) || input.GetMouseButtonDown(0);
        if (!pressed && input.TouchCount() > 0) {
            const Engine::TouchPhase phase = input.GetTouch(0).phase;
            pressed = phase == Engine::TouchPhase::Began || phase == Engine::TouchPhase::Stationary ||
                      phase == Engine::TouchPhase::Moved;
        }
        // A press on the HUD (the pause button) is not the player's one try.
        if (pressed && !PointIsOverUIButton(PointerPosition())) {
            DecideByTrail();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void InterceptionLogic::DecideByTrail() {
    // Set before the burst, because BallColorControls checks it and would otherwise paint the next
    // colour over it.
    _interceptionAttempted = true;
    Ball* b = ball();
    // Read before the burst replaces the trail. No ball reads as Default, which fails without a
    // burst.
    const TrailColor trail = b ? b->CurrentTrailColor() : TrailColor::Default;
    const Engine::Color* burst = nullptr;
    switch (trail) {
    case TrailColor::Yellow:
        _ballState = BallState::Swat;
        burst = &BurstYellow;
        break;
    case TrailColor::Green:
        _ballState = BallState::Interception;
        burst = &BurstGreen;
        break;
    case TrailColor::Red:
        _ballState = BallState::NoGood;
        burst = &BurstRed;
        break;
    default: _ballState = BallState::NoGood; break;
    }
    if (b && burst) {
        b->ToggleBurstColors(*burst);
        b->ToggleParticleTrail(TrailColor::Burst);
    }
}

Engine::Routine InterceptionLogic::PlayInterceptionAnimation() {
    // Has no end of its own: StopOwnRoutines stops it when the play is finished or reset. The
    // distance is tested each frame because the ball may still be in the air when he arrives.
    for (;;) {
        Cornerback* corner = _cornerBack.Get();
        const Engine::SceneObject* ballObject = this->ballObject();
        if (corner && ballObject && _interceptionAttempted &&
            glm::distance(corner->GetTransform().Position(), ballObject->GetTransform().Position()) < TACKLE_REACH) {
            corner->StopNavigation();
            corner->SetAnimationState(Character::AnimState::Tackle);
        }
        co_await Engine::NextFrame();
    }
}

// ---- the landing and the end of the play ----

void InterceptionLogic::OnDestinationReached(Engine::SceneObject* /*ballObject*/) {
    if (Ball* b = ball()) {
        b->DeactivateParticleTrails();
        b->StopMotion();
    }
    if (Engine::SceneObject* ballObject = this->ballObject()) ballObject->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (Ball* b = ball()) b->SetTrailWidthScale(1.0f);
    _delayedEndOfPlay->SetRoutine(DelayedEndOfPlay());
}

Engine::Routine InterceptionLogic::DelayedEndOfPlay() {
    // Ends the loops of FollowBall and TrackInput, so a press after the landing cannot change the
    // result.
    SetIsGameplayInProgress(false);
    SetState(GameState::Idle);
    PlaySfx(Sounds::General::WhistleEndOfPlay);
    const Field* stadium = field();
    const float startZ = _ballTrajectory ? _ballTrajectory->InitialLocation().z : 0.0f;
    const float landingZ = _ballTrajectory ? _ballTrajectory->FinalLocation().z : 0.0f;
    const float distance = stadium ? stadium->InnerWorldToFieldLongitudePosition(startZ) - stadium->InnerWorldToFieldLongitudePosition(landingZ)
                                   : landingZ - startZ;
    Cornerback* corner = _cornerBack.Get();
    CameraFollow* follow = _followCam.Get();
    switch (_ballState) {
    case BallState::Interception:
        if (corner) {
            corner->StopNavigation();
            if (const Quarterback* qb = _quarterBack.Get()) FaceFlat(corner->GetTransform(), qb->GetTransform().Position());
        }
        if (follow) {
            follow->SetTarget(nullptr);
            follow->SetRotateAroundTarget(corner ? &corner->GetTransform() : nullptr);
        }
        if (corner) {
            corner->GiveBall(ball());
            corner->SetAnimationState(Character::AnimState::Celebrate);
        }
        break;
    case BallState::Swat:
        if (follow && corner) follow->SetLookTarget(&corner->GetTransform(), glm::vec3(0.0f));
        if (Ball* b = ball()) b->StopMotion();
        if (corner) {
            corner->StopNavigation();
            corner->SetAnimationState(Character::AnimState::Tackle);
        }
        break;
    // Covers NoGood and the Default left by a play without a press: the catch stands.
    default:
        if (Receiver* r = _receiver.Get()) r->GiveBall(ball());
        break;
    }
    const bool success = _ballState == BallState::Interception || _ballState == BallState::Swat;
    // Reported before the wait, so the result is not lost when SetupPlay cuts the wait short. The
    // distance is truncated: 38.7 is passed as 38.
    if (const std::shared_ptr<InterceptionPlay>& play = currentPlay())
        play->RegisterInterceptionPlayResult(static_cast<int>(distance), success, _ballState);

    co_await Engine::WaitSeconds(END_OF_PLAY_DELAY);
    // Must stay last: FinishPlay clears the handler running this very routine, so code after it
    // could not count on being reached.
    FinishPlay();
}

void InterceptionLogic::FinishPlay() {
    _formationHandler.Reset();
    for (const Engine::Ref<Player>& ref : Players())
        if (Player* p = ref.Get()) p->StopNavigation();
    // Left set, it would keep the next play's trail colours from showing and start the tackle
    // without a press.
    _interceptionAttempted = false;
    StopOwnRoutines();
}

// Only this logic's own routines: whatever else runs on its object (the camera's shake and pan,
// a routine another object started here) is left be.
void InterceptionLogic::StopOwnRoutines() {
    for (auto* handler : {&_throwBall, &_followBall, &_trackInput, &_ballColorControls, &_interceptionAnimation, &_delayedEndOfPlay})
        if (*handler) (*handler)->SetRoutine(nullptr);
}

void InterceptionLogic::Reset() {
    // The flight is stopped and its events detached before the base reset, so neither apex nor
    // landing can start routines again.
    if (Ball* b = ball(); b && b->Trajectory()) {
        b->StopMotion();
        b->Trajectory()->OnDestinationReached.Remove({this, &InterceptionLogic::OnDestinationReached});
        b->Trajectory()->OnApexReached.Remove({this, &InterceptionLogic::OnApexReached});
    }
    ChallengeLogicBase::Reset();
    StopOwnRoutines();
}

// The line of scrimmage goes with the object; SetupPlay draws it anew after making the object
// active.
void InterceptionLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
