/*
 * Runs one game of giant knockdown from the countdown to the first giant that gets through. The
 * timer's OnGo starts CustomUpdate, which each frame counts down to the next giant and moves the
 * indicator and red line toward the nearest one. KickBall aims the single ball trajectory at the
 * lane under the arrow; a knocked-down giant ends the flight as a hit, and a flight that runs its
 * full course counts as a miss. Both lead through ResetBall, which allows the next kick. Spawning,
 * aiming and removal share three lane lists, newest giant first.
 */
#include "game/weekly/giantknockdown/GiantKnockdownLogic.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/games/kicking/KickFlight.h"
#include "game/powers/PowerPools.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/weekly/giantknockdown/GiantKnockdownBall.h"
#include "game/weekly/giantknockdown/GiantKnockdownBurst.h"
#include "game/weekly/giantknockdown/GiantKnockdownButton.h"
#include "game/weekly/giantknockdown/GiantKnockdownIndicator.h"
#include "game/weekly/giantknockdown/GiantKnockdownOverlay.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayer.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"
#include "game/weekly/timed/TimedGame.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Zorvex::Project {

namespace {
using Paths = AssetPaths::Game::GiantKnockdown;
using Sounds = AssetPaths::Audio::Games::Ball;
// Shared empty list, so that Lane can return a reference for a section that has no list of its
// own.
const std::vector<Engine::Ref<GiantKnockdownPlayerController>> NoLane;

// Does nothing without a game controller or audio manager, so a kick goes on without its sound.
void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}
} // namespace

GiantKnockdownLogic::GiantKnockdownLogic() = default;
GiantKnockdownLogic::~GiantKnockdownLogic() = default;

// Shortens the wait as the count grows: 0 gives about 4.25 s, 10 about 2.64 s and 50 about 1.29 s.
// The added 0.5 is a floor the wait stays above, and a count of 0 or more keeps the divisor above
// zero.
float GiantKnockdownLogic::SpawnInterval(int knockedDown) {
    return 1.0f / (static_cast<float>(knockedDown) / 50.0f + 0.2667f) + 0.5f;
}

Kicker* GiantKnockdownLogic::GetKicker() const { return _kicker.Get(); }
GiantKnockdownIndicator* GiantKnockdownLogic::Indicator() const { return _giantKnockdownIndicator.Get(); }
GiantKnockdownBall* GiantKnockdownLogic::KickBallComponent() const { return _giantKnockdownBall.Get(); }
Engine::SceneObject* GiantKnockdownLogic::Ball() const { return ballObject(); }
Tandrel::PoolManager* GiantKnockdownLogic::GiantPool() const { return _giantPool.Get(); }
Tandrel::PoolManager* GiantKnockdownLogic::BurstPool() const { return _burstPool.Get(); }
Engine::LineRenderer* GiantKnockdownLogic::RedLine() const { return _redLine.Get(); }
bool GiantKnockdownLogic::IsKickInFlight() const { return _ballTrajectory && _ballTrajectory->IsInMotion(); }

// Null for 0, MAX and other values without a lane, so a caller that has not checked its section
// must test the result.
std::vector<Engine::Ref<GiantKnockdownPlayerController>>* GiantKnockdownLogic::LaneList(FieldSection section) {
    switch (section) {
    case FieldSection::LeftField: return &_leftLaneGiants;
    case FieldSection::MiddleField: return &_middleLaneGiants;
    case FieldSection::RightField: return &_rightLaneGiants;
    default: return nullptr;
    }
}

const std::vector<Engine::Ref<GiantKnockdownPlayerController>>& GiantKnockdownLogic::Lane(FieldSection section) const {
    // The cast only lets the const getter share the switch above; the list is read and not
    // changed.
    const auto* lane = const_cast<GiantKnockdownLogic*>(this)->LaneList(section);
    return lane ? *lane : NoLane;
}

