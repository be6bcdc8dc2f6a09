/*
 * Runs the shared life of a mini-game around the logic, HUD and scoring record that a subclass
 * attaches. SpawnSceneObjects builds the routine host and the stadium, settles the teams, then
 * calls the subclass's LoadGameAssets, whose helpers subscribe this controller to the events of
 * what they attach. From there events drive it: the end of the intro starts play, a snap starts
 * the powers, and score changes reach the HUD. Scene objects are held as Refs and tested for null
 * at use, so a game without a HUD, field or logic skips those steps. Dispose takes the spawned
 * objects down again, stopping the result delay first.
 */
#include "game/core/controller/ChallengeController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/Image.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/RoutineHandler.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/cameras/CameraTurnToFace.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/field/Field.h"
#include "game/core/field/crowd/GameMusicMixer.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/players/Player.h"
#include "game/core/plays/BaseScoringData.h"
#include "game/core/plays/FactoryBridge.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeManager.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>

#include <any>

namespace Zorvex::Project {

namespace {

// The controller's own scene object carries this and nothing else: its timed routines run here.
class ControllerRoutineHost final : public Engine::Component {};

} // namespace

// Only stores its arguments. Nothing enters the scene until SpawnSceneObjects, so the goal record
// can still be replaced before then.
ChallengeController::ChallengeController(std::shared_ptr<ChallengeGoalData> goalData, bool isTutorial)
    : _challengeGoalData(std::move(goalData)), _isTutorial(isTutorial) {}

ChallengeController::~ChallengeController() {
    // A waiting delay holds a raw pointer to this controller, so it is stopped here too, in case
    // Dispose did not run.
    if (_resultDelay) _resultDelay->SetRoutine(nullptr);
}

Field* ChallengeController::field() const { return _field.Get(); }
void ChallengeController::SetField(Field* field) { _field = field; }
SuperheroGameMode* ChallengeController::superheroGameMode() const { return _superheroGameMode.Get(); }
void ChallengeController::SetSuperheroGameMode(SuperheroGameMode* mode) { _superheroGameMode = mode; }
BaseGameOverlayView* ChallengeController::gameOverlay() const { return _gameOverlay.Get(); }
void ChallengeController::SetGameOverlay(BaseGameOverlayView* overlay) { _gameOverlay = overlay; }
ChallengeLogicBase* ChallengeController::logicBase() const { return _logic.Get(); }

const std::vector<Engine::Ref<Player>>& ChallengeController::players() const {
    // The answer is a reference, so the case without a logic needs a vector that outlives the
    // call: the empty member, not a temporary.
    if (const ChallengeLogicBase* logic = _logic.Get()) return logic->Players();
    return _noPlayers;
}

GameController* ChallengeController::gameController() const { return GameController::Instance(); }

// ---- game mode ----

void ChallengeController::SpawnSceneObjects() {
    Engine::SceneObject& host = Engine::Scene::Active().CreateObject("ChallengeController");
    _routineHost = host.AddComponent<ControllerRoutineHost>();
    // The handler runs its routines on the host component, so the host has to exist first. Until
    // this line StartResultDelay has nothing to wait on and completes the play at once.
    _resultDelay = std::make_unique<Tandrel::RoutineHandler>(*_routineHost);
    // With the template missing, the field ref stays empty and the game goes on without a stadium;
    // the steps below test for it.
    if (Engine::SceneObject* stadium = InstantiateTemplate(FieldTemplatePath())) _field = stadium->GetComponent<Field>();
    // Teams come before the assets: this writes the final abbreviations into the goal record,
    // which PushGameOverlay reads for its transition colour and the logic receives in
    // LoadGameAssets.
    ApplyTeams();
    if (Engine::Time::TimeScale() != 1.0f) Engine::Time::SetTimeScale(1.0f);
    LoadGameAssets();
    // The theme comes after the assets because it dresses players(), which is empty until
    // LoadGameAssets has attached a logic.
    SetupTheme();
    // A tutorial spawns everything but sets up no play here.
    if (!_isTutorial) PopulatePlay();
}

std::string ChallengeController::ResolvePlayerTeam(const std::string& recordTeam) const {
    GameController* root = gameController();
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const auto* selected = data ? data->GetSelectedTeam() : nullptr) return selected->Abbreviation;
    // Reached when there is no root, no data manager or no selection. The record's own team wins
    // over club 0, so the result comes from one of the three sources in the order selection,
    // record, club 0.
    const std::string fallback =
        recordTeam.empty() ? std::string(UserDefines::TeamAbbreviation(UserDefines::Team{0})) : recordTeam;
    Engine::Log::Warning(fmt::format("[ChallengeController] No selected team: playing as {}", fallback));
    return fallback;
}

