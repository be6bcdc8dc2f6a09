/*
 * Runs one play from the snap to the tackle or touchdown. A press in the ready state snaps the
 * ball, which starts the run and the spawner; each in-progress update then advances the difficulty
 * clock, moves both figures and looks for the touchdown. Defenders arrive through the spawner's
 * events and are listed by side, so a swipe goes through one list only. Tackle and touchdown both
 * pass through PlayOver, whose flag shuts out later swipes and tackles until the next snap. The
 * clock outlives the play, while the lists are emptied before it ends.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardLogic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSwipeControls.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

RunningbackBodyguardLogic::RunningbackBodyguardLogic() {
    // No defensive formation: the spawner's defenders are the defence.
    formationHandler.reset();
    SetCameraPlacement({DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION});
    // Room for a full pool on either side. Knocked-down defenders stay listed until the recall, so
    // a long play may still grow a list beyond this.
    _defensivePlayersLeft.reserve(MaxDefendersASide);
    _defensivePlayersRight.reserve(MaxDefendersASide);
}

// Defined here, where RoutineHandler is a complete type, as deleting it through the unique_ptr
// member requires.
RunningbackBodyguardLogic::~RunningbackBodyguardLogic() = default;

// Each of these four may be left unset: the code tests the reference before using it and skips
// what depends on it.
void RunningbackBodyguardLogic::SetFullback(Player* fullback) { _fullback = fullback; }
void RunningbackBodyguardLogic::SetSpawner(RunningbackBodyguardSpawner* spawner) { _spawner = spawner; }
void RunningbackBodyguardLogic::SetSwipeControls(RunningbackBodyguardSwipeControls* controls) { _swipeControls = controls; }
void RunningbackBodyguardLogic::SetIndicator(Engine::SceneObject* indicator) { _indicator = indicator; }
Player* RunningbackBodyguardLogic::Fullback() const { return _fullback.Get(); }
RunningbackBodyguardSpawner* RunningbackBodyguardLogic::Spawner() const { return _spawner.Get(); }
RunningbackBodyguardSwipeControls* RunningbackBodyguardLogic::SwipeControls() const { return _swipeControls.Get(); }
Engine::SceneObject* RunningbackBodyguardLogic::Indicator() const { return _indicator.Get(); }

void RunningbackBodyguardLogic::OnPlayersDetermined() {
    // Made on the first call and kept, so that a later call does not replace the handler and
    // whatever it is running.
    if (!_hitRoutine) _hitRoutine = std::make_unique<Tandrel::RoutineHandler>(*this);
    // Both run where the logic sets them, never by navigation.
    for (Player* figure : {static_cast<Player*>(GetRunningback()), _fullback.Get()})
        if (figure) {
            figure->SetUseExternalMovement(true);
            figure->SetCharacterType(Player::PlayerType::Average);
        }
    if (RunningbackBodyguardSwipeControls* swipes = _swipeControls.Get()) {
        swipes->SwipedLeft.Add({this, &RunningbackBodyguardLogic::OnSwipeLeft});
        swipes->SwipedRight.Add({this, &RunningbackBodyguardLogic::OnSwipeRight});
    }
    if (RunningbackBodyguardSpawner* spawner = _spawner.Get()) {
        const ChallengeGoalData* goal = challengeGoalData();
        // Without a goal the team name is empty, and the spawner then leaves out its defenders'
        // team set-up.
        spawner->Init(goal ? goal->OpposingTeam() : std::string());
        spawner->OnOpponentSpawned.Add({this, &RunningbackBodyguardLogic::OnOpponentSpawned});
        spawner->InBounds.Add({this, &RunningbackBodyguardLogic::PlayerInBounds});
    }
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(false);
}

// The cubic is flat around 20 s and steep towards the ends. At 0 s x is -0.6, so -0.216 + 0.2 is
// clamped to 0; 20 s gives 0.2, 40 s gives 0.416, and the clock's limit of 50 s gives 0.929, so
// play never reaches 1.
float RunningbackBodyguardLogic::DifficultyAt(float seconds) {
    const float x = (seconds - 20.0f) * 0.03f;
    return std::clamp(x * x * x + 0.2f, 0.0f, 1.0f);
}

std::string RunningbackBodyguardLogic::DifficultyString(float d) {
    if (d < 0.05f) return "0";
    if (d > 0.95f) return "1";
    const float tenths = 10.0f * d;
    const float whole = std::floor(tenths);
    // Only the part after the whole tenths is rounded, so in the default rounding mode a half
    // drops to 0: 0.75 is 7.5 tenths and gives "0.7". Values above 0.95 have already returned,
    // which keeps the digit from becoming 10.
    return "0." + std::to_string(static_cast<int>(whole + std::nearbyint(tenths - whole)));
}

std::string RunningbackBodyguardLogic::DifficultyString() const {
    const RunningbackBodyguardSpawner* spawner = _spawner.Get();
    return DifficultyString(spawner ? spawner->Difficulty() : 0.0f);
}

// The clamp holds at both ends: a tackle at 4 s takes the clock to 0, not -6, and a touchdown at
// 49 s takes it to 50.
void RunningbackBodyguardLogic::ModifyTime(float value) { _inGameTime = std::clamp(_inGameTime + value, 0.0f, MAX_TIME_DIFFICULTY); }

void RunningbackBodyguardLogic::PlayOver() {
    // OnSwipe and OnRunningbackTackled test this flag, and OnSnapped clears it for the next play.
    _playOver = true;
    if (RunningbackBodyguardSpawner* spawner = _spawner.Get()) spawner->StopSpawningRoutine();
    _playersInBounds = 0;
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(false);
}

void RunningbackBodyguardLogic::OnOpponentSpawned(RunningbackBodyguardOpponent* opponent, EnemySide side) {
    if (!opponent) return;
    const Engine::Delegate<void()> tackle(this, &RunningbackBodyguardLogic::OnRunningbackTackled);
    // Defenders are pooled and come back with the handler of an earlier charge still attached.
    // Removing it first keeps one arrival from calling the tackle several times.
    opponent->DestinationReached.RemoveAll(tackle);
    opponent->DestinationReached.Add(tackle);
    (side == EnemySide::Right ? _defensivePlayersRight : _defensivePlayersLeft).emplace_back(opponent);
}

void RunningbackBodyguardLogic::PlayerInBounds() {
    // Nothing sets this flag again, so the event is raised once in the life of this object, not
    // once a play.
    if (_firstPlayer) {
        _firstPlayer = false;
        FirstPlayerInBounds.Raise();
    }
    ++_playersInBounds;
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(true);
}

void RunningbackBodyguardLogic::PlayerOutOfBounds(const RunningbackBodyguardOpponent& opponent) {
    // A fast defender who skipped the outer band was never counted in, so counting him out would
    // make the total too low and hide the indicator while another is still in reach.
    if (!opponent.WasInBounds()) return;
    --_playersInBounds;
    if (_playersInBounds <= 0)
        if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(false);
}

void RunningbackBodyguardLogic::UpdateReadyState() {
    const Engine::Input& input = Engine::Input::Current();
    glm::vec2 at;
    if (input.TouchCount() > 0) {
        at = input.GetTouch(0).position;
    } else if (input.GetMouseButton(0)) {
        at = input.MousePosition();
    } else {
        return;
    }
    // Must come before the snap: a press on a button leaves the state as it is, and the next
    // update looks at the input afresh.
    if (PointIsOverUIButton(at)) return;
    SnapBall();
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
}

void RunningbackBodyguardLogic::OnSnapped() {
    _playOver = false;
    // The cast gives both entries the same type; a braced list of a Runningback* and a Player*
    // would not compile here.
    for (Player* figure : {static_cast<Player*>(GetRunningback()), _fullback.Get()})
        if (figure) figure->SetAnimationState(Character::AnimState::Run);
    if (RunningbackBodyguardSpawner* spawner = _spawner.Get()) spawner->StartSpawningRoutine();
}

void RunningbackBodyguardLogic::UpdateInProgressState() {
    const float dt = Engine::Time::DeltaTime();
    ModifyTime(dt);
    if (RunningbackBodyguardSpawner* spawner = _spawner.Get()) spawner->UpdateDifficulty(DifficultyAt(_inGameTime));
    Runningback* back = GetRunningback();
    Player* fullback = _fullback.Get();
    // Both figures get the same step along z, 0.14 units in a 0.02 s frame, so the gap between
    // them stays constant. The block changes only x during its motion, which lets the two
    // movements add up.
    const glm::vec3 run(0.0f, 0.0f, RUNNING_BACK_SPEED * dt);
    if (fullback) fullback->GetTransform().SetPosition(fullback->GetTransform().Position() + run);
    if (back) back->GetTransform().SetPosition(back->GetTransform().Position() + run);
    if (back) {
        const CameraPlacement& camera = cameraPlacement();
        SetCameraRelativeToObject(back->GetTransform(), camera.zOffset, back->GetTransform().Position().y + camera.height, camera.pitch);
    }
    const Field* stadium = field();
    // The fullback's own position stops the spawner, apart from the runner's touchdown below.
    // Rounding up means that 0.4 still counts as 1 and spawning goes on; it stops at 0 or less.
    if (fullback && stadium && std::ceil(stadium->InnerWorldToFieldLongitudePosition(fullback->GetTransform().Position().z)) <= 0.0f)
        if (RunningbackBodyguardSpawner* spawner = _spawner.Get()) spawner->StopSpawningRoutine();
    // The runner stays past the line in later frames, so without the last test each of them would
    // end the play again.
    if (back && stadium && GetBallLocation() <= 0 && !IsEndOfPlayRunning()) {
        EndOfPlay(TOUCHDOWN_PLAY_END_DELAY);
        PlayOver();
    }
}

void RunningbackBodyguardLogic::OnSwipe(EnemySide side) {
    // Raised before the test below, so listeners hear of swipes that come during a block or after
    // the play as well.
    Swipe.Raise();
    if (!_canBlock || _playOver) return;
    // Held false until HitRoutine has brought the fullback back, which makes the length of the
    // block the cooldown between swipes.
    _canBlock = false;
    for (const Engine::Ref<RunningbackBodyguardOpponent>& ref : side == EnemySide::Left ? _defensivePlayersLeft : _defensivePlayersRight) {
        RunningbackBodyguardOpponent* opponent = ref.Get();
        if (!opponent || !opponent->GetSceneObject().IsActiveSelf() || !opponent->CanBeHit()) continue;
        opponent->RegisterHit();
        // Comes after RegisterHit, which leaves WasInBounds as it was, so the defender is still
        // counted out correctly.
        PlayerOutOfBounds(*opponent);
        OnHit.Raise();
    }
    if (_hitRoutine) _hitRoutine->SetRoutine(HitRoutine(side == EnemySide::Left ? -1.0f : 1.0f));
}

// Moves the fullback sideways by PUSH_DISTANCE, 7 x 0.125 x 3 = 2.625 units, in 0.125 s and back
// in 0.375 s. The position is read again in each frame because the run keeps changing z; writing
// back the one saved at the start would undo the run.
Engine::Routine RunningbackBodyguardLogic::HitRoutine(float direction) {
    Player* fullback = _fullback.Get();
    if (!fullback) {
        // With nobody to move there is no cooldown, and the next swipe may block at once.
        _canBlock = true;
        co_return;
    }
    const glm::vec3 start = fullback->GetTransform().Position();
    const float from = start.x;
    const float to = from + direction * PUSH_DISTANCE;
    // Out, then back; y and z stay as the run sets them.
    for (float elapsed = 0.0f; elapsed < PLAYER_TACKLE_OUT_TIME; elapsed += Engine::Time::DeltaTime()) {
        glm::vec3 at = fullback->GetTransform().Position();
        at.x = glm::mix(from, to, elapsed / PLAYER_TACKLE_OUT_TIME);
        fullback->GetTransform().SetPosition(at);
        co_await Engine::NextFrame();
    }
    for (float elapsed = 0.0f; elapsed < PLAYER_TACKLE_IN_TIME; elapsed += Engine::Time::DeltaTime()) {
        glm::vec3 at = fullback->GetTransform().Position();
        at.x = glm::mix(to, from, elapsed / PLAYER_TACKLE_IN_TIME);
        fullback->GetTransform().SetPosition(at);
        co_await Engine::NextFrame();
    }
    // The loops end before their fraction reaches 1, so the last step leaves him a little beside
    // his lane. Setting x exactly keeps that remainder from adding up over many blocks.
    glm::vec3 at = fullback->GetTransform().Position();
    at.x = start.x;
    at.y = start.y;
    fullback->GetTransform().SetPosition(at);
    _canBlock = true;
    _hitRoutine->SetRoutine(nullptr);
}

void RunningbackBodyguardLogic::OnRunningbackTackled() {
    // Several defenders may finish their charges in one play. The first one ends it, and the rest,
    // or one arriving after a touchdown, change neither clock nor animation.
    if (_playOver) return;
    PlayOver();
    // Ten seconds can ease the game a lot: from 45 s to 35 s the difficulty falls from about 0.62
    // to 0.29.
    ModifyTime(TACKLED_TIME_MODIFIER);
    if (Runningback* back = GetRunningback()) back->SetAnimationState(Character::AnimState::Fall);
    // The run play's tackle: its sound, the shake, the end of the play.
    RunningPlayLogic::OnRunningbackTackled();
}

// Goes through everyone spawned in this play, knocked down or still charging, and then empties
// both lists so that the next play starts with none.
void RunningbackBodyguardLogic::RecallDefenders() {
    for (auto* list : {&_defensivePlayersLeft, &_defensivePlayersRight}) {
        for (const Engine::Ref<RunningbackBodyguardOpponent>& ref : *list)
            if (RunningbackBodyguardOpponent* opponent = ref.Get()) opponent->Recall();
        list->clear();
    }
}

void RunningbackBodyguardLogic::BeforeEndOfPlay() {
    RecallDefenders();
    // A touchdown gives the difficulty clock a little more.
    const std::shared_ptr<RunningPlay>& play = currentPlay();
    // The start must lie short of the line: a play that began at 0 or less gets no added time. The
    // pointers are tested first, before the ball's location is asked for.
    if (play && GetRunningback() && field() && GetBallLocation() <= 0 && play->startLocation() > 0) ModifyTime(TOUCHDOWN_TIME_MODIFIER);
}

} // namespace Zorvex::Project