// Finds the lane's guard, which SpawnGiant sets and CustomUpdate runs down; null where there is no
// lane.
float* GiantKnockdownLogic::LaneGuardOf(FieldSection section) {
    switch (section) {
    case FieldSection::LeftField: return &_leftFieldInternalSpawnTimer;
    case FieldSection::MiddleField: return &_middleFieldInternalSpawnTimer;
    case FieldSection::RightField: return &_rightFieldInternalSpawnTimer;
    default: return nullptr;
    }
}

float GiantKnockdownLogic::LaneGuard(FieldSection section) const {
    const float* guard = const_cast<GiantKnockdownLogic*>(this)->LaneGuardOf(section);
    return guard ? *guard : 0.0f;
}

float GiantKnockdownLogic::LaneX(FieldSection section) {
    switch (section) {
    case FieldSection::LeftField: return -GIANT_X_OFFSET;
    case FieldSection::RightField: return GIANT_X_OFFSET;
    default: return 0.0f;
    }
}

// ---- set-up ----

void GiantKnockdownLogic::LocalInitialize() {
    // An indicator that is already set is kept; otherwise one is made under this object.
    if (!_giantKnockdownIndicator) {
        if (const auto source = Engine::Resources::Load<Engine::Template>(Paths::GiantKnockdownIndicator))
            if (Engine::SceneObject* indicator = GetScene().Instantiate(source, &GetTransform()))
                _giantKnockdownIndicator = indicator->GetComponent<GiantKnockdownIndicator>();
    }
    if (Kicker* kicker = _kicker.Get()) {
        // Taken off before it is added, so a second initialisation leaves one handler and a kick
        // motion does not call KickerKicked twice.
        kicker->OnKickingMotion.RemoveAll({this, &GiantKnockdownLogic::KickerKicked});
        kicker->OnKickingMotion.Add({this, &GiantKnockdownLogic::KickerKicked});
    }
    GameMode::SetBallCarrier(_kicker.Get());
    if (!_ballRotation) _ballRotation = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_customUpdate) _customUpdate = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_timer) {
        // Made once together with its handler, so that OnGo starts the game once however often
        // this runs.
        _timer = std::make_unique<TimedGame>(*this);
        _timer->OnGo.Add({this, &GiantKnockdownLogic::StartGame});
    }
    SetupPools();
    if (Engine::SceneObject* ball = ballObject()) {
        _giantKnockdownBall = ball->GetComponent<GiantKnockdownBall>();
        // The zero points only fill the path until KickBall gives it real ones through Reaim.
        _ballTrajectory = std::make_unique<ObjectTrajectory>(ball, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), KICK_TIME);
        // Reaching the end of the path means that no giant was hit on the way, because a hit stops
        // the flight in ResetBall.
        _ballTrajectory->OnDestinationReached.Add({this, &GiantKnockdownLogic::ResetMissedBall});
    }
    for (auto* lane : {&_leftLaneGiants, &_middleLaneGiants, &_rightLaneGiants}) lane->reserve(GIANT_POOL_AMOUNT);
}

void GiantKnockdownLogic::SetupPools() {
    Engine::Transform* self = &GetTransform();
    _giantPool = PowerPools::Make(GetScene(), self, "GiantKnockdown Pool", Paths::Giant, GIANT_POOL_AMOUNT, "GiantKnockdownLogic");
    _burstPool = PowerPools::Make(GetScene(), self, "GiantKnockdownBurst Pool", Paths::GiantKnockdownBurst, BURST_POOL_AMOUNT,
                                  "GiantKnockdownLogic");
    // Each pooled giant is wired once for all its walks.
    if (Tandrel::PoolManager* pool = _giantPool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects())
            if (auto* giant = copy ? copy->GetComponent<GiantKnockdownPlayerController>() : nullptr) {
                // The handler finds the lane through the giant's Section, so one subscription
                // serves whichever lane a later walk uses.
                giant->OnGiantKnockedDown.Add({this, &GiantKnockdownLogic::GiantKnockedDown});
                giant->OnGiantDestinationReached.Add({this, &GiantKnockdownLogic::OnGiantDestinationReached});
            }
}

