/*
 * Runs one play after another for a ball carrier, from lining up at a yard to registering the yard
 * reached. LocalInitialize must come first, since it wires the tackle event and creates the
 * handler that EndOfPlay needs. SetupPlay then fetches a play and places field, camera and
 * formation; UpdateReadyState waits for input and snaps; UpdateInProgressState steers until the
 * goal line. A tackle and the goal line both lead into EndOfPlay, whose routine outlives the
 * frame, so IsEndOfPlayRunning keeps a play from being ended twice. Yards count down towards the
 * goal line at 0.
 */
#include "game/games/RunningPlayLogic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/JoystickSteering.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/props/Ball.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

void PlaySound(std::string_view path) {
    // The audio manager is looked up at every call; without a game controller or a manager the
    // sound is skipped.
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

} // namespace

RunningPlayLogic::RunningPlayLogic() : formationHandler(std::make_unique<RunFormationHandler>()) {}
// Defined here because the unique_ptr members point to types the header only declares, and
// destroying them needs the full types.
RunningPlayLogic::~RunningPlayLogic() = default;

Runningback* RunningPlayLogic::GetRunningback() const { return runner.Get(); }

// Rounding up keeps the runner at yard 1 until he has really crossed: 0.2 gives 1, while 0 and
// -0.4 give 0. A missing runner or field also gives 0, so callers must tell that case from a
// touchdown themselves.
int RunningPlayLogic::GetBallLocation() const {
    const Runningback* back = runner.Get();
    const Field* stadium = field();
    if (!back || !stadium) return 0;
    return static_cast<int>(std::ceil(stadium->InnerWorldToFieldLongitudePosition(back->GetTransform().Position().z)));
}

void RunningPlayLogic::LocalInitialize() {
    if (formationHandler) formationHandler->Initialize(*this, field());
    if (Runningback* back = runner.Get()) back->OnInvolvedInTackle.Add({this, &RunningPlayLogic::OnRunningbackTackled});
    if (!_endOfPlay) _endOfPlay = std::make_unique<Tandrel::RoutineHandler>(*this);
    GameMode::SetBallCarrier(runner.Get());
    DeterminePlayers(Players());
    OnPlayersDetermined();
}

void RunningPlayLogic::DeterminePlayers(const std::vector<Engine::Ref<Player>>& players) {
    // Clearing first keeps a repeated call from listing players twice. Empty references are
    // dropped, and every side other than Visitor counts as offence.
    OffensivePlayers.clear();
    DefensivePlayers.clear();
    for (const Engine::Ref<Player>& ref : players) {
        const Player* player = ref.Get();
        if (!player) continue;
        (player->teamAffiliation == Character::PlayerTeam::Visitor ? DefensivePlayers : OffensivePlayers).push_back(ref);
    }
}

std::shared_ptr<RunningPlay> RunningPlayLogic::SetupPlay() {
    Runningback* back = runner.Get();
    if (back) back->StopTouchdown();
    // Read before SetCurrentPlay replaces the play; afterwards the first play could not be told
    // from later ones, and only later ones need the reset below.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<RunningPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    // Without a play the logic's object is already active, but position, camera, formation and
    // current play stay as they were.
    if (!play) return nullptr;

    Field* stadium = field();
    if (stadium) {
        const glm::vec3 middle = stadium->fullFieldMiddle();
        GetTransform().SetPosition(
            {middle.x, middle.y, stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation()))});
    }
    if (hadPlay) {
        ResetInitialState();
        // A defender frozen by the last play's power thaws for the next.
        if (formationHandler)
            for (const Engine::Ref<Player>& d : formationHandler->defenders)
                if (Player* defender = d.Get())
                    if (auto* freeze = defender->GetComponent<FreezeSource>()) freeze->Reset();
        ResetPowerForNextPlay();
    }
    SetCurrentPlay(play);

    const ChallengeGoalData* goal = challengeGoalData();
    const bool inDrive = goal && goal->assignedChallengeType == ChallengeType::Drive;
    if (back) {
        // Drives and plays outside the intro cut straight to the runner, while during the outro
        // the camera is left alone. Otherwise the intro flight starts; if it cannot, the camera is
        // placed at once and StartPlay is called from here.
        if (inDrive || state() != GameState::Intro) {
            if (state() != GameState::Outro)
                SetCameraRelativeToObject(back->GetTransform(), _camera.zOffset, _camera.height, _camera.pitch);
        } else if (!StartCameraIntro(back->GetTransform(), _camera.zOffset, _camera.height, _camera.pitch)) {
            SetCameraRelativeToObject(back->GetTransform(), _camera.zOffset, _camera.height, _camera.pitch);
            StartPlay();
        }
    }

    if (stadium) {
        // The line takes its depth from the same start yard as the logic's own position and its
        // ends from the field's corners.
        const float z = stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation()));
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, z}, {right.x, right.y, z});
    }
    if (formationHandler) formationHandler->SetupRandomFormation();
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetBallVisible(true);
    return play;
}

