/*
 * Runs a drive as a series of plays: the player picks a kick, pass or run, the matching logic is
 * built and played, and its result feeds _driveScoreData. That record's events decide what
 * follows: a change in the remaining attempts can open the picker again, and the end of the
 * challenge starts the delayed outro. _currentPlayType selects the logic that the shared steps act
 * on, and _lastPlayPosition carries the yard line from play to play. The class also runs the
 * running, throwing and kicking lessons, as a game of their own or as help inside a drive, with
 * _tutorialTriggered marking the second case.
 */
#include "game/games/drive/DriveController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/OnScreenJoystick.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/RoutineHandler.h"
#include "framework/RoutineUtils.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/field/Field.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/DriveKickFactory.h"
#include "game/core/plays/DriveRunFactory.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/drive/DriveOverlayView.h"
#include "game/games/drive/DriveScoreData.h"
#include "game/games/kicking/KickingLogic.h"
#include "game/games/running/RunningLogic.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "game/games/throwing/routes/DriveThrowFactory.h"
#include "game/games/tutorials/BaseTutorialLogic.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "game/games/tutorials/RunningTutorialLogic.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/DrivePlaySelectionOverlay.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Zorvex::Project {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Gives the play_choice value for analytics; anything but the three plays becomes "NONE".
std::string NameOf(PlayOptions option) {
    switch (option) {
    case PlayOptions::KICKING: return "KICKING";
    case PlayOptions::THROWING: return "THROWING";
    case PlayOptions::RUNNING: return "RUNNING";
    default: return "NONE";
    }
}

template <class E>
std::string EnumName(E value) {
    return std::string(Tandrel::EnumUtils::GetName(value).value_or(""));
}

// Returns null when the root or its view manager is missing, so callers test one pointer instead
// of the whole chain.
Tandrel::IViewStack* Stack(GameController* root, std::string_view name) {
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? views->Find(name) : nullptr;
}

AnalyticsManager* Analytics() { return AnalyticsManager::getInstance(); }

} // namespace

DriveController::DriveController(std::shared_ptr<ChallengeGoalData> goalData, bool tutorial)
    : ChallengeController(std::move(goalData), tutorial), _driveScoreData(std::make_unique<DriveScoreData>()) {
    _controller = GameController::Instance();
    const ChallengeGoalData* goal = challengeGoalData();
    // The record is set up even without a goal, with one attempt and a goal amount of one, so
    // Score() and the handlers use _driveScoreData without a null test.
    if (goal) _driveScoreData->Init(goal->attemptAmount, goal->goalAmount);
    else _driveScoreData->Init(1, 1);
}

// Both routines hold a raw pointer to this controller, the end-of-game delay through self and the
// lesson timers through a captured this. They are stopped here so that neither resumes on a
// controller that is gone.
DriveController::~DriveController() {
    if (_delayedTransition) _delayedTransition->SetRoutine(nullptr);
    StopTutorialRoutine();
}

KickingLogic* DriveController::KickLogic() const { return _kickingLogic.Get(); }
ThrowingLogic* DriveController::ThrowLogic() const { return _throwingLogic.Get(); }
RunningLogic* DriveController::RunLogic() const { return _runningLogic.Get(); }
DriveOverlayView* DriveController::Overlay() const { return _driveOverlay.Get(); }
UI::DrivePlaySelectionOverlay* DriveController::PlaySelector() const { return _shownPlaySelector.Get(); }

// A kick is on offer only when the goal's drive data names the field goal transition as its end; a
// goal without drive data offers none.
bool DriveController::OffersKick() const {
    const ChallengeGoalData* goal = challengeGoalData();
    return goal && goal->korvoDriveData && goal->korvoDriveData->EndTransition == FieldGoalTransition;
}

// Counted as yards left to the goal line: ScoreRunOrPass takes start minus end as the gain and 0
// as a touchdown.
int DriveController::StartingYardage() const {
    const ChallengeGoalData* goal = challengeGoalData();
    return goal ? goal->startingYardage : DEFAULT_FIELD_STARTING_LOCATION;
}

GoalType DriveController::DriveGoalType() const {
    const ChallengeGoalData* goal = challengeGoalData();
    return goal ? goal->goalType : GoalType::Touchdown;
}

bool DriveController::UsesPowers() const {
    const ChallengeGoalData* goal = challengeGoalData();
    return goal && goal->UsesSuperPowers();
}

Engine::SceneObject* DriveController::HudObject() const {
    DriveOverlayView* hud = _driveOverlay.Get();
    return hud ? &hud->GetSceneObject() : nullptr;
}

// Null for NONE, and also when the logic of the chosen play could not be made, so callers must
// test the result.
ChallengeLogicBase* DriveController::logicBase() const {
    switch (_currentPlayType) {
    case PlayOptions::KICKING: return _kickingLogic.Get();
    case PlayOptions::THROWING: return _throwingLogic.Get();
    case PlayOptions::RUNNING: return _runningLogic.Get();
    default: return nullptr;
    }
}

std::optional<ChallengeScore> DriveController::Score() const {
    // The lessons keep no score, so a tutorial game reports none at all rather than a score of
    // zero.
    if (isTutorial()) return std::nullopt;
    return ChallengeScore{_driveScoreData->Score(), _touchdowns, _driveScoreData->Attempts()};
}

// ---- loading ----