std::shared_ptr<KickingPlay> GiantKnockdownLogic::SetupPlay() {
    Engine::SceneObject* ball = ballObject();
    // A kick still in flight (the help modal can set a play up mid-game) keeps its place to come back to.
    if (ball && !IsKickInFlight()) _ballStartPoint = ball->GetTransform().Position();
    // Read before SetCurrentPlay below, after which the new play would be found even on the first
    // set-up.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<KickingPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (_ballRotation) _ballRotation->SetRoutine(nullptr);
    GetTransform().SetPosition(glm::vec3(0.0f));

    if (Kicker* kicker = _kicker.Get()) {
        // During Outro the camera is left alone; in other states, or with a drive, it goes
        // straight to the kicker. Only an Intro without a drive tries the camera intro.
        if (state() != GameState::Intro || drive()) {
            if (state() != GameState::Outro) PlaceCamera();
        } else if (!StartCameraIntro(kicker->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                     DEFAULT_CAMERA_ROTATION)) {
            // With no camera intro to wait for, the play starts here at once.
            PlaceCamera();
            StartPlay();
        }
    }
    if (GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get()) indicator->GetTransform().SetPosition(glm::vec3(0.0f));
    // The first set-up has no earlier play to put back, so it skips this.
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Idle);
    SetIsGameplayInProgress(false);
    return play;
}