// Settles both teams and passes them to the stadium. With a goal record the results are written
// into the record itself, which is shared, so a restart with the same record starts from the names
// stored here.
void ChallengeController::ApplyTeams() {
    if (ChallengeGoalData* goal = _challengeGoalData.get()) {
        if (goal->useMyTeam) {
            goal->playerTeamAbbrev = ResolvePlayerTeam(goal->playerTeamAbbrev);
        } else if (goal->playerTeamAbbrev.empty()) {
            goal->playerTeamAbbrev = std::string(UserDefines::TeamAbbreviation(UserDefines::Team{0}));
            Engine::Log::Warning(fmt::format("[ChallengeController] The goal names no team: playing as {}",
                                             goal->playerTeamAbbrev));
        }
        // The draw is given the player's team, so it has to follow the block that settles it.
        // Without a data manager the opponent already in the record stands.
        if (goal->randomizeOpponentTeam) {
            GameController* root = gameController();
            if (DataManager* data = root ? root->DataManager() : nullptr) {
                goal->oppUlmarTeamAbbrev = data->GetRandomTeam(goal->playerTeamAbbrev);
            }
        }
        if (Field* stadium = _field.Get()) stadium->SetTeams(goal->playerTeamAbbrev, goal->OpposingTeam());
        return;
    }
    // Without a goal record the opponent is club 0, unless the player is club 0 and would meet
    // itself; then it is club 2. A player of club 5 meets club 0, a player of club 0 meets club 2.
    const std::string player = ResolvePlayerTeam({});
    const auto first = std::string(UserDefines::TeamAbbreviation(UserDefines::Team{0}));
    const std::string opponent =
        player == first ? std::string(UserDefines::TeamAbbreviation(UserDefines::Team{2})) : first;
    if (Field* stadium = _field.Get()) stadium->SetTeams(player, opponent);
}

void ChallengeController::Dispose() {
    // Time scale is global and outlives this game, so a slowed or stopped clock must not pass to
    // whatever runs next.
    if (Engine::Time::TimeScale() != 1.0f) Engine::Time::SetTimeScale(1.0f);
    // The host goes only at the end of the frame: the delay must not fire in between.
    if (_resultDelay) _resultDelay->SetRoutine(nullptr);
    // The handler object stays after its host is destroyed; only the routine in it was cleared
    // above.
    if (Engine::Component* host = _routineHost.Get()) Engine::Scene::Active().Destroy(host->GetSceneObject());
    _routineHost.Reset();
    // What a power mode placed on the field goes with the game.
    if (SuperheroGameMode* mode = _superheroGameMode.Get()) mode->Cleanup();
    // The music is stopped through the field, so this has to happen before the field is destroyed
    // and its ref reset.
    if (Field* stadium = _field.Get()) {
        stadium->StopMusic();
        Engine::Scene::Active().Destroy(stadium->GetSceneObject());
    }
    _field.Reset();
    // The logic goes only at the end of the frame, and a game started again in this frame makes its
    // first play from the factories' shared last play: let go of it now, so that game starts afresh.
    if (ChallengeLogicBase* logic = _logic.Get())
        if (FactoryBridge* factory = logic->factoryBridge()) factory->ReleaseCurrentPlay();
    // Runs last: in a subclass's LocalDispose, field() and routineHost() already answer null,
    // while the logic, HUD and scoring pointers have not been reset here.
    LocalDispose();
}