void DriveController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    if (isTutorial()) {
        // The tutorial game: no HUD, no intro, no picker; the lessons bring their own HUDs.
        if (Engine::Camera* camera = Engine::Camera::Main(Engine::Scene::Active())) {
            Engine::Transform& t = camera->GetTransform();
            t.SetPosition({0.0f, 13.8f, -30.0f});
            t.SetRotation(glm::angleAxis(glm::radians(15.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        }
        // The running and throwing lessons are made while the card is up but stay inactive;
        // SetupTutorials switches one on when the waits are over.
        SetupTutorialLogic();
        if (auto* cameras = _controller ? dynamic_cast<VirtualCameras*>(_controller->VirtualCameras()) : nullptr)
            cameras->UseVirtualCameras(false);
        ShowTutorialTitleCard("LEARN TO RUN", "WATCH AND LEARN");
        DelayedTutorialModalRemove(PlayOptions::RUNNING);
        return;
    }
    if (BaseGameOverlayView* hud = PushGameOverlay(OverlayTemplate)) {
        _driveOverlay = dynamic_cast<DriveOverlayView*>(hud);
        if (!_driveOverlay) Engine::Log::Error("[DriveController] - Overlay is not of type DriveOverlayView");
    }
    if (DriveOverlayView* hud = _driveOverlay.Get()) {
        if (challengeGoalData()) hud->Init(*challengeGoalData());
        hud->SetPowerButtonActive(UsesPowers());
    }

    const ChallengeGoalData* goal = challengeGoalData();
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // The help is offered once per power-up: the preference is keyed by the power-up's enum name
    // and set as soon as the help is asked for. The tutorial flag goes up before the overlay is
    // pushed, because PopulatePlay returns early while it is set, which holds the picker back
    // until OnTutorialDismissed.
    if (goal && goal->UsesSuperPowers() && prefs) {
        const std::string flag = EnumName(goal->userTeamPowerup);
        if (!prefs->GetBool(flag, false)) {
            SetIsTutorialActive(true);
            prefs->SetBool(flag, true);
            ShowSuperPowerTutorialScreen(goal->userTeamPowerup);
        }
    }
    // Only EndOfGameDelay needs this. Without a host it stays null and the outro then runs with no
    // wait; a tutorial game has returned before this point and has none either.
    if (Engine::Component* host = routineHost()) _delayedTransition = std::make_unique<Tandrel::RoutineHandler>(*host);
}

// Counts on the caller having raised the tutorial flag. If the stack, the template or the overlay
// is missing, the flag is taken down again; left up, it would make PopulatePlay return early and
// no picker would open.
void DriveController::ShowSuperPowerTutorialScreen(PowerupType powerType) {
    Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals);
    const Engine::TemplatePtr source = _controller ? _controller->GetAsset<Engine::Template>(AssetPaths::Game::General::TutorialOverlay) : nullptr;
    auto* overlay = modals && source ? modals->Push<UI::TutorialOverlay>(source) : nullptr;
    if (!overlay) {
        // Nothing to wait for: the drive goes on.
        SetIsTutorialActive(false);
        return;
    }
    _tutorialOverlay = overlay;
    overlay->Initialize(UI::TutorialOverlay::TutorialType::Running, powerType);
    overlay->GetSceneObject().SetActive(true);
    overlay->DoneClicked.Add({this, &DriveController::OnTutorialDismissed});
}

void DriveController::OnTutorialDismissed() {
    // The first dismissal takes the flag down, so a second click on the same overlay ends here and
    // does not open another picker.
    if (!isTutorialActive()) return;
    SetIsTutorialActive(false);
    PopulatePlay();
}

// ---- picking ----

void DriveController::PopulatePlay() {
    // The way to the next play, reached from dismissed help, from the end of the intro, from
    // HandleAttemptsChanged and from a finished help run. Two gates come first: open help stops
    // it, and a pending intro diverts it to StartCameraIntro, which leads back here through
    // IntroFinished.
    if (isTutorialActive()) return;
    if (_introIsPlaying) {
        StartCameraIntro();
        return;
    }
    PrepareStadiumForPlay();
    if (Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals)) {
        // The old modals go before the picker is pushed; in the other order the clear would take
        // the picker away as well.
        modals->Clear();
        SetPauseEnabled(false);
        // The template is fetched on the first pick and kept in _playSelector for later ones.
        if (!_playSelector && _controller) _playSelector = _controller->GetAsset<Engine::Template>(PlaySelectorTemplate);
        if (auto* picker = _playSelector ? modals->Push<UI::DrivePlaySelectionOverlay>(_playSelector) : nullptr) {
            _shownPlaySelector = picker;
            picker->EnableKick(OffersKick());
            picker->OnPlaySelected.Add({this, &DriveController::OnPlaySelected});
        } else {
            Engine::Log::Error("[DriveController] No play picker: the drive cannot go on");
        }
    }
    PopulatePowerModePlay();
    // Starts the timed event that TransitionToSelectedPlay ends, so its length is the time the
    // player took to choose.
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackTimedEvent(std::string(CallPlayEvent));
}

// Without a main camera, or without a flythrough on it, this goes straight to IntroFinished, so
// the drive gets to the picker either way.
void DriveController::StartCameraIntro() {
    if (auto* cameras = _controller ? dynamic_cast<VirtualCameras*>(_controller->VirtualCameras()) : nullptr)
        cameras->UseVirtualCameras(false);
    Engine::Camera* camera = Engine::Camera::Main(Engine::Scene::Active());
    auto* flythrough = camera ? camera->GetComponent<CameraIntroFlythrough>() : nullptr;
    if (!flythrough) {
        IntroFinished();
        return;
    }
    // The handler is added before the sequence starts, so that the end cannot come before anyone
    // listens for it.
    flythrough->OnIntroFinished.Add({this, &DriveController::IntroFinished});
    flythrough->SetCameraTargetPosition();
    flythrough->StartSequence(1.0f);
    if (Field* stadium = field()) stadium->StartIntro();
}

void DriveController::IntroFinished() {
    StartPlay();
    // The flag must be down before PopulatePlay runs. With it still up, PopulatePlay would start
    // the intro again, and on a camera without a flythrough the two would call each other without
    // end.
    _introIsPlaying = false;
    PopulatePlay();
}

void DriveController::OnPlaySelected(UI::PlayOptions option) {
    _shownPlaySelector.Reset();
    // The picker has a PlayOptions type of its own and the cast goes through the number, so both
    // enums must give each play the same value.
    TransitionToSelectedPlay(static_cast<PlayOptions>(static_cast<int32_t>(option)));
}

// Runs before each new set of logics and again on disposal; a logic that was not made is passed
// over. The refs are reset at the end so that logicBase and the handlers find null instead of an
// object that is being destroyed.
void DriveController::DestroyLogics() {
    const auto destroy = [](ChallengeLogicBase* logic) {
        if (!logic) return;
        // The series goes on from the drive's own record of where the last play ended.
        logic->Reset();
        logic->GetScene().Destroy(&logic->GetSceneObject());
    };
    destroy(_kickingLogic.Get());
    destroy(_throwingLogic.Get());
    destroy(_runningLogic.Get());
    _kickingLogic.Reset();
    _throwingLogic.Reset();
    _runningLogic.Reset();
}