void GiantKnockdownLogic::PlaceCamera() {
    if (const Kicker* kicker = _kicker.Get())
        SetCameraRelativeToObject(kicker->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
}

void GiantKnockdownLogic::StartPlay() {
    ChallengeLogicBase::StartPlay();
    OnBallSnapped.Raise();
    Engine::SceneObject* ball = ballObject();
    if (Kicker* kicker = _kicker.Get()) kicker->GiveBall(ball ? static_cast<Engine::Component*>(this->ball()) : nullptr);
    _canKickBall = true;
    // Read again once the ball has been given to the kicker, since ResetBall returns the ball to
    // this point.
    if (ball) _ballStartPoint = ball->GetTransform().Position();
}

// Hands the overlay to the timer, whose OnGo leads to StartGame; before LocalInitialize there is
// no timer and nothing happens.
void GiantKnockdownLogic::StartCountdown() {
    if (_timer) _timer->StartCountdown(OverlayView.Get());
}

void GiantKnockdownLogic::StartGame() {
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
    // Cleared before CustomUpdate is set, because its loop ends as soon as it finds this true.
    _gameOver = false;
    if (_customUpdate) _customUpdate->SetRoutine(CustomUpdate());
    if (GiantKnockdownOverlay* hud = OverlayView.Get())
        if (GiantKnockdownButton* button = hud->OverlayGiantKnockdownButton()) button->EnableButton(true);
    if (GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get()) indicator->StartMovement();
}

// ---- per frame ----

void GiantKnockdownLogic::UpdateReadyState() {
    const Engine::Input& input = Engine::Input::Current();
    bool began = input.GetMouseButtonDown(0);
    glm::vec2 at = input.MousePosition();
    // Touches are searched only without a mouse press, and the first one that began gives the
    // point tested below.
    for (int i = 0; !began && i < input.TouchCount(); ++i)
        if (input.GetTouch(i).phase == Engine::TouchPhase::Began) {
            began = true;
            at = input.GetTouch(i).position;
        }
    // A press on a button belongs to the overlay and must not start the snap as well.
    if (!began || PointIsOverUIButton(at)) return;
    SetIsGameplayInProgress(true);
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetState(GameState::InProgress);
    // The arrow stands still from the snap on; ResetBall sets it swinging again once the kick is
    // over.
    if (GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get()) indicator->Pause();
    Engine::SceneObject* ball = ballObject();
    const Engine::SceneObject* kickPoint = _ballKickPoint.Get();
    if (ball && kickPoint) {
        // A half-second hop from where the ball lies to the kick point, on a path of its own so
        // that its end is not counted as a missed kick.
        _snapTrajectory = std::make_shared<ObjectTrajectory>(ball, ball->GetTransform().Position(), kickPoint->GetTransform().Position(),
                                                             SNAP_APEX_HEIGHT, SNAP_TIME);
        _snapTrajectory->StartTrajectoryMotion();
    }
    PlaySound(Sounds::BallKickSnap);
}

void GiantKnockdownLogic::UpdateInProgressState() {
    Kicker* kicker = _kicker.Get();
    const Engine::SceneObject* kickPoint = _kickerKickPoint.Get();
    if (!kicker || !kickPoint) return;
    // Waits until the kicker is less than one unit from his kick point, with height counted in the
    // distance.
    if (glm::distance(kicker->GetTransform().Position(), kickPoint->GetTransform().Position()) >= KICK_POINT_REACH) return;
    // Leaving InProgress makes this a single kick: the next frame would otherwise find him still
    // in reach and start the motion again.
    SetState(GameState::Idle);
    kicker->StopNavigation();
    kicker->SetAnimationState(Character::AnimState::Kick);
    PlaySound(Sounds::BallKicked);
}

Engine::Routine GiantKnockdownLogic::CustomUpdate() {
    // The first giant comes 4 s after the loop starts; later waits come from SpawnInterval.
    float spawnCountdown = GIANT_SPAWN_TIME;
    while (!_gameOver) {
        // Placed before the indicator moves, so the line follows it one frame behind.
        SetupLineOfScrimmage();
        const float dt = Engine::Time::DeltaTime();
        spawnCountdown -= dt;
        if (spawnCountdown <= 0.0f) {
            // The new wait starts whole, without the time by which the old one was overrun, and is
            // set even when the pool has no giant to give.
            spawnCountdown = SpawnInterval(_numberOfGiantsKnockedDown);
            SpawnGiant();
        }
        // A guard may dip below zero for one frame before it is set back to 0; SpawnGiant takes
        // both as open.
        for (float* guard : {&_leftFieldInternalSpawnTimer, &_middleFieldInternalSpawnTimer, &_rightFieldInternalSpawnTimer})
            *guard = *guard > 0.0f ? *guard - dt : 0.0f;
        if (GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get()) {
            Engine::Transform& moving = indicator->GetTransform();
            const glm::vec3 target{0.0f, 0.0f, GetClosestGiantsZPosition() - GIANTINDICATOR_GIANT_Z_OFFSET};
            // Covers a share of the remaining way each frame: a fifth at 0.02 s, and from 0.1 s up
            // the whole of it, where min keeps a slow frame from overshooting. With the nearest
            // giant at z 60 the goal is z 45.
            moving.SetPosition(moving.Position() + (target - moving.Position()) * std::min(1.0f, GIANTINDICATOR_MOVE_BACK_SPEED * dt));
        }
        co_await Engine::NextFrame();
    }
    _customUpdate->SetRoutine(nullptr);
}

// Compares the giants of all three lanes by their full distance from the kicker, not by z alone.
// With no giants the answer is the spawn distance, 80, so the indicator drifts back toward z 65.
float GiantKnockdownLogic::GetClosestGiantsZPosition() const {
    const Kicker* kicker = _kicker.Get();
    const glm::vec3 from = kicker ? kicker->GetTransform().Position() : glm::vec3(0.0f);
    const GiantKnockdownPlayerController* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto* lane : {&_leftLaneGiants, &_middleLaneGiants, &_rightLaneGiants})
        for (size_t i = lane->size(); i-- > 0;)
            if (const GiantKnockdownPlayerController* giant = (*lane)[i].Get()) {
                const float distance = glm::distance(from, giant->GetTransform().Position());
                if (distance < best) {
                    best = distance;
                    closest = giant;
                }
            }
    return closest ? closest->GetTransform().Position().z : GIANT_Z_OFFSET;
}

// ---- the red line in front of the nearest giant ----

