/*
 * Runs a two-stage lesson: coroutines script the demonstrations while OnUpdate handles steering,
 * the end zone and the camera. Init pushes the overlay and starts RunningTutorial on
 * _stageRoutine; from there each phase hands over to the next through an overlay transition
 * callback or a new routine on the same handler. CheckEndZone ends a run, and _stage and
 * _demoRunning decide what follows. _stageComplete latches that end until the next phase clears
 * it, and _celebrating decides whether the camera follows the runner or pans for the touchdown.
 */
#include "game/games/tutorials/RunningTutorialLogic.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/games/tutorials/RunningTutorialOverlayView.h"
#include "game/games/tutorials/TutorialSubScreen.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zorvex::Project {

namespace {

// Each offset is added to where the stick stands, not to its rest position. Stage one's three add
// up from rest to (65, 75), then (-42, 75), then (0, 75): the stick leans right, then left while
// the runner cuts from x = 5 to x = 0, then straight up for the last leg.
constexpr glm::vec2 StageOneFirstStick{65.0f, 75.0f};
constexpr glm::vec2 StageOneSecondStick{-107.0f, 0.0f};
constexpr glm::vec2 StageOneThirdStick{42.0f, 0.0f};
constexpr glm::vec2 StageTwoFirstStick{0.0f, 75.0f};
constexpr glm::vec2 StageTwoSecondStick{65.0f, 75.0f};
constexpr float FirstScreenSeconds = 1.5f;
constexpr float ThumbLeadSeconds = 0.4f;
constexpr float CelebrationSeconds = 3.0f;
constexpr float TitleCardSeconds = 2.5f;
constexpr float StageTwoGapSeconds = 1.5f;

bool Near(const Player& player, const glm::vec3& point, float distance) {
    return glm::distance(player.GetTransform().Position(), point) < distance;
}

Player* At(const std::vector<Engine::Ref<Player>>& players, size_t index) {
    return index < players.size() ? players[index].Get() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// RoutineHandler, and a unique_ptr member needs the complete type to delete it.
RunningTutorialLogic::RunningTutorialLogic() = default;
RunningTutorialLogic::~RunningTutorialLogic() = default;

Player* RunningTutorialLogic::ControlledPlayer() const { return _controlledPlayer.Get(); }
RunningTutorialOverlayView* RunningTutorialLogic::Overlay() const { return _overlay.Get(); }
Player* RunningTutorialLogic::Tackler(size_t index) const { return At(Stage2Defense, index); }

Engine::OnScreenJoystick* RunningTutorialLogic::Joystick() const {
    const RunningTutorialOverlayView* overlay = _overlay.Get();
    return overlay ? overlay->Joystick() : nullptr;
}

Engine::RectTransform* RunningTutorialLogic::StickRect() const {
    const Engine::OnScreenJoystick* joystick = Joystick();
    Engine::Image* stick = joystick ? joystick->Stick() : nullptr;
    return stick ? stick->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
}

void RunningTutorialLogic::OnCreate() { Prepare(); }

// Fills only what is still empty, so a second call keeps the runner already chosen and the
// handlers with the routines they hold.
void RunningTutorialLogic::Prepare() {
    if (!_controlledPlayer) _controlledPlayer = At(Stage1Players, 0);
    if (!_delayedComplete) _delayedComplete = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_stageRoutine) _stageRoutine = std::make_unique<Tandrel::RoutineHandler>(*this);
    PlaceCamera();
}

void RunningTutorialLogic::Init(Field* field, const std::string& abbrev, const std::string& oppTeam) {
    Prepare();
    SetCurrentField(field);
    for (const auto* group : {&Stage1Players, &Stage2Players, &Stage2Offense})
        for (const Engine::Ref<Player>& ref : *group)
            if (Player* player = ref.Get()) player->SetupCharacter(abbrev, true, false);
    for (const Engine::Ref<Player>& ref : Stage2Defense)
        if (Player* player = ref.Get()) player->SetupCharacter(oppTeam, true, false);
    if (Engine::SceneObject* group = stage1Group.Get()) group->SetActive(true);
    if (Engine::SceneObject* group = stage2Group.Get()) group->SetActive(false);

    _overlay = PushOverlay<RunningTutorialOverlayView>(RunningTutorialOverlayView::TemplatePath);
    // Read before the script moves the stick: StickToRest returns to this position, and a later
    // reading would take a demonstration offset for the rest.
    if (const Engine::RectTransform* stick = StickRect()) _stickRestPosition = stick->AnchoredPosition();

    _stageRoutine->SetRoutine(RunningTutorial());
    _celebrating = false;
    SetEnabled(true);
    PlaceCamera();
}

// ---- every frame ----

void RunningTutorialLogic::OnUpdate() {
    SteerWithJoystick();
    CheckEndZone();
    if (!_celebrating) PlaceCamera();
}

void RunningTutorialLogic::PlaceCamera() {
    if (const Player* runner = _controlledPlayer.Get())
        SetCameraRelativeToObject(runner->GetTransform(), CAMERA_Z_OFFSET, CAMERA_HEIGHT, CAMERA_ROTATION);
}

// Turns the input axes into a navigation target ahead of the runner, renewed each frame. Input is
// ignored during demonstrations, after the run has ended, and while the runner uses external
// movement or has no enabled agent.
void RunningTutorialLogic::SteerWithJoystick() {
    Player* runner = _controlledPlayer.Get();
    if (!runner || _demoRunning || _stageComplete || runner->useExternalMovement()) return;
    const Engine::NavAgent* agent = runner->Agent();
    if (!agent || !agent->IsEnabled()) return;
    const Engine::Input& input = Engine::Input::Current();
    // The axes are scaled to world units and then by the runner's modifier: a half-pushed axis of
    // 0.5 gives 0.5 * 10 = 5 units with modifier 1, and 2.5 units with modifier 0.5.
    const glm::vec3 move = glm::vec3(input.GetAxis(Player::HORIZONTAL_INPUT) * INPUT_DESTINATION_SCALE, 0.0f,
                                     input.GetAxis(Player::VERTICAL_INPUT) * INPUT_DESTINATION_SCALE) *
                           runner->speedModifier();
    if (move != glm::vec3(0.0f)) {
        const RunningTutorialOverlayView* overlay = _overlay.Get();
        TutorialSubScreen* sub = overlay ? overlay->CurrentSubScreen() : nullptr;
        if (sub && !sub->ObjectsHidden()) sub->HideObjects();
        if (_stage == TutorialStage::Stage1) {
            runner->SetAnimationState(Character::AnimState::Run);
        } else if (!TacklersMoving()) {
            // In stage two the tacklers wait for the player's first push. They are sent again
            // whenever they are found standing still while he steers.
            SendTacklers();
        }
        runner->SetFixedDestination(runner->GetTransform().Position() + move);
    } else {
        runner->StopNavigation();
    }
    // The modifier holds for one steered frame: it goes back to 1 after use, so whatever slows the
    // runner has to set it again each frame.
    runner->SetSpeedModifier(1.0f);
}

bool RunningTutorialLogic::InEndZone() const {
    const Player* runner = _controlledPlayer.Get();
    const Field* field = CurrentField();
    if (!runner || !field) return false;
    // The longitude counts down to 0 at the end zone. Rounding up keeps the runner out until he
    // has reached it: 0.2 becomes 1 and is outside, while 0 and -0.4 become 0 and are inside.
    return std::ceil(field->InnerWorldToFieldLongitudePosition(runner->GetTransform().Position().z)) <= 0.0f;
}

// Ends the current run once, since _stageComplete blocks further calls until the next phase clears
// it. Stage one celebrates and leaves the next step to RunningTutorial; in stage two a
// demonstration leads to DelayedContinue and the player's run to EndTutorial.
void RunningTutorialLogic::CheckEndZone() {
    if (_stageComplete || !InEndZone()) return;
    Player* runner = _controlledPlayer.Get();
    RunningTutorialOverlayView* overlay = _overlay.Get();
    Field* field = CurrentField();
    if (_stage == TutorialStage::Stage1) {
        // A demonstration reaching the end zone does not count. The flag is not cleared again, so
        // the event is raised once, and setting it releases the wait in RunningTutorial.
        if (!_demoRunning && !_stageOnePlayerComplete) {
            _stageOnePlayerComplete = true;
            OnStage1Completed.Raise();
        }
        if (Engine::OnScreenJoystick* joystick = Joystick()) joystick->ResetAxes();
        EnableJoystick(false);
        ToggleConfetti(true);
        StickToRest();
        ShowControls(false);
        if (overlay) {
            overlay->DisableCurrentView();
            overlay->TriggerCalloutMessage("GREAT JOB!", CalloutStates::Perfect);
        }
        if (field) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Excited);
        _stageComplete = true;
        if (runner) Celebrate(*runner);
        return;
    }
    _stageComplete = true;
    if (!_demoRunning) {
        if (runner) runner->StopNavigation();
        EndTutorial();
        return;
    }
    StopDefense();
    ToggleConfetti(true);
    if (Engine::OnScreenJoystick* joystick = Joystick()) joystick->ResetAxes();
    if (runner) Celebrate(*runner);
    StickToRest();
    ShowControls(false);
    if (overlay) {
        overlay->DisableCurrentView();
        overlay->ThumbIconEnabler(false);
        overlay->TriggerCalloutMessage("GREAT JOB!", CalloutStates::Perfect);
    }
    if (field) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Excited);
    _stageRoutine->SetRoutine(DelayedContinue());
}

