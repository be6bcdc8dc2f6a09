/*
 * Runs the game as a loop of waves under one clock. StartCountdown leads to StartTimer, which
 * starts the clock routine and the first wave. Receivers run in with the clock halted and taps
 * ignored until the last arrival calls PlayersReachedMidfield. A tap then goes through
 * ThrowToReceiver and BallRoutine to the catch, and ScorePoints halts the clock after the last
 * team-mate's. When the last receiver has left the field, the next wave spawns. EndGame sets
 * _gameOver, which blocks further throws, scoring and waves. Receivers and balls are pooled and
 * reused, so the wave lists hold plain pointers.
 */
#include "game/weekly/quickpassing/QuickPassingLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routines.h"
#include "framework/AudioManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/players/Quarterback.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/weekly/quickpassing/QuickPassingInputController.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

// An unbound marker counts as the world origin.
glm::vec3 PointOf(const Engine::Ref<Engine::Transform>& bound) {
    const Engine::Transform* t = bound.Get();
    return t ? t->Position() : glm::vec3(0.0f);
}

} // namespace

int QuickPassingLogic::RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// A pause point must keep its distance from those already taken and must not lie nearly straight
// ahead of or behind one. With nothing taken, any point passes.
bool QuickPassingLogic::IsViablePausePoint(const glm::vec3& point, const std::vector<glm::vec3>& taken) {
    for (const glm::vec3& other : taken) {
        const glm::vec3 apart = other - point;
        const float squared = glm::dot(apart, apart);
        if (squared < MIN_DESTINATION_SQUARED_DISTANCE) return false;
        // The dot product of two unit vectors is the cosine of the angle between them, so
        // MAX_ANGLE_BETWEEN is compared with a cosine: 1 means exactly in line with Forward, 0
        // square to it. The distance test above comes first and keeps near-zero lengths out of
        // this division.
        if (std::abs(glm::dot(apart / std::sqrt(squared), Engine::Math::Forward)) > MAX_ANGLE_BETWEEN) return false;
    }
    return true;
}

QuickPassingLogic::QuickPassingLogic() = default;
QuickPassingLogic::~QuickPassingLogic() = default;

Engine::Random& QuickPassingLogic::Stream() const { return GetScene().GetRandom().Stream(RandomStream); }

void QuickPassingLogic::LocalInitialize() {
    // The selected team; without one, the team the stadium was dressed for.
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const auto* selected = data ? data->GetSelectedTeam() : nullptr) {
        _playerTeam = selected->Abbreviation;
    } else if (const Field* stadium = field()) {
        _playerTeam = stadium->playerTeam();
    }
    _timerActive = false;
    if (Quarterback* qb = quarterback.Get()) {
        if (!_playerTeam.empty()) qb->SetupCharacter(_playerTeam, true, false);
        qb->GetSceneObject().SetActive(true);
    }
    MakePools();
}