// All three logics are made anew for each play, whichever was picked, and SetupSelectedPlay
// switches the other two off. A formation without the expected logic leaves its ref empty, and the
// later steps test for that.
void DriveController::InstantiateLogic() {
    DestroyLogics();
    // Each factory begins at the goal's starting yardage; SetupSelectedPlay moves the chosen logic
    // on to where the last play ended.
    const int start = StartingYardage();
    if (auto* kicking = dynamic_cast<KickingLogic*>(InstantiateLogic(KickingFormation))) {
        kicking->Initialize(field(), std::make_unique<DriveKickFactory>(start), sharedGoalData(), true);
        kicking->OnBallSnapped.Add({static_cast<ChallengeController*>(this), &ChallengeController::OnBallSnap});
        _kickingLogic = kicking;
    }
    if (auto* throwing = dynamic_cast<ThrowingLogic*>(InstantiateLogic(ThrowingFormation))) {
        throwing->Initialize(field(), std::make_unique<DriveThrowFactory>(start), sharedGoalData(), true);
        // The pass has its own snap handler because its joystick and power button come up at the
        // snap; that handler calls OnBallSnap itself, which the other two logics are tied to
        // directly.
        throwing->OnBallSnapped.Add({this, &DriveController::ThrowingBallSnapped});
        _throwingLogic = throwing;
    }
    if (auto* running = dynamic_cast<RunningLogic*>(InstantiateLogic(RunningFormation))) {
        running->Initialize(field(), std::make_unique<DriveRunFactory>(start), sharedGoalData(), true);
        running->OnBallSnapped.Add({static_cast<ChallengeController*>(this), &ChallengeController::OnBallSnap});
        running->PlayFinished.Add({this, &DriveController::OnPlayFinished});
        _runningLogic = running;
    }
    // The score record is made once with the controller, while this method runs for each play.
    // Without the flag the handlers would be added again each time, and one change in attempts
    // could then open the picker more than once.
    if (!_scoreSubscribed) {
        _scoreSubscribed = true;
        _driveScoreData->OnScoreChanged.Add({this, &DriveController::HandleScoreChanged});
        _driveScoreData->OnChallengeEnded.Add({this, &DriveController::HandleChallengeEnded});
        _driveScoreData->OnAttemptsChanged.Add({this, &DriveController::HandleAttemptsChanged});
    }
}

// The play type must be stored before the HUD effect begins, since SetupSelectedPlay and StartPlay
// take no argument and read _currentPlayType when they are called. With a HUD they are handed over
// as the effect's two callbacks; without one they run here, in the same order.
void DriveController::TransitionToSelectedPlay(PlayOptions selectedPlayType) {
    InstantiateLogic();
    _playChoices.push_back(selectedPlayType);
    _currentPlayType = selectedPlayType;
    if (DriveOverlayView* hud = _driveOverlay.Get()) {
        hud->TriggerTransitionEffect({this, &DriveController::SetupSelectedPlay}, {this, &DriveController::StartPlay});
        hud->ShowHUD();
        if (selectedPlayType == PlayOptions::KICKING) hud->HideSpecialPowerButton();
    } else {
        SetupSelectedPlay();
        StartPlay();
    }
    if (AnalyticsManager* analytics = Analytics()) {
        AnalyticsParameters parameters;
        parameters["play_choice"] = NameOf(selectedPlayType);
        // Read before the picked play has been scored, so this play is still among those left.
        parameters["plays_left"] = std::to_string(_driveScoreData->Attempts());
        analytics->TrackEndTimedEvent(std::string(CallPlayEvent), parameters);
    }
}

// Each branch switches its own logic on and the other two off, moves it to the last spot, and ties
// the result handler to the play that SetupPlay returns. The timed event begun here ends in that
// handler, so both must name the same event.
void DriveController::SetupSelectedPlay() {
    DriveOverlayView* hud = _driveOverlay.Get();
    const auto setActive = [](ChallengeLogicBase* logic, bool on) {
        if (logic) logic->GetSceneObject().SetActive(on);
    };
    const auto startTimed = [](std::string_view event) {
        if (AnalyticsManager* analytics = Analytics()) analytics->TrackTimedEvent(std::string(event));
    };
    if (Engine::SceneObject* object = HudObject()) object->SetActive(true);
    switch (_currentPlayType) {
    case PlayOptions::KICKING:
        if (KickingLogic* logic = _kickingLogic.Get()) {
            setActive(_throwingLogic.Get(), false);
            setActive(_runningLogic.Get(), false);
            setActive(logic, true);
            if (hud) hud->ToggleJoystick(false, true);
            // The spot is set before SetupPlay, which makes the play. A negative value leaves the
            // factory's starting yardage in force; after a run stopped at 32, the kick is set up
            // from 32.
            if (_lastPlayPosition >= 0) logic->ChangeStartingLocation(_lastPlayPosition);
            if (const std::shared_ptr<KickingPlay> play = logic->SetupPlay())
                play->OnPlayResultsRecorded.Add({this, &DriveController::OnKickPlayResultUpdated});
            startTimed(KickEvent);
            SetupSuperheroGameMode(PlayOptions::KICKING);
        }
        break;
    case PlayOptions::THROWING:
        if (ThrowingLogic* logic = _throwingLogic.Get()) {
            setActive(logic, true);
            setActive(_runningLogic.Get(), false);
            setActive(_kickingLogic.Get(), false);
            if (hud) hud->ToggleJoystick(true, false);
            if (_lastPlayPosition >= 0) logic->ChangeStartingLocation(_lastPlayPosition);
            if (const std::shared_ptr<ThrowingPlay> play = logic->SetupPlay())
                play->OnPlayResultsRecorded.Add({this, &DriveController::OnThrowingPlayResultUpdated});
            startTimed(ThrowEvent);
            SetupSuperheroGameMode(PlayOptions::THROWING);
        }
        break;
    case PlayOptions::RUNNING:
        setActive(_throwingLogic.Get(), false);
        if (RunningLogic* logic = _runningLogic.Get()) {
            setActive(logic, true);
            if (hud) hud->ToggleJoystick(true, true);
            if (_lastPlayPosition >= 0) logic->ChangeStartingLocation(_lastPlayPosition);
            if (const std::shared_ptr<RunningPlay> play = logic->SetupPlay())
                play->OnPlayResultsRecorded.Add({this, &DriveController::OnRunningPlayResultUpdated});
            startTimed(RunEvent);
            SetupSuperheroGameMode(PlayOptions::RUNNING);
        } else if (hud) {
            hud->ToggleJoystick(true, true);
        }
        setActive(_kickingLogic.Get(), false);
        break;
    default: break;
    }
}