// ---- stage one ----

Engine::Routine RunningTutorialLogic::RunningTutorial() {
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    co_await Engine::WaitSeconds(FirstScreenSeconds);

    _demoRunning = true;
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ThumbIconEnabler(true);
    SetTackleHandler(nullptr, _controlledPlayer.Get());
    co_await Engine::WaitSeconds(ThumbLeadSeconds);

    EnableJoystick(false);
    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        if (Engine::SceneObject* pause = overlay->PauseButton()) pause->SetActive(true);
    Player* runner = _controlledPlayer.Get();
    if (!runner) co_return;
    runner->SetFixedDestination(STAGE_ONE_DESTINATION);
    MoveStick(StageOneFirstStick);
    co_await Engine::WaitUntil([runner] { return Near(*runner, STAGE_ONE_DESTINATION, ARRIVAL_DISTANCE); });
    runner->SetFixedDestination(STAGE_ONE_SECOND_POINT);
    MoveStick(StageOneSecondStick);
    co_await Engine::WaitUntil([runner] { return Near(*runner, STAGE_ONE_SECOND_POINT, ARRIVAL_DISTANCE); });
    runner->SetFixedDestination(STAGE_ONE_END_POINT);
    MoveStick(StageOneThirdStick);
    // CheckEndZone may stop the runner short of the last point; without _stageComplete in the
    // condition the routine could then wait forever.
    co_await Engine::WaitUntil([this, runner] { return _stageComplete || Near(*runner, STAGE_ONE_END_POINT, ARRIVAL_DISTANCE); });

    ToggleConfetti(true);
    if (Engine::OnScreenJoystick* joystick = Joystick()) joystick->ResetAxes();
    StickToRest();
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ThumbIconEnabler(false);
    Celebrate(*runner);
    co_await Engine::WaitSeconds(CelebrationSeconds);

    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &RunningTutorialLogic::PreparePlayerTurnStageOne},
                                         {this, &RunningTutorialLogic::BeginPlayerTurnStageOne});
    co_await Engine::WaitSeconds(TitleCardSeconds);
    CloseTitleCard();

    co_await Engine::WaitUntil([this] { return _stageOnePlayerComplete; });
    if (Field* field = CurrentField()) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Excited);
    co_await Engine::WaitSeconds(CelebrationSeconds);
    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &RunningTutorialLogic::SetupStageTwo}, {this, &RunningTutorialLogic::BeginStageTwo});
}