void QuickPassingLogic::MakePools() {
    // The pools are built once; a later initialisation keeps the receivers together with their
    // event subscriptions.
    if (!_receiverPool.empty()) return;
    _opponents.reserve(MAX_PLAYERS_PER_WAVE);
    _danceList.reserve(MAX_PLAYERS_PER_WAVE);
    _allReceivers.reserve(MAX_PLAYERS_PER_WAVE);
    _danceCandidates.reserve(MAX_PLAYERS_PER_WAVE);
    _takenPoints.reserve(MAX_PLAYERS_PER_WAVE);
    if (!receiverTemplate) Engine::Log::Error("[QuickPassingLogic]LocalInitialize- No receiver template: no wave will come");
    for (int i = 0; i < MAX_PLAYERS_PER_WAVE && receiverTemplate; ++i) {
        Engine::SceneObject* object = GetScene().Instantiate(receiverTemplate, &GetTransform());
        auto* receiver = object ? object->GetComponent<QuickPassingReceiver>() : nullptr;
        // A copy without the component is left out, so the pool can be shorter than
        // MAX_PLAYERS_PER_WAVE; SpawnWave limits the wave to its size.
        if (!receiver) continue;
        object->SetActive(false);
        receiver->OnPlayerReachedDestination.Add({this, &QuickPassingLogic::OnReceiverArrived});
        receiver->OnReceivedBall.Add({this, &QuickPassingLogic::ScorePoints});
        _receiverPool.emplace_back(receiver);
    }
    for (int i = 0; i < MAX_PLAYERS_PER_WAVE && ballTemplate; ++i) {
        Engine::SceneObject* copy = GetScene().Instantiate(ballTemplate, &GetTransform());
        Ball* ball = copy ? copy->GetComponent<Ball>() : nullptr;
        if (!ball) continue;
        copy->SetActive(false);
        // A placeholder flight without length or duration. The ball and the pool share this one
        // object, so BallRoutine can retarget it for a throw without giving the ball a new
        // trajectory.
        auto path = std::make_shared<ObjectTrajectory>(copy, glm::vec3(0.0f), glm::vec3(0.0f), BALL_HEIGHT_MAX, 0.0f);
        ball->SetTrajectory(path);
        _ballPool.push_back({ball, std::move(path)});
    }
}