// logicBase goes by _currentPlayType, so for any other type it would give another play's figures;
// null is returned instead.
const std::vector<Engine::Ref<Player>>* DriveController::PlayersOf(PlayOptions type) const {
    const ChallengeLogicBase* logic = type == _currentPlayType ? logicBase() : nullptr;
    return logic ? &logic->Players() : nullptr;
}

void DriveController::SetupSuperheroGameMode(PlayOptions playType) {
    // The mode is made anew for every play; the last one takes what it placed with it first.
    if (SuperheroGameMode* mode = superheroGameMode()) {
        mode->Cleanup();
        mode->GetScene().Destroy(mode);
        SetSuperheroGameMode(nullptr);
    }
    DriveOverlayView* hud = _driveOverlay.Get();
    // Without powers no mode is made, and the button is both hidden and disabled. The removal
    // above has already run, so no mode from an earlier play is left.
    if (!UsesPowers()) {
        if (hud) hud->HideSpecialPowerButton();
        SpecialPowerButton::EnablePowerupButton(false);
        return;
    }
    // Players whose ref is empty are left out, so the list holds no null pointers.
    std::vector<Player*> players;
    if (const auto* list = PlayersOf(playType))
        for (const Engine::Ref<Player>& ref : *list)
            if (Player* player = ref.Get()) players.push_back(player);
    if (hud) {
        if (playType != PlayOptions::KICKING) hud->ShowSpecialPowerButton();
        else hud->HideSpecialPowerButton();
        // The mode is placed on the HUD's object, so a drive without a HUD plays with no mode even
        // when its goal uses powers.
        SetSuperheroGameMode(SuperheroGameMode::InitializeOnSceneObject(hud->GetSceneObject(), playType, sharedGoalData(), players, field()));
    }
}

// ---- the play ----

void DriveController::StartPlay() {
    // The skins are put on before the logic starts. A play type whose logic is missing starts
    // nothing, so the call from IntroFinished, before the first pick has made the logics, has no
    // play to start.
    switch (_currentPlayType) {
    case PlayOptions::KICKING:
        if (KickingLogic* logic = _kickingLogic.Get()) {
            UpdateCharacterSkins(logic->Players(), PlayOptions::KICKING);
            logic->StartPlay();
        }
        break;
    case PlayOptions::RUNNING:
        // The run shows its stick at once, while the pass waits for ThrowingBallSnapped.
        if (DriveOverlayView* hud = _driveOverlay.Get()) hud->ShowJoystick();
        if (RunningLogic* logic = _runningLogic.Get()) {
            UpdateCharacterSkins(logic->Players(), PlayOptions::RUNNING);
            logic->StartPlay();
        }
        break;
    case PlayOptions::THROWING:
        if (ThrowingLogic* logic = _throwingLogic.Get()) {
            UpdateCharacterSkins(logic->Players(), PlayOptions::THROWING);
            logic->StartPlay();
        }
        break;
    default: break;
    }
}

void DriveController::ThrowingBallSnapped() {
    // The shared snap handling comes first, because it is needed with or without a HUD; the return
    // below skips display work only.
    OnBallSnap();
    DriveOverlayView* hud = _driveOverlay.Get();
    if (!hud) return;
    hud->ShowJoystick();
    if (UsesPowers() && _currentPlayType != PlayOptions::KICKING) hud->ShowSpecialPowerButton();
}

void DriveController::OnPlayFinished() {
    DriveOverlayView* hud = _driveOverlay.Get();
    if (!hud) return;
    // The stick is released before it is hidden, so that a direction still held at the whistle
    // does not stay on as input.
    if (Engine::OnScreenJoystick* joystick = hud->JoyStick()) joystick->Release();
    hud->HideJoystick();
}

// A play that ended at 0 or below starts the next series from the goal's starting yardage; one
// stopped at 18 goes on from 18.
int DriveController::NextSeriesStart(int endYard) const { return endYard <= 0 ? StartingYardage() : endYard; }

// With a HUD the result delay starts from the callout's callback, without one it starts at once.
// Only a made kick is registered here; a miss is counted later in PlayComplete. _lastPlayPosition
// is left as it is, so the play after a miss starts from the same spot.
void DriveController::OnKickPlayResultUpdated(Play& play) {
    OnPlayComplete();
    const bool made = play.wasPlaySuccessful();
    DriveOverlayView* hud = _driveOverlay.Get();
    if (made) {
        if (hud) hud->TriggerCalloutMessage("IT'S GOOD!", CalloutStates::Perfect, {this, &DriveController::SetDelayedLogicCompleteSuccess});
        else SetDelayedLogicCompleteSuccess();
        if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(true);
        _driveScoreData->RegisterFieldGoal();
    } else {
        if (hud) hud->TriggerCalloutMessage("NO GOOD!", CalloutStates::Bad, {this, &DriveController::SetDelayedLogicCompleteFailed});
        else SetDelayedLogicCompleteFailed();
    }
    if (KickingLogic* logic = _kickingLogic.Get()) logic->Reset();
    if (AnalyticsManager* analytics = Analytics()) {
        AnalyticsParameters parameters;
        // The category comes from the yard line of the kick, not from how far the ball flew.
        parameters["distance"] = UserDefines::GetYardRangeCategory(play.startLocation());
        parameters["success"] = Flag(made);
        analytics->TrackEndTimedEvent(std::string(KickEvent), parameters);
    }
}

// Shared by the run and the pass. Yard lines count down to the goal: a play from 25 that ends at
// 10 gains 15, and one that ends at 0 is a touchdown. The result tells the running handler whether
// it was one; the throwing handler does not use it.
bool DriveController::ScoreRunOrPass(Play& play, ChallengeLogicBase* logic) {
    OnPlayComplete();
    const int yards = play.startLocation() - play.endLocation();
    const bool touchdown = play.endLocation() == 0;
    if (touchdown) {
        // Counted apart from the score record, since Score() reports touchdowns next to the score.
        ++_touchdowns;
        _driveScoreData->RegisterTouchdown();
        if (DriveOverlayView* hud = _driveOverlay.Get())
            hud->TriggerCalloutMessage("TOUCHDOWN!", CalloutStates::Perfect, {this, &DriveController::SetDelayedLogicCompleteSuccess});
        else SetDelayedLogicCompleteSuccess();
        if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(true);
    } else {
        // "Failed" means no more than that this play brought no touchdown: a gain of 15 yards
        // comes this way too, and then shows its yards on the field through the logic.
        SetDelayedLogicCompleteFailed();
        if (play.wasPlaySuccessful() && logic) logic->ToggleDiegeticScoreText(yards);
    }
    return touchdown;
}

