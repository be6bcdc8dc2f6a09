/*
 * Drives one running play after another in the scene. SetupPlay takes a play from the factory and
 * sets out field, camera and formation; the first steering input in the ready state snaps the
 * ball; while the play is in progress the input steers the runner and the camera follows him.
 * Crossing the goal line or a tackle starts EndOfPlay, a routine that records the result and
 * clears up. LocalInitialize has to run first, as it makes the handler that holds this routine and
 * subscribes to the tackle.
 */
#include "game/games/running/RunningLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/props/Ball.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/FieldLine.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <cmath>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

// Stays silent when there is no game controller or audio manager.
void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

} // namespace

RunningLogic::RunningLogic() : formationHandler(std::make_unique<RunFormationHandler>()) {}
RunningLogic::~RunningLogic() = default;

Runningback* RunningLogic::GetRunningback() const { return runner.Get(); }

void RunningLogic::LocalInitialize() {
    if (formationHandler) formationHandler->Initialize(*this, field());
    if (Runningback* back = runner.Get()) back->OnInvolvedInTackle.Add({this, &RunningLogic::OnRunningbackTackled});
    // Without this handler EndOfPlay returns at once and no result would be recorded.
    if (!_endOfPlay) _endOfPlay = std::make_unique<Tandrel::RoutineHandler>(*this);
    GameMode::SetBallCarrier(runner.Get());
}

std::shared_ptr<RunningPlay> RunningLogic::SetupPlay() {
    Runningback* back = runner.Get();
    if (back) back->StopTouchdown();
    // Read before SetCurrentPlay replaces the play: the first play finds the scene as built, later
    // ones have to undo the last.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<RunningPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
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
    }
    SetCurrentPlay(play);

    const ChallengeGoalData* goal = challengeGoalData();
    const bool inDrive = goal && goal->assignedChallengeType == ChallengeType::Drive;
    if (back) {
        // The intro is for a game outside a drive that is still in its Intro state. In a drive or
        // after the intro the camera goes straight to the runner, and during the outro it is left
        // alone.
        if (inDrive || state() != GameState::Intro) {
            if (state() != GameState::Outro)
                SetCameraRelativeToObject(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                          DEFAULT_CAMERA_ROTATION);
        } else if (!StartCameraIntro(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                     DEFAULT_CAMERA_ROTATION)) {
            // No intro could start, so there is none to wait for: the camera is set directly and
            // the play is started from here.
            SetCameraRelativeToObject(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                      DEFAULT_CAMERA_ROTATION);
            StartPlay();
        }
    }

    if (stadium) {
        const float z = stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation()));
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        // The line runs across the full width of the field at the starting yard and takes the
        // place of the last play's.
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, z}, {right.x, right.y, z});
    }
    if (formationHandler) formationHandler->SetupRandomFormation();
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetBallVisible(true);
    return play;
}

void RunningLogic::UpdateReadyState() {
    const Engine::Input& input = Engine::Input::Current();
    const float horizontal = input.GetAxis(Player::HORIZONTAL_INPUT);
    const float vertical = input.GetAxis(Player::VERTICAL_INPUT);
    // Any steering snaps the ball; with both axes at exactly 0 the play goes on waiting.
    if (horizontal == 0.0f && vertical == 0.0f) return;
    // The first touch is taken before the mouse. Input made on a UI button must not snap the ball.
    const glm::vec2 pointer = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
    if (PointIsOverUIButton(pointer)) return;
    SnapBall();
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
}

void RunningLogic::SnapBall() {
    OnBallSnapped.Raise();
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Excited);
    Runningback* back = runner.Get();
    if (back) back->GiveBall(ball() ? static_cast<Engine::Component*>(ball()) : nullptr);
    PlaySound(Sounds::Ball::BallHut);
    PlaySound(Sounds::Ball::BallSnap);
    if (formationHandler && currentPlay()) formationHandler->BeginPlayMotion(*currentPlay());
}