// Resets stage one for the player. CheckEndZone has both hidden the joystick's object and disabled
// its component, so both are undone here. The runner is reset in the same call that clears
// _stageComplete, so the next end zone check judges the new run.
void RunningTutorialLogic::PreparePlayerTurnStageOne() {
    TurnOffVirtualCameras();
    RunningTutorialOverlayView* overlay = _overlay.Get();
    if (overlay) overlay->ForceScreenChange();
    ShowControls(true);
    StickToRest();
    if (Player* runner = _controlledPlayer.Get()) runner->Reset();
    _stageComplete = false;
    _demoRunning = false;
    EnableJoystick(true);
}

void RunningTutorialLogic::BeginPlayerTurnStageOne() {
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->UpdateBanner("NOW YOU TRY", true);
    ShowTitleCard("LEARN TO RUN", "NOW YOU TRY");
    StopCelebrating();
}

// ---- stage two ----

void RunningTutorialLogic::SetupStageTwo() {
    TurnOffVirtualCameras();
    if (Field* field = CurrentField()) field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Idle);
    _delayedComplete->SetRoutine(nullptr);
    Player* oldRunner = _controlledPlayer.Get();
    // The old runner's touchdown is stopped by hand: StopCelebrating below acts on
    // _controlledPlayer, which is the new runner by then.
    if (oldRunner) oldRunner->StopTouchdown();
    if (Engine::SceneObject* group = stage1Group.Get()) group->SetActive(false);
    if (Engine::SceneObject* group = stage2Group.Get()) group->SetActive(true);
    _stage = TutorialStage::Stage2;
    _stageComplete = false;
    Player* runner = At(Stage2Players, STAGE_TWO_RUNNER);
    // The subscription moves with the control, so a tackle on the old runner no longer reaches
    // OnRunnerTackled. With fewer than two Stage2Players the new runner is null and nobody is
    // subscribed.
    SetTackleHandler(oldRunner, runner);
    _controlledPlayer = runner;
    ShowControls(true);
    StickToRest();
    StopCelebrating();
}