void GiantKnockdownLogic::SetupLineOfScrimmage() {
    const Field* stadium = field();
    const GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get();
    if (!stadium || !indicator) return;
    // Once the indicator has settled at z 45 for a giant at z 60, the line lies at 48.5, which is
    // 11.5 in front of the giant.
    const float z = indicator->GetTransform().Position().z + LOS_OFFSET_FROM_INDICATOR;
    const glm::vec3 left = stadium->fullFieldTopLeft();
    const glm::vec3 right = stadium->fullFieldBottomRight();
    _linePoints = {glm::vec3{left.x, left.y, z}, glm::vec3{right.x, right.y, z}};
    // Moved in place every frame rather than drawn anew: the same line, without a new object a frame.
    if (Engine::LineRenderer* line = _redLine.Get()) {
        for (int i = 0; i < 2; ++i) line->SetPosition(i, _linePoints[static_cast<size_t>(i)] + glm::vec3(0.0f, FieldLine::LIFT, 0.0f));
        return;
    }
    // Made on the first call, and again after DeleteLineOfScrimmage has cleared the reference.
    _redLine = &FieldLine::Create(GetScene(), "GiantKnockdownLine", FieldLine::RedColor, LINE_WIDTH, _linePoints);
}

// Called on disable and again on destroy; clearing the reference leaves the second call nothing to
// do.
void GiantKnockdownLogic::DeleteLineOfScrimmage() {
    if (Engine::LineRenderer* line = _redLine.Get()) GetScene().Destroy(line->GetSceneObject());
    _redLine.Reset();
}

void GiantKnockdownLogic::OnDisable() { DeleteLineOfScrimmage(); }

void GiantKnockdownLogic::OnDestroy() {
    DeleteLineOfScrimmage();
    // Both flights are stopped ahead of the base class's own clean-up, so that neither goes on
    // moving the ball or reporting to this object.
    if (_ballTrajectory) _ballTrajectory->StopTrajectoryMotion();
    if (_snapTrajectory) _snapTrajectory->StopTrajectoryMotion();
    ChallengeLogic<KickingPlay>::OnDestroy();
}

// ---- giants ----

void GiantKnockdownLogic::SpawnGiant() {
    Tandrel::PoolManager* pool = _giantPool.Get();
    auto* giant = pool ? pool->GetNextPooledObjectAsComponent<GiantKnockdownPlayerController>() : nullptr;
    // With no giant to hand out this turn is skipped; CustomUpdate has already set the wait for
    // the next.
    if (!giant) return;
    if (GiantKnockdownPlayer* figure = giant->Player()) {
        const ChallengeGoalData* goal = challengeGoalData();
        figure->SetupCharacter(goal ? goal->OpposingTeam() : std::string(), true, false);
    }
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    FieldSection lane = FieldSection{0};
    for (int draw = 0; draw < LANE_DRAWS && lane == FieldSection{0}; ++draw) {
        // Range has to leave out its upper bound here: 4 is no lane, yet LaneGuard gives 0 for it,
        // so it would pass as open and then find no list.
        const auto drawn = static_cast<FieldSection>(random.Range(1, 4));
        if (LaneGuard(drawn) <= 0.0f) lane = drawn;
    }
    // Three guarded draws: the lane whose guard ends first, so that no giant walks in no lane.
    if (lane == FieldSection{0}) {
        // Guards of 0.4, 0.1 and 0.3 give the middle lane. A tie keeps the earlier lane, and an
        // open lane that the draws missed wins as well.
        lane = FieldSection::LeftField;
        for (const FieldSection other : {FieldSection::MiddleField, FieldSection::RightField})
            if (LaneGuard(other) < LaneGuard(lane)) lane = other;
    }
    auto* list = LaneList(lane);
    // New giants go in at the front. They all start at the same z with the same walk time, so the
    // last entry is the one farthest along, which is the one aiming looks for.
    list->insert(list->begin(), Engine::Ref<GiantKnockdownPlayerController>(giant));
    *LaneGuardOf(lane) = INTERNAL_SPAWN_TIMER_OFFSET;
    // The lane passed here has to match the list used above, because GiantKnockedDown looks the
    // giant up by its Section to remove it.
    giant->Initialize({LaneX(lane), 0.0f, GIANT_Z_OFFSET}, 0.0f, GIANT_WALK_TIME, lane);
}