// ---- flow ----

void ChallengeController::SetPauseEnabled(bool isEnabled) {
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->TogglePauseButton(isEnabled);
}

void ChallengeController::TurnToFaceJumbotron(float outroStartDelay) {
    const ChallengeGoalData* goal = _challengeGoalData.get();
    // A completed goal is only known once GiveReward has marked the record, so a game must check
    // its score before it turns to the screen. A goal that is not of the Attempts kind and was not
    // reached gets the unsuccessful outro.
    TurnToFaceJumbotron(outroStartDelay, !goal || goal->goalType == GoalType::Attempts || goal->completedChallenge);
}

void ChallengeController::TurnToFaceJumbotron(float outroStartDelay, bool successful) {
    Field* stadium = _field.Get();
    FieldJumbotron* screen = stadium ? stadium->jumbotron() : nullptr;
    Engine::Camera* camera = Engine::Camera::Main(Engine::Scene::Active());
    CameraTurnToFace* turn = camera ? camera->GetComponent<CameraTurnToFace>() : nullptr;
    // OutroFinished runs inside this call here, not later, so callers must have finished whatever
    // it depends on before turning.
    if (!screen || !turn) {
        OutroFinished();
        return;
    }
    turn->TurnToFaceObject(screen->eyeFocalPoint(), JUMBOTRON_MAX_DISTANCE, JUMBOTRON_TURN_TIME);
    // The outro is requested together with the turn, not after it. With the default delay of 0 it
    // is asked for while the camera still has its 2 second turn ahead.
    stadium->StartOutro(successful, {this, &ChallengeController::OnOutroContentFinished}, outroStartDelay);
}

void ChallengeController::OnOutroContentFinished() { OutroFinished(); }

bool ChallengeController::ReachedGoal(int currentScore) const {
    // Without a goal record no score counts as reached. With a goalAmount of 30, a score of 29
    // fails and 30 passes.
    return _challengeGoalData && currentScore >= _challengeGoalData->goalAmount;
}

void ChallengeController::CheckHighScore(int currentScore, int /*bestScore*/) {
    if (ReachedGoal(currentScore)) GiveReward();
}

void ChallengeController::IntroFinished() { StartPlay(); }

void ChallengeController::GiveReward() {
    if (!_challengeGoalData) return;
    // The mark is what later picks the successful outro in TurnToFaceJumbotron.
    _challengeGoalData->completedChallenge = true;
    if (GameController* root = gameController()) {
        // This sets the coins and does not add to them, so the bonus has to come after it. A
        // reward of 100 and a bonus of 50 added by AddBonusWhenReached give 150, and a second
        // GiveReward gives 150 again, not 300.
        root->ChallengeManager().SetCoinsEarnedFromChallenge(_challengeGoalData->rewardAmount);
    }
    CheckBonusReward();
}

void ChallengeController::SetupTheme() {
    Field* stadium = _field.Get();
    if (stadium) {
        stadium->SetField();
        stadium->SetThemeField();
        stadium->SetThemeCharacters(players());
    }
    GameMusicMixer* mixer = stadium ? stadium->MusicMixer() : nullptr;
    // The field's own mixer is preferred; the search of the whole scene covers a missing stadium
    // or one without a mixer.
    if (!mixer) mixer = Engine::Scene::Active().FindObjectOfType<GameMusicMixer>();
    if (!mixer) return;
    // The clips are reset even when no theme follows. A theme without music therefore leaves the
    // mixer with its reset clips, and only a non-empty list is loaded over them.
    mixer->ResetMusicClips();
    GameController* root = gameController();
    const Project::ThemeManager* themes = root ? root->ThemeManager() : nullptr;
    const Theme* theme = themes ? themes->ActiveTheme().get() : nullptr;
    if (theme && !theme->musicClips.empty()) mixer->LoadMusicClips(theme->musicClips);
}