void RunningTutorialLogic::BeginStageTwo() {
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->UpdateBanner("WATCH AND LEARN", false);
    ShowTitleCard("LEARN TO DODGE", "WATCH AND LEARN");
    _stageRoutine->SetRoutine(StageTwoTutorial());
}

Engine::Routine RunningTutorialLogic::StageTwoTutorial() {
    EnableJoystick(false);
    // The pause button stays hidden for the whole demonstration; ShowControls(true) in
    // PreparePlayerTurnStageTwo brings it back.
    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        if (Engine::SceneObject* pause = overlay->PauseButton()) pause->SetActive(false);
    co_await Engine::WaitSeconds(TitleCardSeconds);
    CloseTitleCard();
    co_await Engine::WaitSeconds(StageTwoGapSeconds);

    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
    _demoRunning = true;
    Player* runner = _controlledPlayer.Get();
    if (!runner) co_return;
    // Every tackle of the demonstration becomes a dodge.
    runner->SetTackleDodgeChance(1.0f);
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ThumbIconEnabler(true);
    co_await Engine::WaitSeconds(ThumbLeadSeconds);

    MoveStick(StageTwoFirstStick);
    runner->SetFixedDestination(STAGE_TWO_DESTINATION);
    SendTacklers();
    co_await Engine::WaitUntil([this, runner] { return _stageComplete || Near(*runner, STAGE_TWO_DESTINATION, ARRIVAL_DISTANCE); });
    // CheckEndZone may have finished the run during the wait; a new destination would then send
    // the celebrating runner off again.
    if (_stageComplete) co_return;
    runner->SetFixedDestination(STAGE_TWO_END_POINT);
    MoveStick(StageTwoSecondStick);
}

