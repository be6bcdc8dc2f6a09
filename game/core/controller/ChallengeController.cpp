#include "game/core/controller/ChallengeController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "framework/PrefsManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/plays/BaseScoringData.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <fmt/format.h>

namespace Zorvex::Project {

ChallengeController::ChallengeController(std::shared_ptr<ChallengeGoalData> goalData, bool isTutorial)
    : _challengeGoalData(std::move(goalData)), _isTutorial(isTutorial) {}

ChallengeController::~ChallengeController() {
    if (_resultDelay) _resultDelay->SetRoutine(nullptr);
}

Field* ChallengeController::field() const { return nullptr; }
void ChallengeController::SetField(Field* /*field*/) {}
SuperheroGameMode* ChallengeController::superheroGameMode() const { return nullptr; }
void ChallengeController::SetSuperheroGameMode(SuperheroGameMode* /*mode*/) {}
BaseGameOverlayView* ChallengeController::gameOverlay() const { return nullptr; }
void ChallengeController::SetGameOverlay(BaseGameOverlayView* /*overlay*/) {}
ChallengeLogicBase* ChallengeController::logicBase() const { return _logic.Get(); }

const std::vector<Engine::Ref<Player>>& ChallengeController::players() const {
    if (const ChallengeLogicBase* logic = _logic.Get()) return logic->Players();
    return _noPlayers;
}

GameController* ChallengeController::gameController() const { return GameController::Instance(); }

// ---- game mode ----

void ChallengeController::SpawnSceneObjects() {
    InstantiateTemplate(FieldTemplate);
    ApplyTeams();
    if (Engine::Time::TimeScale() != 1.0f) Engine::Time::SetTimeScale(1.0f);
    LoadGameAssets();
    SetupTheme();
    if (!_isTutorial) PopulatePlay();
}

std::string ChallengeController::ResolvePlayerTeam(const std::string& recordTeam) const {
    GameController* root = gameController();
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const auto* selected = data ? data->GetSelectedTeam() : nullptr) return selected->Abbreviation;
    const std::string fallback =
        recordTeam.empty() ? std::string(UserDefines::TeamAbbreviation(UserDefines::Team{0})) : recordTeam;
    Engine::Log::Warning(fmt::format("[ChallengeController] No selected team: playing as {}", fallback));
    return fallback;
}

void ChallengeController::ApplyTeams() {
    if (ChallengeGoalData* goal = _challengeGoalData.get()) {
        if (goal->useMyTeam) goal->playerTeamAbbrev = ResolvePlayerTeam(goal->playerTeamAbbrev);
        if (goal->randomizeOpponentTeam) {
            GameController* root = gameController();
            if (DataManager* data = root ? root->DataManager() : nullptr) {
                goal->oppUlmarTeamAbbrev = data->GetRandomTeam(goal->playerTeamAbbrev);
            }
        }
        return;
    }
    const std::string player = ResolvePlayerTeam({});
    const auto first = std::string(UserDefines::TeamAbbreviation(UserDefines::Team{0}));
    const std::string opponent =
        player == first ? std::string(UserDefines::TeamAbbreviation(UserDefines::Team{2})) : first;
    (void)opponent;
}

void ChallengeController::Dispose() {
    if (Engine::Time::TimeScale() != 1.0f) Engine::Time::SetTimeScale(1.0f);
    // The delay runs on the logic, which goes only at the end of the frame.
    if (_resultDelay) _resultDelay->SetRoutine(nullptr);
    LocalDispose();
}

// ---- flow ----

void ChallengeController::SetPauseEnabled(bool /*isEnabled*/) {}

void ChallengeController::TurnToFaceJumbotron() { OutroFinished(); }

void ChallengeController::OnOutroContentFinished() { OutroFinished(); }

bool ChallengeController::ReachedGoal(int currentScore) const {
    return _challengeGoalData && currentScore >= _challengeGoalData->goalAmount;
}

void ChallengeController::CheckHighScore(int currentScore, int /*bestScore*/) {
    if (ReachedGoal(currentScore)) GiveReward();
}

void ChallengeController::IntroFinished() { StartPlay(); }

void ChallengeController::GiveReward() {
    if (!_challengeGoalData) return;
    _challengeGoalData->completedChallenge = true;
    if (GameController* root = gameController()) {
        root->ChallengeManager().SetCoinsEarnedFromChallenge(_challengeGoalData->rewardAmount);
    }
    CheckBonusReward();
}

void ChallengeController::SetupTheme() {}

void ChallengeController::UpdateCharacterSkins(const std::vector<Engine::Ref<Player>>& /*characters*/,
                                               PlayOptions /*playOptions*/) {}

void ChallengeController::OnBallSnap() {}

void ChallengeController::OnPlayComplete() { GameMode::SetBallCarrier(nullptr); }

void ChallengeController::UpdateAttemptsTracker(int /*attempts*/) {}
void ChallengeController::UpdateScoreTracker(int /*score*/, int /*pointsAdded*/) {}
void ChallengeController::UpdateMultiplierTracker(int /*combo*/) {}

void ChallengeController::PlayAgainPressed() {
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
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    if (!source) {
        Engine::Log::Error(fmt::format("[ChallengeController] Missing template {}", path));
        return nullptr;
    }
    return Engine::Scene::Active().Instantiate(source);
}

void ChallengeController::AttachLogic(ChallengeLogicBase& logic) {
    _logic = &logic;
    logic.OnIntroFinished.Add({this, &ChallengeController::IntroFinished});
    logic.OnOutroFinished.Add({this, &ChallengeController::OutroFinished});
    logic.OnBallSnapped.Add({this, &ChallengeController::OnBallSnap});
    logic.GetSceneObject().SetActive(true);
    _resultDelay = std::make_unique<Tandrel::RoutineHandler>(logic);
}

BaseGameOverlayView* ChallengeController::PushGameOverlay(std::string_view /*templatePath*/) { return nullptr; }

void ChallengeController::AttachScoringData(BaseScoringData& data) {
    _scoringData = &data;
    data.OnScoreChange.Add({this, &ChallengeController::UpdateScoreTracker});
    data.OnAttemptsChange.Add({this, &ChallengeController::UpdateAttemptsTracker});
    data.OnMultiplierChange.Add({this, &ChallengeController::UpdateMultiplierTracker});
    data.Initialize(_challengeGoalData ? _challengeGoalData->attemptAmount : 0);
}

void ChallengeController::SetupSuperheroMode(PlayOptions /*playOption*/) {}

void ChallengeController::StartResultDelay(float seconds) {
    if (!_resultDelay) {
        PlayComplete();
        return;
    }
    struct Delay {
        static Engine::Routine Run(ChallengeController* self, float wait) {
            co_await Engine::WaitSeconds(wait);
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
        _previousHighScore = -1;
        return;
    }
    _previousHighScore = prefs->GetInt(key, -1);
    if (score > _previousHighScore) {
        prefs->SetInt(key, score);
        prefs->Save();
    }
}

void ChallengeController::EndGame(std::string_view bestScoreKey, int score) {
    RecordBestScore(bestScoreKey, score);
    TrackGameResults();
    TurnToFaceJumbotron();
}

} // namespace Zorvex::Project