void ChallengeController::UpdateCharacterSkins(const std::vector<Engine::Ref<Player>>& characters,
                                               PlayOptions /*playOptions*/) {
    if (Field* stadium = _field.Get()) stadium->SetThemeCharacters(characters);
}

void ChallengeController::OnBallSnap() {
    // The switch is static and not tied to one button, so it is turned on whether or not this game
    // has a power mode; SetupPowerButton keeps a button without a power from following it.
    SpecialPowerButton::EnablePowerupButton(true);
    if (SuperheroGameMode* mode = _superheroGameMode.Get()) mode->PlayStart();
}

// AttachLogic does not subscribe this one, unlike the snap, so a game has to call or hook it when
// its play ends.
void ChallengeController::OnPlayComplete() {
    // The ball carrier is shared through GameMode, so it is cleared here to keep the finished
    // play's figure from standing as carrier in the next one.
    GameMode::SetBallCarrier(nullptr);
    SpecialPowerButton::EnablePowerupButton(true);
    if (SuperheroGameMode* mode = _superheroGameMode.Get()) mode->PlayComplete();
}

void ChallengeController::UpdateAttemptsTracker(int attempts) {
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->UpdateCenterTracker(attempts);
}

// The second argument is there to match the score event; the HUD gets the new total and not the
// points just added.
void ChallengeController::UpdateScoreTracker(int score, int /*pointsAdded*/) {
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->UpdateLeftTracker(score);
}

void ChallengeController::UpdateMultiplierTracker(int combo) {
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->UpdateRightTracker(combo);
}

void ChallengeController::PlayAgainPressed() {
    // Put back before the virtual call, so the subclass's reset starts at normal speed whatever
    // scale the HUD was clicked at.
    Engine::Time::SetTimeScale(1.0f);
    ResetGame();
}

void ChallengeController::QuitPressed() {
    Engine::Time::SetTimeScale(1.0f);
    OnQuitPressed();
}

// ---- helpers ----

Engine::SceneObject* ChallengeController::InstantiateTemplate(std::string_view path) const {
    GameController* root = gameController();
    // A missing root ends in the same error as a missing template, so the log line alone does not
    // tell the two apart.
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    if (!source) {
        Engine::Log::Error(fmt::format("[ChallengeController] Missing template {}", path));
        return nullptr;
    }
    return Engine::Scene::Active().Instantiate(source);
}

ChallengeLogicBase* ChallengeController::InstantiateLogic(std::string_view path) const {
    Engine::SceneObject* formation = InstantiateTemplate(path);
    return formation ? formation->GetComponent<ChallengeLogicBase>() : nullptr;
}

void ChallengeController::LogMissingLogic(std::string_view path) {
    Engine::Log::Error(fmt::format("[ChallengeController] {} has no logic of the game at its root", path));
}

// Takes the logic by reference and keeps only a Ref; the scene object it sits on stays the
// scene's.
void ChallengeController::AttachLogic(ChallengeLogicBase& logic, LogicActivation activation) {
    _logic = &logic;
    logic.OnIntroFinished.Add({this, &ChallengeController::IntroFinished});
    logic.OnOutroFinished.Add({this, &ChallengeController::OutroFinished});
    logic.OnBallSnapped.Add({this, &ChallengeController::OnBallSnap});
    // Activation comes after the subscriptions, so an event the logic raises while waking up
    // already finds its handlers.
    if (activation == LogicActivation::Activate) logic.GetSceneObject().SetActive(true);
}