glm::vec3 GiantKnockdownLogic::GetGiantPosFromListFromFieldSection(FieldSection section) const {
    // Until a lane has been measured, a kick goes to the world origin.
    if (section == FieldSection{0}) return glm::vec3(0.0f);
    const auto& lane = Lane(section);
    // Searched from the back, so the first giant found is the oldest in the lane; empty references
    // are passed over.
    for (size_t i = lane.size(); i-- > 0;)
        if (const GiantKnockdownPlayerController* giant = lane[i].Get()) return giant->GetTransform().Position();
    // An empty lane can still be kicked at, toward the point where its giants start: the right
    // lane gives (25, 0, 80).
    return {LaneX(section), 0.0f, GIANT_Z_OFFSET};
}

void GiantKnockdownLogic::GiantKnockedDown(GiantKnockdownPlayerController* giant) {
    // Listeners hear of the giant while it is still in its lane and before the ball is put back.
    OnGiantKnockeddown.Raise(giant);
    ++_numberOfGiantsKnockedDown;
    // The burst takes its place from the ball, so it must come before the reset that sends the
    // ball back to its start point.
    SpawnBurst();
    ResetSuccessfulBall(ballObject());
    // Once removed, the giant no longer counts for aiming or for the indicator; a Section without
    // a lane removes nothing.
    if (giant)
        if (auto* lane = LaneList(giant->Section)) std::erase(*lane, Engine::Ref<GiantKnockdownPlayerController>(giant));
}

void GiantKnockdownLogic::SpawnBurst() {
    Tandrel::PoolManager* pool = _burstPool.Get();
    auto* burst = pool ? pool->GetNextPooledObjectAsComponent<GiantKnockdownBurst>() : nullptr;
    const Engine::SceneObject* ball = ballObject();
    // Without a burst or a ball the knock still counts; only the effect is left out.
    if (!burst || !ball) return;
    burst->GetSceneObject().SetActive(true);
    burst->Initialize(ball->GetTransform().Position());
}

void GiantKnockdownLogic::OnGiantDestinationReached() { EndGame(); }

// ---- kicks ----

void GiantKnockdownLogic::KickerKicked() {
    // His kick motion would go round again, kicking every ball put back: the button kicks from here on.
    if (Kicker* kicker = _kicker.Get()) kicker->SetAnimationState(Character::AnimState::Idle);
    KickBall();
}

void GiantKnockdownLogic::KickBall() {
    // Holds back further kicks until ResetBall, because all of them share one ball and one
    // trajectory.
    if (!_canKickBall) return;
    Engine::SceneObject* ball = ballObject();
    const Engine::SceneObject* kickPoint = _ballKickPoint.Get();
    if (!ball || !kickPoint || !_ballTrajectory) return;
    // Cleared only once everything needed is there: a kick given up above leaves the next one
    // possible, while clearing it sooner would wait for a ResetBall that no flight brings about.
    _canKickBall = false;
    const GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get();
    // The aim is taken once, from where the giant stands at this moment; the path is not corrected
    // during the flight.
    const glm::vec3 target = GetGiantPosFromListFromFieldSection(indicator ? indicator->Section : FieldSection{0});
    KickFlight flight;
    flight.start = kickPoint->GetTransform().Position();
    // Both apexes are one point at height 20 over the target: a giant at (-25, 0, 60) gives (-25,
    // 20, 60).
    flight.initialApex = flight.finalApex = {target.x, KICKED_BALL_APEX_HEIGHT, target.z};
    flight.flightTime = KICK_TIME;
    _ballTrajectory->Reaim(flight.start, flight.initialApex, flight.finalApex, flight.flightTime);
    _ballTrajectory->StartTrajectoryMotion();
    if (_ballRotation) _ballRotation->SetRoutine(KickFlight::Spin(Engine::Ref<Engine::SceneObject>(ball)));
    // Keeps the arrow on the chosen lane while the ball is in the air.
    if (GiantKnockdownIndicator* arrow = _giantKnockdownIndicator.Get()) arrow->Pause();
    if (GiantKnockdownBall* contact = _giantKnockdownBall.Get()) contact->Kick();
    if (Project::Ball* football = ball->GetComponent<Project::Ball>()) football->ToggleGoldParticleTrail();
}