void DriveController::OnRunningPlayResultUpdated(Play& play) {
    // Worked out again here for analytics, since ScoreRunOrPass returns only whether it was a
    // touchdown.
    const int yards = play.startLocation() - play.endLocation();
    const bool touchdown = ScoreRunOrPass(play, _runningLogic.Get());
    if (AnalyticsManager* analytics = Analytics()) {
        const Runningback* back = _runningLogic ? _runningLogic->GetRunningback() : nullptr;
        AnalyticsParameters parameters;
        parameters["distance"] = UserDefines::GetYardRangeCategory(yards);
        parameters["touchdown"] = Flag(touchdown);
        // When the logic or its back is missing, the word "nil" is sent in place of a count, which
        // keeps it apart from a real 0.
        parameters["broken_tackles"] = back ? std::to_string(back->BrokenTackles) : std::string("nil");
        analytics->TrackEndTimedEvent(std::string(RunEvent), parameters);
    }
    // SetupSelectedPlay reads this once the next play has been picked. A touchdown ends at 0, so
    // after one the drive goes back to its starting yardage.
    _lastPlayPosition = NextSeriesStart(play.endLocation());
}

void DriveController::OnThrowingPlayResultUpdated(Play& play) {
    const int yards = play.startLocation() - play.endLocation();
    ScoreRunOrPass(play, _throwingLogic.Get());
    if (AnalyticsManager* analytics = Analytics()) {
        // The gain is split into throw and run: a play of 20 yards with a throw of 12 reports 8
        // yards run. Without the logic the throw counts as 0 and the whole gain goes to the run.
        const int thrown = _throwingLogic ? _throwingLogic->ThrowDistance() : 0;
        AnalyticsParameters parameters;
        parameters["success"] = Flag(play.wasPlaySuccessful());
        parameters["throw_distance"] = UserDefines::GetYardRangeCategory(thrown);
        parameters["run_distance"] = UserDefines::GetYardRangeCategory(yards - thrown);
        parameters["total_distance"] = UserDefines::GetYardRangeCategory(yards);
        analytics->TrackEndTimedEvent(std::string(ThrowEvent), parameters);
    }
    _lastPlayPosition = NextSeriesStart(play.endLocation());
}

// The two endings differ only in the wait they hand to StartResultDelay.
void DriveController::SetDelayedLogicCompleteSuccess() { StartResultDelay(RESULTS_MODAL_DELAY_SUCCESS); }

void DriveController::SetDelayedLogicCompleteFailed() { StartResultDelay(RESULTS_MODAL_DELAY); }

void DriveController::PlayComplete() {
    // A play is charged against the attempts only while the drive is not yet won, so the play that
    // wins it is not counted here.
    if (!_driveScoreData->WasDriveSuccessful()) _driveScoreData->RegisterPlayAttempted();
}

// ---- the score record ----

void DriveController::HandleScoreChanged(int newScore) {
    if (DriveOverlayView* hud = _driveOverlay.Get()) hud->UpdateScoreText(DriveGoalType(), newScore);
}

// The drive's loop closes here: with plays left and the goal not met, pause comes back on and the
// picker opens for the next play. Otherwise only the HUD's count changes, and HandleChallengeEnded
// takes care of the ending.
void DriveController::HandleAttemptsChanged(int remaining) {
    if (DriveOverlayView* hud = _driveOverlay.Get()) hud->UpdateAttemptsRemaining(remaining);
    if (remaining > 0 && !_driveScoreData->WasDriveSuccessful()) {
        SetPauseEnabled(true);
        PopulatePlay();
    }
}

void DriveController::HandleChallengeEnded(bool didWin) {
    // A play counted after the end (a second loss at no plays left) ends nothing again.
    if (_driveEnded) return;
    _driveEnded = true;
    if (DriveOverlayView* hud = _driveOverlay.Get()) hud->SetCompleteStatus(didWin);
    if (ChallengeGoalData* goal = challengeGoalData()) {
        // The goal data is shared with the logics through sharedGoalData, so the result written
        // here is seen by other holders too. Coins are set on a win alone.
        goal->completedChallenge = didWin;
        if (didWin && _controller) _controller->ChallengeManager().SetCoinsEarnedFromChallenge(goal->rewardAmount);
    }
    EndOfGameDelay();
}

void DriveController::EndOfGameDelay() {
    // The routine is a static function that gets the controller as a parameter, because a
    // coroutine keeps its parameters in its frame. A lambda's captures would stay in the lambda
    // object and be gone by the time the wait ends.
    struct Delay {
        static Engine::Routine Run(DriveController* self) {
            co_await Engine::WaitSeconds(END_OF_GAME_DELAY);
            self->_delayedTransition->SetRoutine(nullptr);
            self->OutroFinished();
            if (DriveOverlayView* hud = self->_driveOverlay.Get()) hud->HideHUD();
            self->DisableFieldFollowCameras();
            self->TrackGameResults();
        }
    };
    // With no handler to carry the wait, the modal and the tracking come at once.
    if (!_delayedTransition) {
        OutroFinished();
        TrackGameResults();
        return;
    }
    _delayedTransition->SetRoutine(Delay::Run(this));
}

void DriveController::DisableFieldFollowCameras() {
    // The casts give the list one element type, since the three logics are of different classes;
    // the loops in ResetGame, OnQuitPressed and SetupTutorials do the same.
    for (ChallengeLogicBase* logic : {static_cast<ChallengeLogicBase*>(_kickingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_throwingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_runningLogic.Get())})
        if (logic) logic->DisableCameraObjectRelativeMovement();
}

void DriveController::OutroFinished() {
    DriveOverlayView* hud = _driveOverlay.Get();
    const ChallengeGoalData* goal = challengeGoalData();
    if (isTutorial() && !goal) {
        // The lessons are over: back to where the player came from.
        ReturnToMenu();
        return;
    }
    if (!hud || !goal) return;
    // The drive keeps no best: the modal is told the score itself, so it claims no record.
    const int score = _driveScoreData->Score();
    hud->PreviousHighScore = score;
    hud->ShowGameOverButtons(*goal, score);
}