std::shared_ptr<ThrowingPlay> QuickPassingLogic::SetupPlay() {
    // Read before SetCurrentPlay replaces the play: the reset is for a play that follows another,
    // not for the first.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<ThrowingPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);
    if (Engine::SceneObject* ballObject = this->ballObject(); ballObject && state() != GameState::Outro) {
        const Engine::Transform& target = ballObject->GetTransform();
        if (state() != GameState::Intro) {
            SetCameraRelativeToObject(target, DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
        } else if (!StartCameraIntro(target, DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION)) {
            SetCameraRelativeToObject(target, DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
            StartPlay();
        }
    }
    // SetupPlay can run more than once, and the flag keeps the tap handler to a single
    // subscription.
    if (QuickPassingInputController* input = inputController.Get(); input && !_listeningToInput) {
        _listeningToInput = true;
        input->ReceiverClicked.Add({this, &QuickPassingLogic::ThrowToReceiver});
    }
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetBallVisible(false);
    return play;
}

// ---- the clock ----

void QuickPassingLogic::StartCountdown(PlayNowOverlayView* hud) {
    _hud = hud;
    if (hud) hud->UpdateTimer(GAME_TIME);
    // A countdown still running is stopped first, so two of them can't both reach StartTimer.
    StopRoutine(_countdown);
    _countdown = Engine::StartRoutine(*this, CountdownTimer(), "CountdownTimer");
}

Engine::Routine QuickPassingLogic::CountdownTimer() {
    for (int number = 3; number >= 1; --number) {
        if (PlayNowOverlayView* hud = _hud.Get()) hud->SetCountdownImage(number, 1.0f);
        co_await Engine::WaitSeconds(1.0);
    }
    // The handle is emptied because the routine is about to finish by itself; a later StopRoutine
    // then has nothing to stop.
    _countdown = {};
    if (PlayNowOverlayView* hud = _hud.Get()) hud->SetGo();
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
    StartTimer();
}

// The clock routine starts here but does not count yet: _timerActive stays false until the first
// wave stands at midfield.
void QuickPassingLogic::StartTimer() {
    StopRoutine(_clock);
    _clock = Engine::StartRoutine(*this, StartGameTimer(), "StartGameTimer");
    SpawnWave();
}

// Counts down only while _timerActive is set, so run-ins and run-offs cost no playing time. The
// time is shown before the frame is subtracted, so the HUD gets no negative value: with 0.01 s
// left and a 0.016 s frame it shows 0.01, the rest becomes -0.006, and EndGame follows on the next
// frame.
Engine::Routine QuickPassingLogic::StartGameTimer() {
    _timeLeft = GAME_TIME;
    bool ranOut = false;
    while (true) {
        // Tested before _timerActive, so the game still ends if a catch halts the clock in the
        // frame between.
        if (ranOut) {
            _clock = {};
            EndGame();
            co_return;
        }
        if (_timerActive) {
            if (PlayNowOverlayView* hud = _hud.Get()) hud->UpdateTimer(_timeLeft);
            _timeLeft -= Engine::Time::DeltaTime();
            ranOut = _timeLeft <= 0.0f;
        }
        co_await Engine::NextFrame();
    }
}

void QuickPassingLogic::EndGame() {
    // Set before anything else here, so that whatever the calls below set off already finds the
    // game over.
    _gameOver = true;
    _timerActive = false;
    _inputEnabled = false;
    SetState(GameState::Idle);
    // Normal speed has to be restored here, because OnDisable leaves the time scale alone once the
    // game is over.
    SetCutsceneTime(false);
    StopRoutine(_dance);
    Field* stadium = field();
    if (stadium && currentPlay()) {
        stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
        currentPlay()->RegisterGameOver();
    }
    if (PlayNowOverlayView* hud = _hud.Get()) hud->SetTimesUp();
}

void QuickPassingLogic::SetCutsceneTime(bool cutscene) {
    const float scale = cutscene ? CUTSCENE_TIME_SCALE : 1.0f;
    if (Engine::Time::TimeScale() != scale) Engine::Time::SetTimeScale(scale);
}

// Takes the handle by reference and empties it, so stopping twice, or stopping what never started,
// does nothing.
void QuickPassingLogic::StopRoutine(Engine::RoutineHandle& handle) {
    if (!handle.IsEmpty()) Engine::StopRoutine(handle);
    handle = {};
}

// ---- waves ----

void QuickPassingLogic::DressReceiver(QuickPassingReceiver& receiver, const std::string& team, bool playerTeam) {
    receiver.IsPlayerTeam = playerTeam;
    receiver.teamAffiliation = playerTeam ? Character::PlayerTeam::Home : Character::PlayerTeam::Visitor;
    // A pooled receiver is dressed again only when he changes sides' colours.
    if (!team.empty() && receiver.TeamAbbreviation() != team) receiver.SetupCharacter(team, true, false);
    receiver.EnableIndicator(playerTeam);
}

// Prefers the goal's opponent, then the stadium's. The empty fallback is static because a
// reference to it is returned; with an empty name DressReceiver leaves the receiver's outfit as it
// is.
const std::string& QuickPassingLogic::OpponentTeam() const {
    static const std::string none;
    if (const ChallengeGoalData* goal = challengeGoalData(); goal && !goal->OpposingTeam().empty()) return goal->OpposingTeam();
    const Field* stadium = field();
    return stadium ? stadium->opponentTeam() : none;
}

void QuickPassingLogic::SpawnWave() {
    if (_gameOver) return;
    _danceList.clear();
    _inputEnabled = false;
    // The clock and the taps stay off until PlayersReachedMidfield turns both on again.
    _timerActive = false;
    SetCutsceneTime(true);

    Engine::Random& random = Stream();
    const int available = static_cast<int>(_receiverPool.size());
    // The integer Range leaves out its upper end, hence the + 1 to make a full wave possible.
    const int n = std::min(random.Range(MIN_PLAYERS_PER_WAVE, MAX_PLAYERS_PER_WAVE + 1), available);
    // All of these start at the wave's size and fall separately: one for arrivals at midfield, one
    // for receivers leaving the field, one for catches.
    _totalPlayers = _runningToMidfield = _runningOffField = _leftToCatch = n;
    // The share is drawn anew for each wave. A wave of 5 with a share of 0.5 gives 2.5, rounded to
    // 2 team-mates and 3 opponents.
    const int teammates = std::min(n, RoundHalfToEven(static_cast<float>(n) * random.Range(MIN_PERCENT_YOUR_TEAM, MAX_PERCENT_YOUR_TEAM)));
    _teammatesLeft = teammates;

    _takenPoints.clear();
    _opponents.clear();
    _allReceivers.clear();
    const std::string& opponents = OpponentTeam();
    for (int i = 0; i < n; ++i) {
        QuickPassingReceiver* receiver = _receiverPool[static_cast<size_t>(i)].Get();
        if (!receiver) continue;
        receiver->GetSceneObject().SetActive(true);
        // Pooled receivers still carry the flags of their last wave; one left Selected could not
        // be thrown to.
        receiver->Selected = false;
        receiver->Dancing = false;
        // The first receivers in the pool are the team-mates and the rest opponents, so a receiver
        // can change sides from wave to wave.
        const bool teammate = i < teammates;
        DressReceiver(*receiver, teammate ? _playerTeam : opponents, teammate);
        if (!teammate) _opponents.push_back(receiver);
        _allReceivers.push_back(receiver);
        SetupReceiverPathing(*receiver);
    }
    ++_waves;
}

// Draws a run from one sideline to the other with a stop on the way, and tries again while the
// stop is too close to or in line with an earlier one. After MAX_DESTINATION_ITERATIONS tries the
// last draw is used as it is, so the loop always ends.
void QuickPassingLogic::SetupReceiverPathing(QuickPassingReceiver& receiver) {
    Engine::Random& random = Stream();
    const glm::vec3 leftUpper = PointOf(leftUpperBound), leftLower = PointOf(leftLowerBound);
    const glm::vec3 rightUpper = PointOf(rightUpperBound), rightLower = PointOf(rightLowerBound);
    glm::vec3 start{0.0f}, pause{0.0f}, end{0.0f};
    for (int i = 0; i < MAX_DESTINATION_ITERATIONS; ++i) {
        const bool fromRight = random.Range(0, 2) == 1;
        // Each draw is a statement of its own, which fixes the order in which the stream is used;
        // C++ does not fix the order of draws made inside one argument list.
        const float r1 = random.Value01();
        const float r2 = random.Value01();
        const float r3 = random.RangeExclusive(MIN_PERCENT_DESTINATION, MAX_PERCENT_DESTINATION);
        start = fromRight ? Engine::Math::Lerp(rightUpper, rightLower, r1) : Engine::Math::Lerp(leftUpper, leftLower, r1);
        end = fromRight ? Engine::Math::Lerp(leftUpper, leftLower, r2) : Engine::Math::Lerp(rightUpper, rightLower, r2);
        // The stop lies at the fraction r3 of the way: from x = -20 to x = 20 with r3 = 0.6 it is
        // at x = 4.
        pause = Engine::Math::Lerp(start, end, r3);
        if (IsViablePausePoint(pause, _takenPoints)) break;
    }
    receiver.SetupPathing(start, pause, end);
    receiver.StartPath();
    _takenPoints.push_back(pause);
}

// One event reports both ends of the run, and the path state tells them apart: Waiting is the stop
// at midfield, Off the far sideline.
void QuickPassingLogic::OnReceiverArrived(Player* player) {
    auto* receiver = dynamic_cast<QuickPassingReceiver*>(player);
    if (!receiver) return;
    if (receiver->PathState() == QuickPassingReceiver::Path::Waiting) PlayerReachedDestination(*receiver);
    else if (receiver->PathState() == QuickPassingReceiver::Path::Off) PlayerRanOffField(*receiver);
}

void QuickPassingLogic::PlayerReachedDestination(QuickPassingReceiver& receiver) {
    --_runningToMidfield;
    // Only team-mates join the dance list; opponents just count as arrived.
    if (receiver.IsPlayerTeam) _danceList.push_back(&receiver);
    if (_runningToMidfield <= 0) PlayersReachedMidfield();
}

void QuickPassingLogic::PlayersReachedMidfield() {
    // A wave that arrives after time is up must not start the clock or the dancing again.
    if (_gameOver) return;
    _timerActive = true;
    StopRoutine(_dance);
    _dance = Engine::StartRoutine(*this, SafetyDance(), "SafetyDance");
    SetCutsceneTime(false);
    _inputEnabled = true;
}

void QuickPassingLogic::PlayerRanOffField(QuickPassingReceiver& receiver) {
    --_runningOffField;
    receiver.GetSceneObject().SetActive(false);
    // The count began with the whole wave, so the next one waits for team-mates and opponents
    // alike.
    if (_runningOffField <= 0) {
        StopRoutine(_dance);
        SetupNewWave();
    }
}

// Clears the field and takes back the balls before the next wave. After the game's end it still
// clears, but SpawnWave then returns at once.
void QuickPassingLogic::SetupNewWave() {
    for (QuickPassingReceiver* receiver : _allReceivers) receiver->GetSceneObject().SetActive(false);
    _allReceivers.clear();
    // The balls the wave caught come back to the quarterback's side.
    for (PooledBall& pooled : _ballPool) {
        Ball* ball = pooled.ball.Get();
        if (!ball) continue;
        ball->StopMotion();
        ball->GetTransform().SetParent(&GetTransform(), false);
        // Being inactive is what marks a ball as free for FreeBall.
        ball->GetSceneObject().SetActive(false);
    }
    SpawnWave();
}

void QuickPassingLogic::ResetFormationHandler() { SetIsGameplayInProgress(false); }

// Ends the wave at once, without waiting for the receivers to run off one by one.
void QuickPassingLogic::PlayersOffField() {
    StopRoutine(_dance);
    SetupNewWave();
}

Engine::Routine QuickPassingLogic::SafetyDance() {
    while (!_gameOver) {
        // The wait comes first in each round, so an empty candidate list can't make the loop spin
        // without yielding.
        co_await Engine::WaitSeconds(Stream().Range(DANCE_WAIT_MIN, DANCE_WAIT_MAX));
        // Rebuilt after every wait, since catches take receivers off _danceList in the meantime.
        _danceCandidates.clear();
        for (QuickPassingReceiver* receiver : _danceList)
            if (!receiver->Dancing) _danceCandidates.push_back(receiver);
        if (_danceCandidates.empty()) continue;
        _danceCandidates[static_cast<size_t>(Stream().Range(0, static_cast<int>(_danceCandidates.size())))]->Dance();
    }
    _dance = {};
}

// ---- throws and catches ----

QuickPassingLogic::PooledBall* QuickPassingLogic::FreeBall() {
    for (PooledBall& pooled : _ballPool)
        if (Ball* ball = pooled.ball.Get(); ball && !ball->GetSceneObject().IsActiveSelf()) return &pooled;
    return nullptr;
}

void QuickPassingLogic::ThrowToReceiver(QuickPassingReceiver* receiver) {
    // Selected is tested here too, so a receiver gets no second ball, whoever raised the click.
    if (_gameOver || !_inputEnabled || !receiver || receiver->Selected) return;
    PooledBall* pooled = FreeBall();
    Quarterback* qb = quarterback.Get();
    // Checked before anything changes: without a free ball or a quarterback the receiver stays
    // unselected and can be tapped again.
    if (!pooled || !qb) return;
    qb->SetAnimationState(Character::AnimState::Throw);
    // He turns to face the receiver he throws to.
    glm::vec3 toward = receiver->GetTransform().Position() - qb->GetTransform().Position();
    toward.y = 0.0f;
    // Normalizing a vector of almost no length would give an invalid rotation, so he keeps his
    // facing when the two stand on one spot.
    if (glm::length(toward) > 1e-4f) qb->GetTransform().SetRotation(Engine::Math::LookRotation(glm::normalize(toward)));
    PlaySound(Sounds::Ball::BallThrow);
    // Marked at the throw and not at the catch, so taps during the flight pass him over.
    receiver->Selected = true;

    Ball* ball = pooled->ball.Get();
    Engine::Transform& b = ball->GetTransform();
    b.SetParent(&GetTransform(), false);
    b.SetPosition(qb->GetTransform().Position());
    b.SetRotation(qb->GetTransform().Rotation());
    b.Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);
    ball->GetSceneObject().SetActive(true);
    // No handle is kept, as several balls can be in the air at once, each with its own routine.
    Engine::StartRoutine(*this, BallRoutine(pooled, receiver), "BallRoutine");
}

// Flies one ball and hands it over. The catch is decided by time, not by contact: the end point is
// fixed at the throw, and the receiver gets the ball when the flight time has passed.
Engine::Routine QuickPassingLogic::BallRoutine(PooledBall* pooled, QuickPassingReceiver* target) {
    // Refs are held across the wait because either object may be destroyed during the flight; both
    // are tested again afterwards.
    const Engine::Ref<Ball> ball = pooled->ball;
    const Engine::Ref<QuickPassingReceiver> receiver = target;
    const glm::vec3 start = ball->GetTransform().Position() + Engine::Math::Up;
    const glm::vec3 end = target->GetTransform().Position() + Engine::Math::Up;
    // Multiplying by the inverse speed gives the seconds: 20 units at an inverse of 0.05 would
    // take 1 s.
    const float flightTime = glm::length(end - start) * INV_BALL_SPEED;
    pooled->path->Retarget(start, end, end.y + BALL_HEIGHT_MAX, flightTime);
    ball->ToggleParticleTrail(TrailColor::Blue);
    ball->StartMotion();
    co_await Engine::WaitSeconds(flightTime);
    Ball* flying = ball.Get();
    QuickPassingReceiver* catcher = receiver.Get();
    if (!flying || !catcher) co_return;
    flying->StopMotion();
    flying->DeactivateParticleTrails();
    catcher->CaughtBall(flying);
    PlaySound(Sounds::Ball::BallCatch);
}

void QuickPassingLogic::ScorePoints(Player* player) {
    auto* receiver = dynamic_cast<QuickPassingReceiver*>(player);
    // A ball that lands after time is up no longer scores.
    if (_gameOver || !receiver) return;
    _danceList.erase(std::remove(_danceList.begin(), _danceList.end(), receiver), _danceList.end());
    --_leftToCatch;
    receiver->Selected = true;
    // Served: the diamond shows only who still waits for a ball.
    receiver->EnableIndicator(false);
    // The side the receiver was sent out for, not his jersey: opponents in the player's own
    // colours are still opponents.
    if (receiver->IsPlayerTeam) {
        OnTeamCaughtBall.Raise(receiver);
        // Opponents need not be served: the wave is over with the last team-mate's catch, and
        // until then the clock goes on.
        if (--_teammatesLeft > 0) return;
        _timerActive = false;
        _inputEnabled = false;
        SetCutsceneTime(true);
        // The list holds only opponents who have not caught a ball, since each catch removes one
        // below. They are marked as taken and sent off.
        for (QuickPassingReceiver* opponent : _opponents) {
            opponent->Selected = true;
            opponent->EndPath();
        }
        PlaySound(Sounds::General::WhistleEndOfPlay);
        return;
    }
    Engine::Log::Info("Enemy caught ball");
    OnEnemyCaughtBall.Raise(receiver);
    _opponents.erase(std::remove(_opponents.begin(), _opponents.end(), receiver), _opponents.end());
    // Matters for a wave without team-mates, which has no last team-mate's catch to halt the
    // clock.
    if (_leftToCatch <= 0) {
        _timerActive = false;
        SetCutsceneTime(true);
    }
}

void QuickPassingLogic::OnDisable() {
    // A game left in the middle of a wave does not leave the engine running fast.
    if (!_gameOver) SetCutsceneTime(false);
}

} // namespace Zorvex::Project
