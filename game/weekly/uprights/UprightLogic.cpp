/*
 * Runs a timed stream of kicks against posts that the player slides. Two strands run side by side:
 * KickingRoutine plans a kick and starts a KickBall for it, while a press starts MoveTo, which
 * shifts the posts. They meet in CheckBallScore, called from the flight's apex event, which
 * compares the ball with the posts' bounds at that moment and raises the result. A flight sits in
 * _kicks from launch until CleanupBall, then its path waits in _landed for the next kick.
 * LocalInitialize fills _positions, which both strands read.
 */
#include "game/weekly/uprights/UprightLogic.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/AudioManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/kicking/KickFlight.h"
#include "game/shell/GameController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zorvex::Project {

UprightLogic::UprightLogic() = default;
UprightLogic::~UprightLogic() = default;

// ---- the rules ----

float UprightLogic::SpawnDifficulty(float plannedTime) {
    // PlanKick uses the result directly as seconds of pause: at 5 s planned it is 15 / 20 = 0.75,
    // and past 20 s the clamp holds it at 0 rather than going negative.
    return std::clamp((MAX_SPAWN_DIFFICULTY_TIME - plannedTime) / MAX_SPAWN_DIFFICULTY_TIME, 0.0f, 1.0f);
}

float UprightLogic::KickDifficulty(float plannedTime) {
    // The cube keeps its sign, so the result falls on both sides of 60 s, slowly near it and
    // steeply away from it. At 85 s late is 0.5 and the result 0.4 - 0.125 = 0.275.
    const float late = (plannedTime - 60.0f) * 0.02f;
    return std::clamp(0.4f - late * late * late, 0.0f, 1.0f);
}

// The jump rule can leave a single choice: after gap 2 only 5 fits, after gap 3 only 0.
// FIRST_PREVIOUS_SEGMENT is so far off that the first draw is accepted whatever it is.
int UprightLogic::NextSegment(int previous, Engine::Random& random) {
    // From any gap some gap at least three away exists, so this ends.
    int segment = random.Range(0, SEGMENTS);
    while (std::abs(segment - previous) < MIN_SEGMENT_JUMP) segment = random.Range(0, SEGMENTS);
    return segment;
}

UprightLogic::Kick UprightLogic::PlanKick(int previous, float plannedTime, std::span<const glm::vec3> positions,
                                          Engine::Random& random) {
    Kick kick;
    kick.segment = NextSegment(previous, random);
    kick.distance = std::abs(kick.segment - previous);
    const size_t at = static_cast<size_t>(kick.segment);
    // The ball may cross anywhere between the gap's two post positions; without positions it goes
    // to x = 0.
    kick.offset = at + 1 < positions.size() ? random.Range(positions[at].x, positions[at + 1].x) : 0.0f;
    const float k = KickDifficulty(plannedTime);
    // Longer jumps give the player more time. With k at 1 a jump of 3 gets 3 * 1.5 = 4.5 s, and
    // with k at 0 it gets 0.9 s. The first kick's distance of 10 or more is cut to 6 s. The lower
    // limit equals CROSSING_TIME, so the arrow never has less time than the ball needs to reach
    // the line.
    kick.timeToKick = std::clamp(static_cast<float>(kick.distance) * (1.2f * k + 0.3f), MIN_TIME_TO_KICK, MAX_TIME_TO_KICK);
    kick.timeBetweenKicks = SpawnDifficulty(plannedTime);
    return kick;
}

// ---- set-up ----

void UprightLogic::LocalInitialize() {
    // If a reference is missing the list stays empty, and then StartMove ignores presses and
    // PlanKick aims at x = 0.
    _positions.clear();
    const Engine::SceneObject* posts = uprights.Get();
    if (!posts || !uprightsLeftPosition || !uprightsRightPosition) return;
    const glm::vec3 at = posts->GetTransform().Position();
    const float left = uprightsLeftPosition->GetTransform().Position().x;
    const float right = uprightsRightPosition->GetTransform().Position().x;
    for (int i = 0; i < NUMBER_OF_POSITION_DIVISIONS; ++i) {
        // Dividing by one less than the count puts the first and last positions exactly on the two
        // end markers. Ends at -24 and 24 give steps of 8, with index 3 at x = 0, where the posts
        // start.
        const float t = static_cast<float>(i) / static_cast<float>(NUMBER_OF_POSITION_DIVISIONS - 1);
        _positions.push_back({left + (right - left) * t, at.y, at.z});
    }
    _currentPosition = NUMBER_OF_POSITION_DIVISIONS / 2;
    uprights->GetTransform().SetPosition(_positions[static_cast<size_t>(_currentPosition)]);
    _kicks.reserve(4);
    _landed.reserve(4);
}