// Needs both analytics and a goal. A power-up drive reports its power-up and superpower difficulty
// under the Comic actions, any other its goal type and difficulty under the Drive Challenge ones.
// A win adds the plays left over, a loss the plays that were allowed.
void DriveController::TrackGameResults() {
    AnalyticsManager* analytics = Analytics();
    const ChallengeGoalData* goal = challengeGoalData();
    if (!analytics || !goal) return;
    const bool won = _driveScoreData->WasDriveSuccessful();
    const bool powers = goal->UsesSuperPowers();
    AnalyticsObjectParameters parameters{
        {"type", powers ? EnumName(goal->userTeamPowerup) : EnumName(goal->goalType)},
        {"level", powers ? EnumName(goal->superpowerModeDifficulty) : EnumName(goal->difficulty)},
        {"target", goal->goalAmount},
    };
    if (won) parameters.emplace("plays_remaining", _driveScoreData->Attempts());
    else parameters.emplace("max_plays", goal->attemptAmount);
    parameters.emplace("team", goal->playerTeamAbbrev);
    const std::string_view event = powers ? (won ? Actions::Comic_Activity_Completed : Actions::Comic_Activity_Failed)
                                          : (won ? Actions::Drive_Challenge_Completed : Actions::Drive_Challenge_Failed);
    analytics->TrackAction(std::string(event), parameters);
}

// ---- leaving ----

void DriveController::ResetGame() {
    // Whole objects are switched off here, so the figures disappear before the restart, whereas
    // OnQuitPressed stops only the logic components.
    for (ChallengeLogicBase* logic : {static_cast<ChallengeLogicBase*>(_kickingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_throwingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_runningLogic.Get())})
        if (logic) logic->GetSceneObject().SetActive(false);
    RestartGame(ChallengeType::Drive);
}

void DriveController::OnQuitPressed() {
    for (ChallengeLogicBase* logic : {static_cast<ChallengeLogicBase*>(_kickingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_throwingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_runningLogic.Get())})
        if (logic) logic->SetEnabled(false);
    ReturnToMenu();
}

// The routines are stopped first, because their callbacks work on the logics destroyed below. The
// controller pointer is cleared last; LoadGameAssets fetches it again when it finds null.
void DriveController::LocalDispose() {
    if (_delayedTransition) _delayedTransition->SetRoutine(nullptr);
    StopTutorialRoutine();
    DestroyTutorialLogics();
    DestroyLogics();
    _controller = nullptr;
}

// ---- the skill tutorials ----

BaseTutorialLogic* DriveController::RunningTutorial() const { return _runningTutorialLogic.Get(); }
BaseTutorialLogic* DriveController::ThrowingTutorial() const { return _throwingTutorialLogic.Get(); }
BaseTutorialLogic* DriveController::KickingTutorial() const { return _kickingTutorialLogic.Get(); }

// The names that analytics uses for the lessons; the throwing lesson goes by "passing".
std::string_view DriveController::TutorialDetail(PlayOptions option) {
    switch (option) {
    case PlayOptions::RUNNING: return "running";
    case PlayOptions::THROWING: return "passing";
    case PlayOptions::KICKING: return "kicking";
    default: return "";
    }
}

void DriveController::TrackTutorial(std::string_view event, std::string_view detail) const {
    AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    // Help inside a drive is "ftux", the tutorial game "pause_menu".
    analytics->TrackAction(std::string(event), _tutorialTriggered ? "ftux" : "pause_menu", std::string(detail));
}

// A formation without a lesson logic is destroyed at once so that it does not stay in the scene,
// and the null result makes SetupTutorials pass the lesson over. A good one comes back inactive,
// with its skip button already tied.
BaseTutorialLogic* DriveController::MakeTutorialLogic(std::string_view path) {
    Engine::SceneObject* formation = InstantiateTemplate(path);
    BaseTutorialLogic* logic = formation ? formation->GetComponent<BaseTutorialLogic>() : nullptr;
    if (!logic) {
        if (formation) formation->GetScene().Destroy(formation);
        return nullptr;
    }
    formation->SetActive(false);
    // Skip takes the forced path whichever lesson is on, and that path ends the whole sequence,
    // not one lesson.
    logic->OnSkipTutorialClicked.Add([this] { CompleteTutorial(true); });
    return logic;
}

void DriveController::SetupTutorialLogic() {
    _runningTutorialLogic = MakeTutorialLogic(AssetPaths::Game::Running::TutorialFormation);
    _throwingTutorialLogic = MakeTutorialLogic(AssetPaths::Game::Throwing::TutorialFormation);
    // The kicking lesson is made when its turn comes: its kicker and line, standing by on the
    // field, would change the running lesson's play.
    _kickingTutorialLogic.Reset();
}

void DriveController::DestroyTutorialLogics() {
    // The list holds pointers to the refs, so Reset empties the members themselves and not copies.
    // Refs that are already empty are passed over, so this can run at any stage of the lessons.
    for (Engine::Ref<BaseTutorialLogic>* ref : {&_runningTutorialLogic, &_throwingTutorialLogic, &_kickingTutorialLogic}) {
        if (BaseTutorialLogic* logic = ref->Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
        ref->Reset();
    }
    _currentTutorial = PlayOptions::NONE;
}

void DriveController::ShowTutorialTitleCard(const std::string& title, const std::string& subtitle) {
    Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals);
    const Engine::TemplatePtr source = _controller ? _controller->GetAsset<Engine::Template>(GenericTutorialOverlay::TemplatePath) : nullptr;
    auto* card = modals && source ? modals->Push<GenericTutorialOverlay>(source) : nullptr;
    // A missing card is logged and no more: the caller's timer runs all the same and brings the
    // lesson without it.
    if (!card) {
        Engine::Log::Error(fmt::format("[DriveController] No title card {} / {}", title, subtitle));
        return;
    }
    card->Init(title, subtitle);
    _genericTutorialOverlay = card;
}

void DriveController::StopTutorialRoutine() {
    // The handle is emptied after the stop, so a second call in a row finds nothing to do.
    if (_tutorialRoutine.IsEmpty()) return;
    if (Tandrel::RoutineUtils* routines = Tandrel::RoutineUtils::Instance()) routines->StopNonComponent(_tutorialRoutine);
    _tutorialRoutine = {};
}