void RunningLogic::UpdateInProgressState() {
    Runningback* back = runner.Get();
    if (!back) return;
    Engine::NavAgent* agent = back->Agent();
    // Steering is left out while something else moves the runner or his agent is off; the camera
    // and the goal-line check below still run.
    if (!back->useExternalMovement() && agent && agent->IsEnabled()) {
        const Engine::Input& input = Engine::Input::Current();
        const glm::vec3 move = glm::vec3(input.GetAxis(Player::HORIZONTAL_INPUT) * INPUT_DESTINATION_SCALE, 0.0f,
                                         input.GetAxis(Player::VERTICAL_INPUT) * INPUT_DESTINATION_SCALE) *
                               back->speedModifier();
        // The destination is worked out anew from his present position, so it stays ahead of him
        // until the input goes back to zero, which stops him.
        if (move != glm::vec3(0.0f)) {
            back->SetFixedDestination(back->GetTransform().Position() + move);
        } else {
            back->StopNavigation();
        }
        // Used up by this update: a modifier has to be set again to last into the next.
        back->SetSpeedModifier(1.0f);
    }
    // Adding the runner's own height makes the camera rise and sink with him.
    SetCameraRelativeToObject(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET,
                              back->GetTransform().Position().y + DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
    if (Field* stadium = field()) {
        const float yard = stadium->InnerWorldToFieldLongitudePosition(back->GetTransform().Position().z);
        // Rounding up makes the runner reach the line fully: yard 0.4 gives 1 and plays on, while
        // 0 or -0.2 counts as a touchdown. The second test keeps an end that is already running
        // from being started again.
        if (std::ceil(yard) <= 0.0f && !IsEndOfPlayRunning()) EndOfPlay(TOUCHDOWN_PLAY_END_DELAY);
    }
}

void RunningLogic::OnRunningbackTackled() {
    PlaySound(Sounds::Ball::PlayerTackled);
    TriggerCameraShake();
    PlayFinished.Raise();
    // A tackle after the goal line was crossed finds the end already running, so it doesn't start
    // a second one.
    if (!IsEndOfPlayRunning()) EndOfPlay(0.0f);
    SetIsGameplayInProgress(false);
}

bool RunningLogic::IsEndOfPlayRunning() const { return _endOfPlay && _endOfPlay->IsRunningRoutine(); }

void RunningLogic::EndOfPlay(float delay) {
    if (!_endOfPlay) return;
    // The coroutine is a static function with parameters because these are copied into its frame;
    // a lambda's captures would be gone once the lambda is destroyed, while the routine may still
    // be waiting.
    struct Steps {
        static Engine::Routine Run(RunningLogic* self, float wait) {
            self->SetIsGameplayInProgress(false);
            self->SetState(GameState::Idle);
            for (const Engine::Ref<Player>& p : self->Players())
                if (Player* player = p.Get()) player->ResetSpecialEffects();
            PlaySound(Sounds::General::WhistleEndOfPlay);
            Runningback* back = self->runner.Get();
            Field* stadium = self->field();
            // Rounded up here as well, so part of a yard isn't credited: a runner stopped at 12.3
            // is put at 13, which from a start at 20 makes 7 yards.
            const int finalYard = (back && stadium) ? static_cast<int>(std::ceil(stadium->InnerWorldToFieldLongitudePosition(
                                                          back->GetTransform().Position().z)))
                                                    : 0;
            const std::shared_ptr<RunningPlay> play = self->currentPlay();
            const int start = play ? play->startLocation() : 0;
            // Less than a full yard is no gain: from 20, a stop at 19.4 rounds to 20. A run
            // without a gain is recorded at its start, so a loss costs no yards.
            const bool gained = play && finalYard < start;
            if (gained) {
                if (stadium) stadium->SetCrowdState(CrowdAnimation::Celebrate, finalYard <= 0 ? CrowdSound::Score : CrowdSound::Success);
                // A runner past the line may be at -1; holding the result at 0 matches the
                // touchdown test in RunningController.
                play->RegisterPlayResult(std::max(finalYard, 0), true);
            } else {
                if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
                if (play) play->RegisterPlayResult(start, false);
            }
            // The result is already recorded, so the wait holds back just the steps below. A
            // tackle passes 0 and skips it.
            if (wait > 0.0f) co_await Engine::WaitSeconds(wait);
            if (self->formationHandler) self->formationHandler->Reset();
            for (const Engine::Ref<Player>& p : self->Players())
                if (Player* player = p.Get()) player->StopNavigation();
            // Less than 0 counts too, as finalYard itself isn't held at 0. SetupPlay calls
            // StopTouchdown before the next play.
            if (gained && finalYard <= 0 && back) {
                back->Touchdown();
                self->SetCameraToPanTowardsObject(back->GetTransform());
            }
            // The handler is emptied as the last step, so that IsEndOfPlayRunning no longer holds
            // back the next play's end.
            self->_endOfPlay->SetRoutine(nullptr);
        }
    };
    _endOfPlay->SetRoutine(Steps::Run(this, delay));
}

void RunningLogic::ToggleDiegeticScoreText(int score) {
    if (Runningback* back = runner.Get()) back->TriggerDiageticScoreText(score);
}

// Removes the line that SetupPlay drew, so it doesn't outlast the logic's active time.
void RunningLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