BaseGameOverlayView* ChallengeController::PushGameOverlay(std::string_view templatePath) {
    GameController* root = gameController();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* overlays = views ? views->Find(OverlaysStack) : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(templatePath) : nullptr;
    // A missing root, stack or template all lead to a null HUD here, so one check and one log line
    // cover them.
    BaseGameOverlayView* hud = overlays && source ? overlays->Push<BaseGameOverlayView>(source) : nullptr;
    if (!hud) {
        Engine::Log::Error(fmt::format("[ChallengeController] No HUD from {} on \"{}\"", templatePath, OverlaysStack));
        return nullptr;
    }
    _gameOverlay = hud;
    // The goal's team was already settled by ApplyTeams. Without a record the field's team is
    // used, and without a field an empty name.
    hud->SetTransitionEffectColor(_challengeGoalData ? _challengeGoalData->playerTeamAbbrev
                                                     : (_field ? _field->playerTeam() : std::string()));
    hud->OnPlayAgainClicked.Add({this, &ChallengeController::PlayAgainPressed});
    hud->OnHelpClicked.Add({this, &ChallengeController::ShowTutorialScreen});
    hud->OnQuitClicked.Add({this, &ChallengeController::QuitPressed});
    hud->HideHUD();
    return hud;
}

void ChallengeController::AttachScoringData(BaseScoringData& data, AttemptsTracking attempts) {
    // A plain pointer: the subclass owns the record and has to keep it alive for as long as this
    // controller may read it.
    _scoringData = &data;
    data.OnScoreChange.Add({this, &ChallengeController::UpdateScoreTracker});
    if (attempts == AttemptsTracking::Tracked) data.OnAttemptsChange.Add({this, &ChallengeController::UpdateAttemptsTracker});
    data.OnMultiplierChange.Add({this, &ChallengeController::UpdateMultiplierTracker});
    // Comes after the subscriptions, so changes the record announces while it initialises reach
    // the trackers. They show only if the HUD was pushed before, the order LoadArcadeGame keeps.
    // Without a goal record the game starts with 0 attempts.
    data.Initialize(_challengeGoalData ? _challengeGoalData->attemptAmount : 0);
}

// Call this after the HUD and the logic are in place: the mode is created on the HUD's object and
// receives the logic's figures, which would be an empty list without a logic.
void ChallengeController::SetupSuperheroMode(PlayOptions playOption) {
    BaseGameOverlayView* hud = _gameOverlay.Get();
    const bool usesPowers = _challengeGoalData && _challengeGoalData->UsesSuperPowers();
    if (usesPowers && hud) {
        std::vector<Player*> figures;
        for (const Engine::Ref<Player>& ref : players()) {
            // Refs whose figure is gone are dropped, so the mode is handed no null pointers from
            // this list.
            if (Player* player = ref.Get()) figures.push_back(player);
        }
        _superheroGameMode = SuperheroGameMode::InitializeOnSceneObject(hud->GetSceneObject(), playOption,
                                                                        _challengeGoalData, figures, _field.Get());
    } else {
        // Also taken when the goal has powers but there is no HUD to carry the mode.
        SpecialPowerButton::EnablePowerupButton(false);
    }
    if (hud) hud->SetPowerButtonActive(usesPowers);
}

void ChallengeController::SetupPowerButton(PowerupType gamePower) {
    BaseGameOverlayView* hud = _gameOverlay.Get();
    if (!hud) return;
    const bool usesPowers = _challengeGoalData && _challengeGoalData->UsesSuperPowers();
    hud->SetPowerButtonActive(usesPowers);
    // A polled button follows the shared switch back on: without a power on the goal it is not polled.
    if (SpecialPowerButton* button = hud->GetSpecialPowerButton(); button && usesPowers && gamePower != PowerupType::NONE) {
        // The type has to be set before the button is initialised, since the initialisation takes
        // no argument for it.
        button->PowerType = gamePower;
        button->Initiallize();
    }
    hud->HideSpecialPowerButton();
}