void DriveController::DelayedTutorialModalRemove(PlayOptions option) {
    // _tutorialRoutine holds whichever of the two waits is pending, so StopTutorialRoutine can
    // cancel at either stage. Each callback empties the handle before it goes on, because a lesson
    // that is passed over comes straight back to this method, whose first step would otherwise
    // stop the routine it is running in.
    StopTutorialRoutine();
    Tandrel::RoutineUtils* routines = Tandrel::RoutineUtils::Instance();
    if (!routines) {
        SetupTutorials(option);
        return;
    }
    // The card shows, goes, and the next lesson starts after a short gap.
    _tutorialRoutine = routines->WaitAndCallMethod(
        [this, option] {
            // The card may have been closed in the meantime, so its state is tested before it is
            // closed here.
            if (GenericTutorialOverlay* card = _genericTutorialOverlay.Get(); card && !card->IsClosing() && !card->IsClosed())
                card->Close(false);
            _genericTutorialOverlay.Reset();
            _tutorialRoutine = {};  // this one ends with the call
            if (Tandrel::RoutineUtils* again = Tandrel::RoutineUtils::Instance())
                _tutorialRoutine = again->WaitAndCallMethod([this, option] { _tutorialRoutine = {}; SetupTutorials(option); },
                                                            TUTORIAL_TITLE_CARD_GAP);
            else SetupTutorials(option);
        },
        TUTORIAL_TITLE_CARD_TIME);
}

// The start for help inside a drive: a plain wait with no title card, then the running lesson.
void DriveController::DelayedTutorialStart() {
    StopTutorialRoutine();
    Tandrel::RoutineUtils* routines = Tandrel::RoutineUtils::Instance();
    if (!routines) {
        SetupTutorials(PlayOptions::RUNNING);
        return;
    }
    _tutorialRoutine = routines->WaitAndCallMethod([this] { _tutorialRoutine = {}; SetupTutorials(PlayOptions::RUNNING); },
                                                   TUTORIAL_HELP_DELAY);
}

void DriveController::SetupTutorials(PlayOptions playType) {
    // Only the first lesson sets the time, so the seconds worked out in TutorialComplete span the
    // whole sequence.
    if (_tutorialStartTime <= 0.0) _tutorialStartTime = Engine::Time::TimeSinceStart();
    // Through the preferences manager, saved at once: the lessons are not offered again.
    if (Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr) {
        prefs->SetInt(std::string(UserDefines::Keys::FTUXGameTutorialComplete), 1);
        prefs->Save();
    }
    // Help can interrupt a drive whose logics are still on the field; they are switched off so
    // that they do not play along with the lesson.
    for (ChallengeLogicBase* logic : {static_cast<ChallengeLogicBase*>(_kickingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_throwingLogic.Get()),
                                      static_cast<ChallengeLogicBase*>(_runningLogic.Get())})
        if (logic) logic->GetSceneObject().SetActive(false);
    // The stadium's teams, as the game resolved them (the selected club, or a stand-in without one).
    Field* stadium = field();
    const std::string team = stadium ? stadium->playerTeam() : std::string();
    const std::string opponent = stadium ? stadium->opponentTeam() : std::string();

    BaseTutorialLogic* logic = playType == PlayOptions::RUNNING    ? _runningTutorialLogic.Get()
                               : playType == PlayOptions::THROWING ? _throwingTutorialLogic.Get()
                               : playType == PlayOptions::KICKING  ? _kickingTutorialLogic.Get()
                                                                   : nullptr;
    if (playType == PlayOptions::KICKING && !logic) {
        _kickingTutorialLogic = MakeTutorialLogic(AssetPaths::Game::Kicking::TutorialFormation);
        logic = _kickingTutorialLogic.Get();
    }
    if (!logic) {
        // A lesson that could not be made is passed over, so the sequence still ends.
        Engine::Log::Warning(fmt::format("[DriveController] No {} tutorial: passed over", TutorialDetail(playType)));
        // Each completion with forced false leads to the next step: running to the throwing card,
        // throwing to the kicking card, kicking to TutorialComplete. Even if no lesson can be
        // made, the chain ends after three.
        if (playType == PlayOptions::RUNNING) CompleteTutorial(false);
        else if (playType == PlayOptions::THROWING) CompleteThrowingTutorial(false);
        else CompleteKickingTutorial(false);
        return;
    }
    _currentTutorial = playType;
    TrackTutorial(Actions::Tutorial_Interaction_Started, TutorialDetail(playType));
    logic->GetSceneObject().SetActive(true);
    logic->Init(stadium, team, opponent);
    // A reset makes new logics before it comes back here, so these handlers are not added twice to
    // the same one.
    logic->OnResetClicked.Add([this] { OnTutorialReset(); });
    switch (playType) {
    // Analytics sees this lesson in two parts: stage 1 completes as "running", while a failure or
    // the lesson's own end is reported as "avoid_tackle".
    case PlayOptions::RUNNING:
        logic->OnTutorialCompleted.Add([this](bool forced) { CompleteTutorial(forced); });
        logic->OnInteractionFailed.Add([this] { TrackTutorial(Actions::Tutorial_Interaction_Failed, "avoid_tackle"); });
        if (auto* running = dynamic_cast<RunningTutorialLogic*>(logic))
            running->OnStage1Completed.Add([this] { TrackTutorial(Actions::Tutorial_Interaction_Completed, "running"); });
        break;
    case PlayOptions::THROWING:
        logic->OnTutorialCompleted.Add([this](bool forced) { CompleteThrowingTutorial(forced); });
        logic->OnInteractionFailed.Add([this] { TrackTutorial(Actions::Tutorial_Interaction_Failed, "passing"); });
        break;
    // Only the kicking lesson gets here, since NONE has no logic and left at the null test.
    default:
        logic->OnTutorialCompleted.Add([this](bool forced) { CompleteKickingTutorial(forced); });
        logic->OnInteractionFailed.Add([this] { TrackTutorial(Actions::Tutorial_Interaction_Failed, "kicking"); });
        break;
    }
}

