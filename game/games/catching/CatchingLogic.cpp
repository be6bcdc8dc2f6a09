/*
 * Runs the drill's scene: ball machines fire, input moves the running back, and each landing is
 * judged by how near he stands. SetupPlay places the logic, the camera and the line and makes the
 * machines; StartGame then starts two routines, one that subscribes to the machines' landings and
 * one that fires them in rounds. A landing ends as OnCatch or OnMiss, which the controller turns
 * into score. The routines share the list of machines with Cleanup, which can empty it while they
 * wait, so they check the index again after a wait.
 */
#include "game/games/catching/CatchingLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "framework/AudioManager.h"
#include "game/core/field/Field.h"
#include "game/core/players/Runningback.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/games/catching/Jug.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

CatchingLogic::CatchingLogic() = default;
CatchingLogic::~CatchingLogic() = default;

Runningback* CatchingLogic::GetRunningback() const { return _runningback.Get(); }

void CatchingLogic::LocalInitialize() { _jugs.clear(); }

std::shared_ptr<RunningPlay> CatchingLogic::SetupPlay() {
    // Read before the new play is set, so the first setup skips the reset and a later one goes
    // through it.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<RunningPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    Runningback* back = _runningback.Get();
    if (back) back->SetBaseSpeed(RUNNING_BACK_SPEED);
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);

    // The drill stands at its place before the camera is put behind the back, so the intro ends
    // where the drill's camera stays.
    Field* stadium = field();
    if (stadium) {
        const glm::vec3 middle = stadium->fullFieldMiddle();
        GetTransform().SetPosition({middle.x, middle.y, LOGIC_Z});
    }
    if (back) {
        if (state() == GameState::Intro) {
            // When the intro's camera move can't start, the camera is put at its final place at
            // once and play starts from here.
            if (!StartCameraIntro(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION)) {
                PlaceCamera();
                StartPlay();
            }
        } else if (state() != GameState::Outro) {
            PlaceCamera();
        }
    }

    if (stadium) {
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        // Both ends share one depth, so the line runs straight across the field between its side
        // edges.
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, LINE_Z}, {right.x, right.y, LINE_Z});
        stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    }
    MakeJugs();
    std::vector<Engine::SceneObject*> leftovers;
    // The search covers the scene and not just this logic's children, so targets left from an
    // earlier game go as well.
    GetScene().FindAllWithTag(TargetTag, leftovers);
    for (Engine::SceneObject* target : leftovers) GetScene().Destroy(target);
    return play;
}

void CatchingLogic::MakeJugs() {
    for (const Engine::Ref<Jug>& old : _jugs)
        if (Jug* jug = old.Get()) jug->Cleanup();
    _jugs.clear();
    // The old machines are gone by now, so without a template the list stays empty and the firing
    // rounds pass with nothing to launch.
    if (!_jugTemplate) {
        Engine::Log::Error("[CatchingLogic]SetupPlay- No ball machine template: nothing will be thrown");
        return;
    }
    const ChallengeGoalData* goal = challengeGoalData();
    // The goal's team comes first, then the field's; with neither, the name is empty.
    const std::string team = goal ? goal->playerTeamAbbrev : (field() ? field()->playerTeam() : std::string());
    Runningback* back = _runningback.Get();
    for (const Engine::Ref<Engine::Transform>& spot : _jugPositions) {
        const Engine::Transform* place = spot.Get();
        Engine::SceneObject* object = place ? GetScene().Instantiate(_jugTemplate, &GetTransform()) : nullptr;
        Jug* jug = object ? object->GetComponent<Jug>() : nullptr;
        // A spot that is unset or gives no machine is passed over, so the list can be shorter than
        // the list of spots.
        if (!jug) continue;
        object->GetTransform().SetPosition(place->Position());
        // The quaternion takes w first, so this is no rotation: the machine stands square to the
        // world whatever its parent's turn.
        object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        jug->Initialize(field(), _ballTemplate, JUG_STARTING_LINE, back ? &back->GetTransform() : nullptr, team);
        _jugs.emplace_back(jug);
    }
}

void CatchingLogic::PlaceCamera() {
    if (Runningback* back = _runningback.Get())
        SetCameraRelativeToObject(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION);
}

// No press is awaited: the first update in the ready state moves straight on to play.
void CatchingLogic::UpdateReadyState() { SetState(GameState::InProgress); }

void CatchingLogic::UpdateInProgressState() {
    Runningback* back = _runningback.Get();
    if (!back) return;
    const Engine::Input& input = Engine::Input::Current();
    glm::vec3 move(input.GetAxis(Player::HORIZONTAL_INPUT) * INPUT_DESTINATION_SCALE, 0.0f,
                   input.GetAxis(Player::VERTICAL_INPUT) * INPUT_DESTINATION_SCALE);
    if (move != glm::vec3(0.0f)) {
        // At the line only the sideways part of a backward push moves him.
        if (back->GetTransform().Position().z <= BACKWARD_LIMIT_Z && move.z < 0.0f) move.z = 0.0f;
        // The destination is set anew from where he stands, so it stays ahead of him while the
        // stick is held. A straight backward push at the line leaves him his own position as
        // destination.
        back->SetFixedDestination(back->GetTransform().Position() + move);
    } else {
        // Without this he would run on to the last destination after the stick is let go.
        back->StopNavigation();
    }
    if (state() != GameState::Intro && state() != GameState::Outro) PlaceCamera();
}