std::shared_ptr<KickingPlay> UprightLogic::SetupPlay() {
    if (Kicker* pusher = linebacker.Get())
        StartCameraIntro(pusher->GetTransform(), CAMERA_INTRO_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
    std::shared_ptr<KickingPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    // Only a repeated set-up resets; the first call has no earlier play to clear.
    if (currentPlay()) ResetInitialState();
    SetCurrentPlay(play);
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    // Hides the formation's own ball, as KickBall makes a fresh one for every kick.
    SetBallVisible(false);
    return play;
}

void UprightLogic::GameIntroFinished() {
    ChallengeLogicBase::GameIntroFinished();
    if (Engine::Camera* camera = MainCamera()) {
        camera->GetTransform().SetPosition({0.0f, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_POSITION_Z});
        camera->GetTransform().SetRotation(CameraRotationFor(DEFAULT_CAMERA_ROTATION));
    }
}

void UprightLogic::StartPlay() {
    ChallengeLogicBase::StartPlay();
    TweenFieldOfView(DEFAULT_CAMERA_FOV, CAMERA_FOV);
    GetSceneObject().SetActive(true);
    if (Kicker* pusher = linebacker.Get()) {
        pusher->SetBaseSpeed(LINEBACKER_BASE_SPEED);
        pusher->SetBaseAcceleration(LINEBACKER_ACCELERATION);
    }
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Idle);
    // Must come before KickingRoutine starts, because its loop ends as soon as it reads this flag
    // as false.
    SetIsGameplayInProgress(true);
    SetLinebackerSide(UprightSide::Left);
    if (Kicker* pusher = linebacker.Get()) {
        pusher->SetBaseSpeed(LINEBACKER_SPEED);
        pusher->SetBaseAcceleration(LINEBACKER_ACCELERATION);
    }
    Engine::StartRoutine(*this, KickingRoutine(), "KickingRoutine");
}

// KickingRoutine notices the cleared flag when its current wait ends. A KickBall already under way
// still launches its ball, but CheckBallScore then ignores the crossing.
void UprightLogic::StopPlay() {
    SetIsGameplayInProgress(false);
    TweenFieldOfView(CAMERA_FOV, DEFAULT_CAMERA_FOV);
}

void UprightLogic::SetFieldOfView(float degrees) {
    if (Engine::Camera* camera = MainCamera()) camera->SetFieldOfView(degrees);
}

void UprightLogic::TweenFieldOfView(float from, float to) {
    Engine::Tween::Value(*this, from, to, CAMERA_FOV_SECONDS, {this, &UprightLogic::SetFieldOfView}).SetEase(Engine::Ease::Linear);
}

void UprightLogic::OnDestroy() {
    // Sets the view back at once instead of through a tween, since this object is going away and
    // could not see the tween through.
    SetFieldOfView(DEFAULT_CAMERA_FOV);
    for (InAir& flying : _kicks) {
        if (flying.path) flying.path->StopTrajectoryMotion();
        if (Engine::SceneObject* ball = flying.ball.Get()) GetScene().Destroy(ball);
    }
    _kicks.clear();
    _landed.clear();
    ChallengeLogic<KickingPlay>::OnDestroy();
}

// ---- the posts ----

void UprightLogic::PlaceLinebackerAt(UprightSide side) {
    Kicker* pusher = linebacker.Get();
    // NA has no pose, so it leaves him where he is.
    const Engine::SceneObject* pose = side == UprightSide::Left ? linebackerLeftPosition.Get()
                                    : side == UprightSide::Right ? linebackerRightPosition.Get()
                                                                 : nullptr;
    if (!pusher || !pose) return;
    pusher->GetTransform().SetPosition(pose->GetTransform().Position());
    pusher->GetTransform().SetRotation(pose->GetTransform().Rotation());
}

// Moves him at once, without the swing that MoveTo gives. NA is ignored, so the last real side is
// kept.
void UprightLogic::SetLinebackerSide(UprightSide side) {
    if (side == UprightSide::NA) return;
    _side = side;
    PlaceLinebackerAt(side);
}

// A press during a move is dropped, not queued. At the last position the index stays at 6, yet the
// move still runs: the linebacker may change sides and further presses wait until it ends.
void UprightLogic::RightPressed() {
    if (_moving) return;
    StartMove(std::min(_currentPosition + 1, NUMBER_OF_POSITION_DIVISIONS - 1), UprightSide::Left);
}

void UprightLogic::LeftPressed() {
    if (_moving) return;
    StartMove(std::max(_currentPosition - 1, 0), UprightSide::Right);
}