void DriveController::CompleteTutorial(bool forced) {
    // Forced means that the player left: all lessons are taken down and no further card is shown.
    if (forced) {
        TrackTutorial(Actions::Tutorial_Exited, "running");
        TutorialComplete(true);
        return;
    }
    // The ref is empty when the lesson was passed over, and then no completion is reported.
    if (_runningTutorialLogic) TrackTutorial(Actions::Tutorial_Interaction_Completed, "avoid_tackle");
    if (BaseTutorialLogic* logic = _runningTutorialLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _runningTutorialLogic.Reset();
    _currentTutorial = PlayOptions::NONE;
    // The lesson's HUD goes with it.
    if (Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals)) modals->Clear();
    // The card is pushed after the clear above, which would otherwise take it away too.
    ShowTutorialTitleCard("LEARN TO THROW", "WATCH AND LEARN");
    DelayedTutorialModalRemove(PlayOptions::THROWING);
}

// The same steps as CompleteTutorial, one lesson further on: report, destroy, clear the modals,
// show the card, then start its timer.
void DriveController::CompleteThrowingTutorial(bool forced) {
    if (forced) {
        TrackTutorial(Actions::Tutorial_Exited, "passing");
        TutorialComplete(true);
        return;
    }
    if (_throwingTutorialLogic) TrackTutorial(Actions::Tutorial_Interaction_Completed, "passing");
    if (BaseTutorialLogic* logic = _throwingTutorialLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _throwingTutorialLogic.Reset();
    _currentTutorial = PlayOptions::NONE;
    if (Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals)) modals->Clear();
    ShowTutorialTitleCard("LEARN TO KICK", "WATCH AND LEARN");
    DelayedTutorialModalRemove(PlayOptions::KICKING);
}

// The last lesson has no card to follow, so both outcomes end in TutorialComplete, which also sets
// _currentTutorial back to NONE. A lesson that was passed over reports nothing unless it was
// forced.
void DriveController::CompleteKickingTutorial(bool forced) {
    if (_kickingTutorialLogic || forced)
        TrackTutorial(forced ? Actions::Tutorial_Exited : Actions::Tutorial_Interaction_Completed, "kicking");
    if (BaseTutorialLogic* logic = _kickingTutorialLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _kickingTutorialLogic.Reset();
    TutorialComplete(forced);
}

void DriveController::OnTutorialReset() {
    // Reported first, because ResetTutorial sets _currentTutorial to NONE and the lesson's name
    // would be lost.
    TrackTutorial(Actions::Tutorial_Reset, TutorialDetail(_currentTutorial));
    ResetTutorial();
    Engine::Time::SetTimeScale(1.0f);
    if (Tandrel::ViewStackManager* views = _controller ? _controller->ViewManager() : nullptr) views->ClearAllViews();
    // Always from the first lesson, without a card; the start time stays.
    SetupTutorials(PlayOptions::RUNNING);
}

void DriveController::ResetTutorial() {
    // The pending wait is stopped before the logics are replaced, so it cannot start a lesson on
    // top of the fresh ones.
    StopTutorialRoutine();
    DestroyTutorialLogics();
    SetupTutorialLogic();
}

void DriveController::TutorialComplete(bool quit) {
    StopTutorialRoutine();
    DestroyTutorialLogics();
    Engine::Time::SetTimeScale(1.0f);
    if (Tandrel::ViewStackManager* views = _controller ? _controller->ViewManager() : nullptr) views->ClearAllViews();
    _genericTutorialOverlay.Reset();
    if (quit) {
        const double seconds = _tutorialStartTime > 0.0 ? Engine::Time::TimeSinceStart() - _tutorialStartTime : 0.0;
        // Must come before _tutorialTriggered is cleared below, since TrackTutorial reads that
        // flag to choose between "ftux" and "pause_menu".
        TrackTutorial(Actions::Tutorial_Complete, fmt::format("{}", seconds));
    }
    // Help inside a drive goes back to the drive whether it was finished or quit: the HUD is made
    // again and the picker opens. In the tutorial game, quitting leads to the menu and finishing
    // to TurnToFaceJumbotron.
    if (_tutorialTriggered) {
        _tutorialTriggered = false;
        PostTutorialSetup();
        PopulatePlay();
    } else if (quit) {
        ReturnToMenu();
    } else {
        TurnToFaceJumbotron();
    }
}

void DriveController::ShowTutorialScreen() {
    // Help only inside a drive, and not while a help run is on.
    if (isTutorial() || _tutorialTriggered || !challengeGoalData()) return;
    // Blocks a second help run while this one is on, and tells TutorialComplete to go back into
    // the drive.
    _tutorialTriggered = true;
    SetupTutorialLogic();
    if (DriveOverlayView* hud = _driveOverlay.Get()) {
        // The hidden HUD stays on its stack until the views are cleared; it hears nothing meanwhile.
        hud->GetSceneObject().SetActive(false);
        hud->OnPlayAgainClicked.Remove({static_cast<ChallengeController*>(this), &ChallengeController::PlayAgainPressed});
        hud->OnHelpClicked.Remove({static_cast<ChallengeController*>(this), &ChallengeController::ShowTutorialScreen});
        hud->OnQuitClicked.Remove({static_cast<ChallengeController*>(this), &ChallengeController::QuitPressed});
    }
    // With this ref empty, the drive's steps take their paths without a HUD, and PostTutorialSetup
    // knows that a new one must be pushed.
    _driveOverlay.Reset();
    SetGameOverlay(nullptr);
    _shownPlaySelector.Reset();
    if (Tandrel::IViewStack* modals = Stack(_controller, UIConstants::Modals)) modals->Clear();
    Engine::Time::SetTimeScale(1.0f);
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackAction(std::string(Actions::Tutorial_Started), "ftux", "");
    DelayedTutorialStart();
}

void DriveController::PostTutorialSetup() {
    // A HUD that is still held is kept as it is, so no second one is stacked on it.
    if (_driveOverlay) return;
    const ChallengeGoalData* goal = challengeGoalData();
    if (BaseGameOverlayView* hud = PushGameOverlay(OverlayTemplate)) _driveOverlay = dynamic_cast<DriveOverlayView*>(hud);
    DriveOverlayView* hud = _driveOverlay.Get();
    if (!hud || !goal) return;
    // The attempts and score come from the record and not from the goal, so the new HUD shows the
    // drive as it stands: with 2 of 4 plays left, it shows 2.
    hud->Init(goal->goalType, goal->goalAmount, _driveScoreData->Attempts(), _driveScoreData->Score());
    hud->SetPowerButtonActive(UsesPowers());
    // Stays hidden until TransitionToSelectedPlay shows it for the next play.
    hud->HideHUD();
}

} // namespace Zorvex::Project