void CatchingLogic::StartGame() {
    SetIsGameplayInProgress(true);
    // Only this logic's own routines: the camera's work on the same object goes on.
    StopOwnRoutines();
    _initJugs = Engine::StartRoutine(*this, InitJugs(), "InitJugs");
    _shootBalls = Engine::StartRoutine(*this, ShootBalls(), "ShootBalls");
}

void CatchingLogic::StopOwnRoutines() {
    for (Engine::RoutineHandle* handle : {&_initJugs, &_shootBalls}) {
        // Handles are emptied after the stop, so calling this again, or before a start, does
        // nothing.
        if (!handle->IsEmpty()) Engine::StopRoutine(*handle);
        *handle = {};
    }
}

// Subscribes to the machines one at a time, an interval apart: the third is heard only after three
// intervals. A landing before its machine's turn raises neither a catch nor a miss.
Engine::Routine CatchingLogic::InitJugs() {
    for (size_t k = 0; k < _jugs.size(); ++k) {
        co_await Engine::WaitSeconds(JUG_START_INTERVAL);
        // Cleanup may have emptied the list during the wait.
        if (k >= _jugs.size()) break;
        if (Jug* jug = _jugs[k].Get()) jug->OnBallReachedDestination.Add({this, &CatchingLogic::OnBallReachedDestination});
    }
    // Marks the routine as finished, so that StopOwnRoutines has nothing left to stop here.
    _initJugs = {};
}

// Has no end of its own and runs until StopOwnRoutines. The wait after each shot is the machine's
// hit timer less one second for every five full levels of difficulty: at 7 it is one second
// shorter, at 4 it is unchanged.
Engine::Routine CatchingLogic::ShootBalls() {
    while (true) {
        co_await Engine::WaitSeconds(SHOT_ROUND_DELAY);
        // Capped once a round, as catches can raise it past the limit in between.
        difficulty = std::min(difficulty, MAX_DIFFICULTY);
        for (size_t k = 0; k < _jugs.size(); ++k) {
            Jug* jug = _jugs[k].Get();
            if (!jug) continue;
            jug->LaunchBall();
            jug->SetDifficulty(static_cast<float>(difficulty));
            // A wait of nothing or less goes on at the next frame.
            co_await Engine::WaitSeconds(std::max(0.0f, jug->hitTimer() - static_cast<float>(difficulty / 5)));
        }
    }
}

void CatchingLogic::OnBallReachedDestination(glm::vec3 position, float radius, int targetScore) {
    Runningback* back = _runningback.Get();
    // With no back the position is far outside the field, so the ball counts as a miss.
    const glm::vec3 at = back ? back->GetTransform().Position() : glm::vec3(1e9f);
    // Measured on the ground: the ball comes down just above it.
    if (glm::length(glm::vec2(at.x - position.x, at.z - position.z)) <= radius) {
        back->TriggerDiageticScoreText(fmt::format("+{0}", targetScore * multiplier));
        GameController* root = GameController::Instance();
        if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr)
            audio->Play(AssetPaths::Audio::Player_Catch_01, "SFX", false, 1.0f);
        // The plain points go out, since the scoring data applies the multiplier itself; sending
        // the product would multiply twice. The text above comes first because handling this event
        // raises the multiplier.
        OnCatch.Raise(targetScore);
    } else {
        OnMiss.Raise();
    }
}

// Ends the firing and removes the machines and the ball. SetupPlay has to make new machines before
// the drill can be played again.
void CatchingLogic::Cleanup() {
    difficulty = 0;
    for (const Engine::Ref<Jug>& ref : _jugs)
        if (Jug* jug = ref.Get()) jug->Cleanup();
    _jugs.clear();
    if (Engine::SceneObject* ballObject = this->ballObject()) GetScene().Destroy(ballObject);
    StopOwnRoutines();
}

void CatchingLogic::SetSuccessAnimation() {
    SetState(GameState::Outro);
    if (Runningback* back = _runningback.Get()) {
        // He is stopped before the celebration, so he doesn't go on towards his last destination.
        back->StopNavigation();
        back->SetAnimationState(Character::AnimState::Celebrate);
    }
}

void CatchingLogic::ToggleDiegeticScoreText(int score) {
    if (Runningback* back = _runningback.Get()) back->TriggerDiageticScoreText(score);
}

// Takes away the line that SetupPlay put down.
void CatchingLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