void UprightLogic::StartMove(int index, UprightSide side) {
    if (_positions.empty()) return;
    _currentPosition = index;
    // Set here as well as in MoveTo, so that a second press is refused from this moment, whenever
    // the routine first runs.
    _moving = true;
    Engine::StartRoutine(*this, MoveTo(_positions[static_cast<size_t>(index)], side), "MoveTo");
}

Engine::Routine UprightLogic::MoveTo(glm::vec3 position, UprightSide side) {
    _moving = true;
    float moveTime = UPRIGHT_MOVEMENT_TIME;
    Kicker* pusher = linebacker.Get();
    const Engine::SceneObject* pivot = playerRotationRoot.Get();
    const Engine::SceneObject* marker = side == UprightSide::Left ? linebackerLeftPosition.Get() : linebackerRightPosition.Get();
    if (_side != side) {
        _side = side;
        if (pusher && pivot && marker) {
            const glm::vec3 centre = pivot->GetTransform().Position();
            // Both directions point from him to the pivot and are flattened, so the swing stays
            // level and his height is put back on each step. A zero length skips the swing, as it
            // could not be normalised.
            glm::vec3 from = centre - pusher->GetTransform().Position();
            const float height = pusher->GetTransform().Position().y;
            from.y = 0.0f;
            glm::vec3 to = centre - marker->GetTransform().Position();
            to.y = 0.0f;
            const float radius = glm::length(from);
            if (radius > 0.0f && glm::length(to) > 0.0f) {
                from /= radius;
                to = glm::normalize(to);
                for (float swung = 0.0f; swung < PLAYER_MOVEMENT_TIME; swung += Engine::Time::DeltaTime()) {
                    const glm::vec3 direction = Engine::Math::Slerp(from, to, swung / PLAYER_MOVEMENT_TIME);
                    glm::vec3 at = centre - radius * direction;
                    at.y = height;
                    // Fetched again on each pass, since he may have been destroyed while the
                    // routine was waiting.
                    if (Kicker* p = linebacker.Get()) p->GetTransform().SetPosition(at);
                    co_await Engine::NextFrame();
                }
            }
        }
        moveTime -= PLAYER_MOVEMENT_TIME;
    }
    if (Engine::SceneObject* posts = uprights.Get()) {
        const glm::vec3 start = posts->GetTransform().Position();
        for (float elapsed = 0.0f;;) {
            if (Engine::SceneObject* p = uprights.Get())
                p->GetTransform().SetPosition(elapsed >= moveTime ? position : glm::mix(start, position, elapsed / moveTime));
            // Has to follow the posts' own step: his poses are children of the posts, so this
            // carries him along and also finishes the swing with the right rotation.
            PlaceLinebackerAt(_side);
            if (elapsed >= moveTime) break;
            co_await Engine::NextFrame();
            elapsed += Engine::Time::DeltaTime();
        }
    }
    _moving = false;
}

// ---- the kicks ----

Engine::Routine UprightLogic::KickingRoutine() {
    int previous = FIRST_PREVIOUS_SEGMENT;
    // Counts planned seconds, not the clock, so frame timing does not alter the difficulty. The
    // first kick adds 6 + 1, so the second is planned at 7 s.
    float planned = 0.0f;
    Engine::Random& random = Engine::Random::Stream(RandomStream);
    while (isGameplayInProgress()) {
        const Kick kick = PlanKick(previous, planned, _positions, random);
        previous = kick.segment;
        planned += kick.timeBetweenKicks + kick.timeToKick;
        if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Excited);
        Engine::StartRoutine(*this, KickBall(kick), "KickBall");
        co_await Engine::WaitSeconds(kick.timeToKick + kick.timeBetweenKicks);
    }
}