Engine::Routine RunningTutorialLogic::DelayedContinue() {
    co_await Engine::WaitSeconds(CelebrationSeconds);
    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &RunningTutorialLogic::PreparePlayerTurnStageTwo}, {});
}

void RunningTutorialLogic::PreparePlayerTurnStageTwo() {
    TurnOffVirtualCameras();
    if (Field* field = CurrentField()) field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Idle);
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->UpdateBanner("NOW YOU TRY", true);
    ShowTitleCard("LEARN TO DODGE", "NOW YOU TRY");
    EnableJoystick(true);
    ShowControls(true);
    StickToRest();
    Player* runner = _controlledPlayer.Get();
    if (runner) {
        runner->StopNavigation();
        runner->SetAnimationState(Character::AnimState::Idle);
    }
    ResetStageTwoPlayers();
    _demoRunning = false;
    _stageComplete = false;
    // The demonstration set the chance to 1; back at 0 a tackle can fail the player's run.
    if (runner) runner->SetTackleDodgeChance(0.0f);
    StopCelebrating();
    _stageRoutine->SetRoutine(DelayedModalDestroy());
}

Engine::Routine RunningTutorialLogic::DelayedModalDestroy() {
    co_await Engine::WaitSeconds(TitleCardSeconds);
    CloseTitleCard();
    if (RunningTutorialOverlayView* overlay = _overlay.Get()) overlay->ForceScreenChange();
}

void RunningTutorialLogic::ResetStageTwoPlayers() {
    for (const Engine::Ref<Player>& ref : Stage2Defense)
        if (Player* defender = ref.Get(); defender && defender->GetSceneObject().IsActiveInHierarchy()) defender->Reset();
    if (Player* runner = _controlledPlayer.Get()) runner->Reset();
}

// Answers a tackle on the controlled runner. In stage one it only moves the overlay on and rests
// the stick; in stage two it starts the run over, in the demonstration as well as in the player's
// turn.
void RunningTutorialLogic::OnRunnerTackled() {
    RunningTutorialOverlayView* overlay = _overlay.Get();
    if (_stage == TutorialStage::Stage1) {
        if (overlay) {
            overlay->ForceScreenChange();
            overlay->ThumbIconEnabler(false);
        }
        StickToRest();
        return;
    }
    // More than one defender may hit the runner in the same run, and a tackle may come after the
    // touchdown. _restartPending lets one restart through until the players are reset.
    if (_stageComplete || _restartPending) return;
    _restartPending = true;
    if (!_demoRunning) OnInteractionFailed.Raise();
    const auto restart = Engine::Delegate<void()>::Owned(this, [this] {
        if (RunningTutorialOverlayView* hud = _overlay.Get())
            hud->TriggerTransitionEffect(Engine::Delegate<void()>::Owned(this, [this] {
                                             ResetStageTwoPlayers();
                                             _restartPending = false;
                                         }),
                                         {});
    });
    if (overlay) overlay->TriggerCalloutMessage("TRY AGAIN", CalloutStates::Bad, restart);
    else restart();
}

void RunningTutorialLogic::EndTutorial() {
    StopDefense();
    ToggleConfetti(true);
    ShowControls(false);
    RunningTutorialOverlayView* overlay = _overlay.Get();
    if (overlay) overlay->DisableCurrentView();
    if (Field* field = CurrentField()) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Excited);
    if (overlay) overlay->TriggerCalloutMessage("GREAT JOB!", CalloutStates::Perfect);
    if (Player* runner = _controlledPlayer.Get()) Celebrate(*runner);
    // Nothing is steered any more.
    if (Engine::OnScreenJoystick* joystick = Joystick()) GetScene().Destroy(&joystick->GetSceneObject());
    _delayedComplete->SetRoutine(DelayedTutorialTwoComplete());
}