void GiantKnockdownLogic::ResetMissedBall(Engine::SceneObject* ball) {
    OnMissedKick.Raise();
    // A miss slows the giants down: a count of 12 falls to 7, which lengthens the wait from about
    // 2.47 s to 2.96 s, and a count of 3 falls to 0.
    _numberOfGiantsKnockedDown = std::max(0, _numberOfGiantsKnockedDown - MISSED_KICK_SETBACK);
    ResetBall(ball);
}

void GiantKnockdownLogic::ResetSuccessfulBall(Engine::SceneObject* ball) {
    OnSuccessfulKick.Raise();
    ResetBall(ball);
}

void GiantKnockdownLogic::ResetBall(Engine::SceneObject* ball) {
    // Stopped before the ball is moved, or the flight would carry it off again and, after a hit,
    // run on to be counted as a miss.
    if (_ballTrajectory) _ballTrajectory->StopTrajectoryMotion();
    if (GiantKnockdownBall* contact = _giantKnockdownBall.Get()) contact->ClearTrails();
    if (_ballRotation) _ballRotation->SetRoutine(nullptr);
    _canKickBall = true;
    if (GiantKnockdownIndicator* indicator = _giantKnockdownIndicator.Get()) indicator->Resume();
    // Only the move needs a ball; the next kick is allowed even without one.
    if (ball) ball->GetTransform().SetPosition(_ballStartPoint);
}

// ---- the end ----

void GiantKnockdownLogic::EndGame() {
    // More giants may arrive after the first; only the first arrival disables the button and
    // registers the game over.
    if (_gameOver) return;
    if (GiantKnockdownOverlay* hud = OverlayView.Get()) {
        if (GiantKnockdownButton* button = hud->OverlayGiantKnockdownButton()) button->EnableButton(false);
        hud->SetGameOver();
    }
    // CustomUpdate finds this on its next pass and leaves its loop, so no more giants are sent.
    _gameOver = true;
    SetState(GameState::Idle);
    if (const std::shared_ptr<KickingPlay>& play = currentPlay()) play->RegisterGameOver();
}

void GiantKnockdownLogic::Reset() {
    ChallengeLogic<KickingPlay>::Reset();
    // Snap, kick and spin are stopped together, so that no old motion moves the ball after the
    // reset.
    if (_snapTrajectory) _snapTrajectory->StopTrajectoryMotion();
    if (_ballTrajectory) _ballTrajectory->StopTrajectoryMotion();
    if (_ballRotation) _ballRotation->SetRoutine(nullptr);
}

void GiantKnockdownLogic::ChangeStartingLocation(int newYardage) {
    // Only the lower end is held here: 4 becomes 10, while larger values pass on unchanged.
    ChallengeLogic<KickingPlay>::ChangeStartingLocation(std::max(10, newYardage));
}

void GiantKnockdownLogic::ShiftStartingLocation(int difference) {
    // Shifts the factory's default start and keeps it from 10 to 100: 95 shifted by 10 gives 100,
    // and 15 shifted by -10 gives 10.
    if (FactoryBridge* factory = factoryBridge())
        factory->SetDefaultStartLocation(std::clamp(factory->defaultStartLocation() + difference, 10, 100));
}

void GiantKnockdownLogic::ToggleDiegeticScoreText(int score) {
    if (Kicker* kicker = _kicker.Get()) kicker->TriggerDiageticScoreText(score);
}

} // namespace Zorvex::Project