void ChallengeController::StartResultDelay(float seconds) {
    // Before SpawnSceneObjects there is no handler to run a wait. The play then completes inside
    // this call, so a caller must not count on a pause.
    if (!_resultDelay) {
        PlayComplete();
        return;
    }
    // The routine is a static function with parameters, not a capturing lambda: a coroutine copies
    // its parameters into its own frame, while captures stay in the lambda object and would be
    // gone by the time the wait ends.
    struct Delay {
        static Engine::Routine Run(ChallengeController* self, float wait) {
            co_await Engine::WaitSeconds(wait);
            // Cleared before PlayComplete, so that IsResultDelayRunning answers false in there and
            // a new delay started from it is not cleared afterwards.
            self->_resultDelay->SetRoutine(nullptr);
            self->PlayComplete();
        }
    };
    _resultDelay->SetRoutine(Delay::Run(this, seconds));
}

bool ChallengeController::IsResultDelayRunning() const { return _resultDelay && _resultDelay->IsRunningRoutine(); }

void ChallengeController::RecordBestScore(std::string_view key, int score) {
    GameController* root = gameController();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    if (!prefs) {
        // Without stored preferences the old best reads as none and the score is not kept.
        _previousHighScore = -1;
        return;
    }
    // The default of -1 lies below a score of 0, so a first game that scores nothing is still
    // stored. With 20 stored, a score of 25 leaves 20 as the previous best and stores 25; a score
    // of 20 stores nothing.
    _previousHighScore = prefs->GetInt(key, -1);
    if (score > _previousHighScore) {
        prefs->SetInt(key, score);
        prefs->Save();
    }
}

void ChallengeController::EndGame(std::string_view bestScoreKey, int score) {
    RecordBestScore(bestScoreKey, score);
    // The HUD hands the old best to the game-over screen, which may open during the turn below.
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->PreviousHighScore = _previousHighScore;
    // The results are tracked before the turn, because the turn can call OutroFinished at once and
    // a subclass may move on from there.
    TrackGameResults();
    TurnToFaceJumbotron();
    // The HUD is looked up again and not reused from above, since the turn may already have run
    // the subclass's OutroFinished.
    if (BaseGameOverlayView* hud = _gameOverlay.Get()) hud->HideHUD();
}

void ChallengeController::ForgetQuinKeysWhenScoreless(int score) {
    if (score != 0) return;
    GameController* root = gameController();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    if (!prefs) return;
    // Both removals are made into variables first. Written directly as an or, the second would be
    // skipped whenever the first removed something.
    const bool latest = prefs->Remove(UserDefines::OtherKeys::QuinLatest);
    const bool reward = prefs->Remove(UserDefines::OtherKeys::QuinReward);
    if (latest || reward) prefs->Save();
}

void ChallengeController::AddBonusWhenReached(int score) {
    const ChallengeGoalData* goal = challengeGoalData();
    GameController* root = gameController();
    // Reaching the bonus goal exactly counts. With 100 coins earned, a bonus goal of 40 and a
    // bonus of 50, a score of 40 gives 150 and a score of 39 leaves 100. Each call adds again, so
    // call it once per reward, after the reward is set.
    if (!goal || !root || score < goal->bonusGoalAmount) return;
    ChallengeManager& challenges = root->ChallengeManager();
    // Reading the record empties it: put it back with the bonus added.
    challenges.SetCoinsEarnedFromChallenge(challenges.CoinsEarnedFromChallenge() + goal->bonusRewardAmount);
}

void ChallengeController::TrackScoreAndTouchdowns(std::string_view event) const {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    // Before AttachScoringData there are no numbers to send, so the event is left out altogether.
    if (!analytics || !_scoringData) return;
    AnalyticsParameters parameters;
    parameters["score"] = std::to_string(_scoringData->score());
    parameters["tds"] = std::to_string(_scoringData->touchdowns());
    analytics->TrackAction(std::string(event), parameters);
}

std::optional<ChallengeScore> ChallengeController::Score() const {
    // An empty answer means no record is attached, which callers can tell from a real score of 0.
    if (!_scoringData) return std::nullopt;
    return ChallengeScore{_scoringData->score(), _scoringData->touchdowns(), _scoringData->remainingAttempts()};
}