void RunningPlayLogic::UpdateReadyState() {
    const Engine::Input& input = Engine::Input::Current();
    const float horizontal = input.GetAxis(Player::HORIZONTAL_INPUT);
    const float vertical = input.GetAxis(Player::VERTICAL_INPUT);
    // Any push on either axis is enough to snap, however small.
    if (horizontal == 0.0f && vertical == 0.0f) return;
    // A touch takes precedence over the mouse, and a push that begins over a UI button does not
    // start the play.
    const glm::vec2 pointer = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
    if (PointIsOverUIButton(pointer)) return;
    SnapBall();
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
}

void RunningPlayLogic::SnapBall() {
    // Listeners hear of the snap before the runner has the ball; OnSnapped comes last, once the
    // defence has been set moving.
    OnBallSnapped.Raise();
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Excited);
    Runningback* back = runner.Get();
    if (back) back->GiveBall(ball() ? static_cast<Engine::Component*>(ball()) : nullptr);
    PlaySound(Sounds::Ball::BallHut);
    PlaySound(Sounds::Ball::BallSnap);
    if (formationHandler && currentPlay()) formationHandler->BeginPlayMotion(*currentPlay());
    OnSnapped();
}

void RunningPlayLogic::UpdateInProgressState() {
    Runningback* back = runner.Get();
    if (!back) return;
    JoystickSteering::Steer(*back);
    PlaceCameraBehindRunner();
    // The field is tested because GetBallLocation also gives 0 without one, which would read as a
    // touchdown. The running check stops later frames from restarting the end during its delay.
    if (GetBallLocation() <= 0 && field() && !IsEndOfPlayRunning()) EndOfPlay(TOUCHDOWN_PLAY_END_DELAY);
}

void RunningPlayLogic::PlaceCameraBehindRunner() {
    const Runningback* back = runner.Get();
    if (!back) return;
    // The height is added to the runner's own: at 2 units up with the default 18, the camera gets
    // 20.
    SetCameraRelativeToObject(back->GetTransform(), _camera.zOffset, back->GetTransform().Position().y + _camera.height,
                              _camera.pitch);
}

void RunningPlayLogic::OnRunningbackTackled() {
    PlaySound(Sounds::Ball::PlayerTackled);
    TriggerCameraShake();
    PlayFinished.Raise();
    // A tackle during the touchdown delay still makes its sound, shake and event but cannot
    // register a second result. The zero delay makes the routine skip its wait.
    if (!IsEndOfPlayRunning()) EndOfPlay(0.0f);
    SetIsGameplayInProgress(false);
}

bool RunningPlayLogic::IsEndOfPlayRunning() const { return _endOfPlay && _endOfPlay->IsRunningRoutine(); }

void RunningPlayLogic::ResetFormationHandler() {
    if (formationHandler) formationHandler->Reset();
    SetIsGameplayInProgress(false);
}

void RunningPlayLogic::EndOfPlay(float delay) {
    if (!_endOfPlay) return;
    // A static function with parameters keeps the logic pointer and the delay in the coroutine's
    // own frame, so they last across the wait; captures of a temporary lambda would not.
    struct Steps {
        static Engine::Routine Run(RunningPlayLogic* self, float wait) {
            self->BeforeEndOfPlay();
            self->SetIsGameplayInProgress(false);
            self->SetState(GameState::Idle);
            for (const Engine::Ref<Player>& p : self->Players())
                if (Player* player = p.Get()) player->ResetSpecialEffects();
            PlaySound(Sounds::General::WhistleEndOfPlay);
            Runningback* back = self->runner.Get();
            Field* stadium = self->field();
            const int finalYard = (back && stadium) ? self->GetBallLocation() : 0;
            const std::shared_ptr<RunningPlay> play = self->currentPlay();
            const int start = play ? play->startLocation() : 0;
            // Fewer yards is better: from 25, ending at 18 is a gain and registers 18, while
            // ending at 25 or 30 registers the old 25 as a failure.
            const bool gained = play && finalYard < start;
            if (gained) {
                if (stadium) stadium->SetCrowdState(CrowdAnimation::Celebrate, finalYard <= 0 ? CrowdSound::Score : CrowdSound::Success);
                // A runner past the goal line can have a negative yard, say -3, which is
                // registered as 0.
                play->RegisterPlayResult(std::max(finalYard, 0), true);
            } else {
                if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
                if (play) play->RegisterPlayResult(start, false);
            }
            // The result is registered by now, so the delay only holds back the formation reset
            // and the celebration.
            if (wait > 0.0f) co_await Engine::WaitSeconds(wait);
            if (self->formationHandler) self->formationHandler->Reset();
            for (const Engine::Ref<Player>& p : self->Players())
                if (Player* player = p.Get()) player->StopNavigation();
            // Uses the yard measured before the wait, so where the runner has gone since does not
            // change the outcome.
            if (gained && finalYard <= 0 && back) {
                back->Touchdown();
                self->SetCameraToPanTowardsObject(back->GetTransform());
            }
            self->_endOfPlay->SetRoutine(nullptr);
        }
    };
    _endOfPlay->SetRoutine(Steps::Run(this, delay));
}

void RunningPlayLogic::ToggleDiegeticScoreText(int score) {
    if (Runningback* back = runner.Get()) back->TriggerDiageticScoreText(score);
}

// Removes the line SetupPlay placed, so it does not stay on the field when this logic is switched
// off.
void RunningPlayLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