Engine::Routine UprightLogic::KickBall(Kick kick) {
    // Lets go of the paths CleanupBall set aside, now that their events are over.
    _landed.clear();
    ++_kicksMade;
    Engine::Ref<Engine::SceneObject> arrow;
    if (arrowTemplate && arrowSpawnPoint) {
        const Engine::Transform& spawn = arrowSpawnPoint->GetTransform();
        if (Engine::SceneObject* made = GetScene().Instantiate(arrowTemplate, &GetTransform())) {
            made->GetTransform().SetPosition({kick.offset, spawn.Position().y, spawn.Position().z});
            made->GetTransform().SetRotation(spawn.Rotation());
            made->SetActive(true);
            arrow = made;
            ++_arrowsShown;
        }
    }
    // The arrow stands alone for this part: with 4.5 s to the kick, the ball leaves after 3.6 s
    // and crosses 0.9 s later.
    co_await Engine::WaitSeconds(std::max(0.0f, kick.timeToKick - CROSSING_TIME));

    Engine::SceneObject* ball = ballTemplate && ballKickPoint ? GetScene().Instantiate(ballTemplate, &GetTransform()) : nullptr;
    if (ball && uprights) {
        const Engine::Transform& point = ballKickPoint->GetTransform();
        ball->GetTransform().SetPosition(point.Position());
        ball->GetTransform().SetRotation(point.Rotation());
        if (Ball* b = ball->GetComponent<Ball>()) b->DeactivateParticleTrails(ball);
        ball->SetActive(true);
        ball->GetTransform().Rotate({0.0f, 1.0f, 0.0f}, 90.0f);
        const glm::vec3 start = point.Position();
        // The aim is the planned x, wherever the posts stand; only their z is used, so the player
        // has to bring them under the ball.
        const glm::vec3 apex{kick.offset, KICKED_BALL_APEX_HEIGHT, uprights->GetTransform().Position().z};
        auto path = std::make_shared<ObjectTrajectory>(ball, start, apex, apex, KICK_TIME);
        path->OnApexReachedWithTrajectory.Add({this, &UprightLogic::CheckBallScore});
        path->OnDestinationReachedWithTrajectory.Add({this, &UprightLogic::CleanupBall});
        // Listed before the motion starts, so that CheckBallScore can find the kick by its path.
        _kicks.push_back({path, kick, ball});
        path->StartTrajectoryMotion();
        Engine::StartRoutine(*this, KickFlight::Spin(ball), "KickedBallRotation");
        GameController* root = GameController::Instance();
        if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr)
            audio->Play(AssetPaths::Audio::Games::Ball::BallKicked, "SFX", false, 1.0f);
    }
    co_await Engine::WaitSeconds(CROSSING_TIME);
    if (Engine::SceneObject* shown = arrow.Get()) {
        shown->SetActive(false);
        GetScene().Destroy(shown);
        --_arrowsShown;
    }
}

// Matches by the path's address, because kicks can follow each other after 0.9 s while a flight is
// timed at 1.8 s, so several may be listed.
const UprightLogic::Kick* UprightLogic::KickOf(const ObjectTrajectory& path) const {
    for (const InAir& flying : _kicks)
        if (flying.path.get() == &path) return &flying.kick;
    return nullptr;
}

void UprightLogic::CheckBallScore(ObjectTrajectory& path) {
    if (!isGameplayInProgress()) return;
    const Kick* found = KickOf(path);
    // A copy, so the kick handed to the listeners does not depend on _kicks staying unchanged.
    const Kick kick = found ? *found : Kick{};
    Engine::SceneObject* ball = path.MovingObject();
    const float x = ball ? ball->GetTransform().Position().x : kick.offset;
    // Reads the bounds as they are now, even in mid-slide; a missing bound counts as a miss. With
    // the posts at x = 0 and bounds at -3.9 and 3.9, a ball at 2 is good and one at 6 needs the
    // posts at 8.
    const bool good = uprightsLeftBound && uprightsRightBound &&
                      IsBetween(x, uprightsLeftBound->GetTransform().Position().x, uprightsRightBound->GetTransform().Position().x);
    Field* stadium = field();
    if (good) {
        if (stadium) stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
        OnKickSuccess.Raise();
        if (DiegeticScoreText* text = scoreText.Get()) text->TriggerDiegeticScoreText(std::string(GoodText), DiegeticScoreText::Animator_PlayGreen);
    } else {
        if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Miss);
        OnKickFailure.Raise(kick);
        if (DiegeticScoreText* text = scoreText.Get()) text->TriggerDiegeticScoreText(std::string(NoGoodText), DiegeticScoreText::Animator_PlayRed);
    }
    if (Ball* b = ball ? ball->GetComponent<Ball>() : nullptr)
        b->ToggleBurstColors(good ? DiegeticScoreText::GreenColor : DiegeticScoreText::RedColor);
}

void UprightLogic::CleanupBall(ObjectTrajectory& path) {
    path.OnApexReachedWithTrajectory.Remove({this, &UprightLogic::CheckBallScore});
    path.OnDestinationReachedWithTrajectory.Remove({this, &UprightLogic::CleanupBall});
    path.StopTrajectoryMotion();
    const auto it = std::find_if(_kicks.begin(), _kicks.end(), [&path](const InAir& flying) { return flying.path.get() == &path; });
    if (it == _kicks.end()) return;
    if (Engine::SceneObject* ball = it->ball.Get()) {
        ball->SetActive(false);
        GetScene().Destroy(ball);
    }
    // This runs inside the path's own event: the path is let go at the next kick, not here.
    _landed.push_back(std::move(it->path));
    // The path has been moved out by now, so erasing the entry does not free the object whose
    // event is still running.
    _kicks.erase(it);
}

} // namespace Zorvex::Project