bool ChallengeController::ShowHowToPlayOnFirstGame(std::string_view flag, std::span<const std::string_view> pictures) {
    GameController* root = gameController();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    // Missing preferences count as already shown: without a place to store the flag the pictures
    // would hold up every game.
    if (!prefs || prefs->GetBool(std::string(flag), false)) return false;
    SetIsTutorialActive(true);
    // The flag is set as the pictures start, not when they end, so leaving in the middle still
    // counts as having seen them.
    prefs->SetBool(std::string(flag), true);
    if (Field* stadium = field()) stadium->ShowJumbotronImageSequence(pictures, JumbotronOverlayState::Tutorial, 0.0f);
    return true;
}

void ChallengeController::PushHowToPlay(UI::TutorialOverlay::TutorialType type) {
    GameController* root = gameController();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* modals = views ? (*views)["Modals"] : nullptr;
    if (!modals) return;
    // The root is used without a test because a stack was found, and that is only possible through
    // a root.
    auto* overlay = modals->Push<UI::TutorialOverlay>(root->GetAsset<Engine::Template>(AssetPaths::Game::General::TutorialOverlay));
    if (!overlay) return;
    _howToPlayOverlay = overlay;
    // The overlay gets its type before it is activated, so it is not active without its content
    // chosen. No power belongs to this page, hence NONE.
    overlay->Initialize(type, PowerupType::NONE);
    overlay->GetSceneObject().SetActive(true);
}

void ChallengeController::PrepareStadiumForPlay() {
    GameController* root = gameController();
    // The root hands out the cameras under another type. A null or different camera object fails
    // the cast and is left as it is.
    if (auto* cameras = root ? dynamic_cast<VirtualCameras*>(root->VirtualCameras()) : nullptr) cameras->UseVirtualCameras(false);
    if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(false);
}

void ChallengeController::PopulatePowerModePlay() {
    SuperheroGameMode* mode = superheroGameMode();
    if (!mode) return;
    const ChallengeLogicBase* logic = logicBase();
    const Engine::LineRenderer* line = logic ? logic->lineOfScrimmage() : nullptr;
    // Without a logic or a line the mode still populates its play, with an empty list of points.
    mode->PopulatePlay(line ? line->Positions() : std::vector<glm::vec3>{});
}

void ChallengeController::NextPlayBehindWipe() {
    if (BaseGameOverlayView* hud = gameOverlay()) {
        // The order of the two callbacks matters: the play has to be populated before it is
        // started, as in the direct calls below.
        hud->TriggerTransitionEffect({this, &ChallengeController::PopulatePlay}, {this, &ChallengeController::StartPlay});
        return;
    }
    PopulatePlay();
    StartPlay();
}

void ChallengeController::ShowGameOverWith(int score) {
    // The modal is built from the goal record, so a game without one shows nothing here.
    if (BaseGameOverlayView* hud = gameOverlay(); hud && challengeGoalData()) hud->ShowGameOverButtons(*challengeGoalData(), score);
}

void ChallengeController::RestartGame(std::string_view id, ChallengeType fallback) {
    // Tracked before the restart, since the mode change brings this game to an end.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(Actions::Game_Reset), "id", std::string(id));
    RestartGame(fallback);
}

void ChallengeController::RestartGame(ChallengeType fallback) {
    GameController* root = gameController();
    if (Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr) {
        // The record's type wins, and the fallback serves only a game without a record.
        const ChallengeType type = challengeGoalData() ? challengeGoalData()->assignedChallengeType : fallback;
        // The arguments travel as std::any, so their order and exact types are a contract with
        // GameMode: a shared pointer to the goal data first, then a ChallengeType. The shared
        // pointer is copied, which keeps the record alive when this controller goes away during
        // the change.
        modes->ChangeMode<GameMode>({std::any(sharedGoalData()), std::any(type)});
    }
}

void ChallengeController::ReturnToMenu() {
    GameController* root = gameController();
    if (Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr) modes->ChangeMode<MenuMode>({});
}

} // namespace Zorvex::Project