// With no overlay there is no transition to run, so completion is raised directly and the tutorial
// still ends.
Engine::Routine RunningTutorialLogic::DelayedTutorialTwoComplete() {
    co_await Engine::WaitSeconds(CelebrationSeconds);
    if (RunningTutorialOverlayView* overlay = _overlay.Get())
        overlay->TriggerTransitionEffect({this, &RunningTutorialLogic::RaiseCompleted}, {});
    else
        RaiseCompleted();
}

void RunningTutorialLogic::RaiseCompleted() { OnTutorialCompleted.Raise(false); }

// ---- helpers ----

void RunningTutorialLogic::SendTacklers() {
    // A formation short of a tackler runs with the one it has.
    for (const size_t index : {FIRST_TACKLER, SECOND_TACKLER})
        if (Player* tackler = Tackler(index)) tackler->SetTackleTarget(_controlledPlayer.Get());
}

// Watches the second tackler, or the first if the formation is too short: with three defenders
// index 6 is null and index 0 is watched. With neither it answers true, so steering does not keep
// calling SendTacklers for nobody.
bool RunningTutorialLogic::TacklersMoving() const {
    const Player* second = Tackler(SECOND_TACKLER);
    if (const Player* watched = second ? second : Tackler(FIRST_TACKLER)) return watched->IsMoving();
    return true;
}

void RunningTutorialLogic::StopDefense() {
    for (const Engine::Ref<Player>& ref : Stage2Defense)
        if (Player* defender = ref.Get()) defender->StopNavigation();
}

// May be called twice for one touchdown, by CheckEndZone and by the stage one script. Navigation
// is stopped each time, but the touchdown and the camera pan start once, until StopCelebrating
// clears the flag.
void RunningTutorialLogic::Celebrate(Player& runner) {
    runner.StopNavigation();
    if (_celebrating) return;
    runner.Touchdown();
    _celebrating = true;
    SetCameraToPanTowardsObject(runner.GetTransform());
}

void RunningTutorialLogic::StopCelebrating() {
    _celebrating = false;
    if (Player* runner = _controlledPlayer.Get()) runner->StopTouchdown();
    ToggleConfetti(false);
    PlaceCamera();
}

void RunningTutorialLogic::StickToRest() {
    if (Engine::RectTransform* stick = StickRect()) stick->SetAnchoredPosition(_stickRestPosition);
}

// Relative, so the legs of one run add up; StickToRest has to come between two runs or the offsets
// would pile up.
void RunningTutorialLogic::MoveStick(glm::vec2 by) {
    if (Engine::RectTransform* stick = StickRect()) stick->SetAnchoredPosition(stick->AnchoredPosition() + by);
}

void RunningTutorialLogic::ShowControls(bool shown) {
    if (Engine::OnScreenJoystick* joystick = Joystick()) joystick->GetSceneObject().SetActive(shown);
    const RunningTutorialOverlayView* overlay = _overlay.Get();
    if (Engine::SceneObject* pause = overlay ? overlay->PauseButton() : nullptr) pause->SetActive(shown);
}

void RunningTutorialLogic::EnableJoystick(bool enabled) {
    if (Engine::OnScreenJoystick* joystick = Joystick()) joystick->SetEnabled(enabled);
}

// Removing before adding keeps the handler subscribed at most once, even if the player already had
// it. Either side may be null: the first call has no old runner.
void RunningTutorialLogic::SetTackleHandler(Player* from, Player* to) {
    const Engine::Delegate<void()> handler(this, &RunningTutorialLogic::OnRunnerTackled);
    if (from) from->OnInvolvedInTackle.RemoveAll(handler);
    if (to) {
        to->OnInvolvedInTackle.RemoveAll(handler);
        to->OnInvolvedInTackle.Add(handler);
    }
}

void RunningTutorialLogic::ToggleConfetti(bool on) {
    if (Field* field = CurrentField()) field->ToggleCelebratoryParticleEffects(on);
}

} // namespace Zorvex::Project
