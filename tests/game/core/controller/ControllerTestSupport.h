#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/BaseScoringData.h"
#include "game/core/plays/RunningFactory.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/game/shell/ShellFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ControllerTesting {

using namespace Zorvex::Project;
using Journal = std::vector<std::string>;

inline constexpr std::string_view FormationPath = "Tests/Controller/Formation";
// A formation whose root carries no logic.
inline constexpr std::string_view EmptyFormationPath = "Tests/Controller/EmptyFormation";
// PlayComplete reads the stored best under this key and passes the same key to EndGame, so the two
// uses must stay in step.
inline constexpr std::string_view BestScoreKey = "TestGameHighScore";
inline constexpr std::string_view TutorialSeenKey = "TestGame";

// A logic whose snap and play end the test asks for: the next Ready frame snaps, the next
// InProgress frame ends the play at the asked yard line.
class FlowLogic : public ChallengeLogic<RunningPlay> {
public:
    // A request made outside the Ready state stays pending until a Ready frame takes it.
    bool snapRequested = false;
    // The end yard line and whether the run succeeded. It waits for an InProgress frame, so it may
    // be set before the snap; {0, true} counts as a touchdown in TestController::OnPlayResult.
    std::optional<std::pair<int, bool>> resultRequested;

    std::shared_ptr<RunningPlay> SetupPlay() override {
        // Only a play set up in the Intro state gets the camera move; plays that follow within the
        // same game start without it.
        const bool firstPlay = state() == GameState::Intro;
        auto play = GenerateCurrentPlay();
        GetSceneObject().SetActive(true);
        if (firstPlay) StartCameraIntro(glm::vec3(0.0f, 18.0f, -50.0f), CameraRotationFor(CAMERA_X_ROTATION));
        return play;
    }
    void LocalInitialize() override {}
    void UpdateReadyState() override {
        if (!snapRequested) return;
        // Cleared before the event is raised, so one request gives one snap. The state is changed
        // before it too, so subscribers to the snap already find the game in progress.
        snapRequested = false;
        SetState(GameState::InProgress);
        SetIsGameplayInProgress(true);
        OnBallSnapped.Raise();
    }
    void UpdateInProgressState() override {
        if (!resultRequested) return;
        // Taken as a copy, because the reset on the next line destroys the stored pair.
        const auto [end, success] = *resultRequested;
        resultRequested.reset();
        // The logic leaves InProgress before the result is registered, so whoever reacts to the
        // result finds the play over.
        SetState(GameState::Idle);
        SetIsGameplayInProgress(false);
        currentPlay()->RegisterPlayResult(end, success);
    }
};

// A running-style game on the bases: yards times the multiplier, 60 times it for a touchdown
// (which raises it and keeps the attempt), a failed or stopped run costs an attempt. Writes its
// flow to the journal.
class TestController final : public ChallengeController {
public:
    static constexpr float ResultDelay = 2.0f;

    // How LoadGameAssets wires the game: as the arcade games do by default; a weekly game's power
    // button instead of the power game mode when `weeklyPower` is given; all in one call from
    // `formation` with `arcadeLoading`.
    struct Wiring {
        LogicActivation activation = LogicActivation::Activate;
        AttemptsTracking attempts = AttemptsTracking::Tracked;
        std::optional<PowerupType> weeklyPower;
        // Selects which of the other settings count: activation, attempts and weeklyPower are read
        // only while this is false, formation only while it is true. The step-by-step path
        // instantiates FormationPath whatever formation says.
        bool arcadeLoading = false;
        std::string_view formation = FormationPath;
    };

    // The journal is kept by reference and LocalDispose still writes to it, so it must outlive the
    // controller.
    TestController(std::shared_ptr<ChallengeGoalData> goal, bool isTutorial, Journal& journal, Wiring wiring)
        : ChallengeController(std::move(goal), isTutorial), _journal(journal), _wiring(wiring) {}

    FlowLogic* logic() const { return _logic.Get(); }
    // The two ways of loading score on different records. Going through this accessor keeps the
    // scoring code the same for both: the arcade record once there is one, otherwise the
    // controller's own.
    BaseScoringData& data() { return _arcadeData ? *_arcadeData : _record; }
    // Stays at -1 until LoadGameAssets runs, so a test can tell "not loaded" from a real time
    // scale.
    float timeScaleAtLoad = -1.0f;
    // Set only at the end of the step-by-step wiring; after arcade loading, or when the formation
    // has no logic, it keeps its false.
    bool logicActiveAfterLoad = false;

    void LoadGameAssets() override {
        timeScaleAtLoad = Engine::Time::TimeScale();
        if (_wiring.arcadeLoading) {
            _logic = LoadArcadeGame<FlowLogic>({_wiring.formation, PlayNowOverlayPath, PlayOptions::RUNNING},
                                               std::make_unique<RunningFactory>(DEFAULT_FIELD_STARTING_LOCATION), _arcadeData);
            return;
        }
        Engine::SceneObject* formation = InstantiateTemplate(FormationPath);
        _logic = formation ? formation->GetComponent<FlowLogic>() : nullptr;
        // Without a logic the overlay, the scoring record and the power setup are all skipped.
        // PopulatePlay checks the same reference and then creates no play.
        if (!_logic) return;
        _logic->Initialize(field(), std::make_unique<RunningFactory>(DEFAULT_FIELD_STARTING_LOCATION), sharedGoalData(),
                           false);
        AttachLogic(*_logic, _wiring.activation);
        PushGameOverlay(PlayNowOverlayPath);
        AttachScoringData(_record, _wiring.attempts);
        if (_wiring.weeklyPower) {
            SetupPowerButton(*_wiring.weeklyPower);
        } else {
            SetupSuperheroMode(PlayOptions::RUNNING);
        }
        logicActiveAfterLoad = _logic->GetSceneObject().IsActiveSelf();
    }
    // Play again as the arcade games do it, or as the weekly games do (no analytics).
    void Restart(bool withAnalytics) {
        if (withAnalytics) {
            RestartGame("TestGame", ChallengeType::Running);
        } else {
            RestartGame(ChallengeType::Running);
        }
    }
    void PopulatePlay() override {
        if (!_logic) return;
        // Runs before the play is set up, so on a first game the journal has "tutorial" ahead of
        // "populate". The play is still set up behind the tutorial.
        CheckForTutorial();
        auto play = _logic->SetupPlay();
        // The handler hangs on the play and not on the logic, so every play set up here needs its
        // own subscription.
        play->OnPlayResultsRecorded.Add({this, &TestController::OnPlayResult});
        Write("populate " + std::to_string(play->startLocation()));
    }
    void StartPlay() override {
        Write("start");
        _logic->StartPlay();
    }
    void IntroFinished() override {
        // Written before the base call, so lines caused by that call come after this one.
        // OnBallSnap keeps the same order.
        Write("intro finished");
        ChallengeController::IntroFinished();
        if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowHUD();
    }
    void OnBallSnap() override {
        Write("snap");
        ChallengeController::OnBallSnap();
    }
    void OnPlayResult(Play& play) {
        BaseScoringData& record = data();
        // Yard lines count down to the goal line at 0. A run from 60 to 45 gains 15, worth 30 at a
        // multiplier of 2; ending behind the start gives a negative gain and lowers the score.
        const int gained = play.startLocation() - play.endLocation();
        record.SetScore(record.score() + gained * record.multiplier());
        if (play.wasPlaySuccessful() && play.endLocation() == 0) {
            record.SetTouchdowns(record.touchdowns() + 1);
            record.SetScore(record.score() + BaseScoringData::POINTS_PER_TD * record.multiplier());
            // Raised after the yards and the touchdown points are added, so the higher multiplier
            // first counts on the next play.
            record.SetMultiplier(record.multiplier() + 1);
        } else {
            // A successful run stopped short of the goal line lands here too: its yards count, but
            // the multiplier falls back to 1 and an attempt is gone.
            record.SetMultiplier(1);
            record.SetRemainingAttempts(record.remainingAttempts() - 1);
        }
        Write("result " + std::to_string(record.score()));
        OnPlayComplete();
        StartResultDelay(ResultDelay);
    }
    void PlayComplete() override {
        BaseScoringData& record = data();
        GameController* root = GameController::Instance();
        // With nothing stored the best is taken as -1, so even a first score of 0 lies above it.
        CheckHighScore(record.score(), root->PrefsManager()->GetInt(BestScoreKey, -1));
        SetPauseEnabled(true);
        const ChallengeGoalData* goal = challengeGoalData();
        // Running out of attempts ends every kind of game. With attempts left, an Attempts goal
        // plays on even past the target score, while other goals stop as soon as the score reaches
        // it.
        const bool goesOn = record.remainingAttempts() > 0 && (goal->goalType == GoalType::Attempts || !ReachedGoal(record.score()));
        Write(goesOn ? "next play" : "game over");
        if (goesOn) {
            // The second callback goes straight to the logic and not through this controller's
            // StartPlay, so plays begun by the transition write no "start" line. The cast gives
            // the pointer the class that the member function is named from.
            gameOverlay()->TriggerTransitionEffect({this, &TestController::PopulatePlay},
                                                   {static_cast<ChallengeLogicBase*>(_logic.Get()), &ChallengeLogicBase::StartPlay});
        } else {
            EndGame(BestScoreKey, record.score());
        }
    }
    void OutroFinished() override {
        BaseScoringData& record = data();
        Write("outro finished");
        if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowGameOverButtons(*challengeGoalData(), record.score());
    }
    void TrackGameResults() override { Write("track best " + std::to_string(previousHighScore())); }
    void LocalDispose() override {
        Write("dispose");
        if (FlowLogic* logic = _logic.Get()) Engine::Scene::Active().Destroy(logic->GetSceneObject());
    }
    void ResetGame() override { Write("reset"); }
    void OnQuitPressed() override {
        Write("quit");
        GameController::Instance()->ModeManager()->ChangeMode<MenuMode>({});
    }
    void CheckBonusReward() override { Write("bonus check"); }
    void CheckForTutorial() override {
        Zorvex::Tandrel::PrefsManager* prefs = GameController::Instance()->PrefsManager();
        if (prefs->GetBool(TutorialSeenKey, false)) return;
        // Stored before the tutorial shows. OnTutorialDismissed calls PopulatePlay again, and that
        // second pass must find the flag set or the tutorial would open once more.
        prefs->SetBool(TutorialSeenKey, true);
        SetIsTutorialActive(true);
        Write("tutorial");
        if (Field* stadium = field())
            stadium->ShowJumbotronImageSequence(AssetConstants::Tutorial::RunningImages, JumbotronOverlayState::Tutorial, 0.0f);
    }
    void OnTutorialDismissed() override {
        SetIsTutorialActive(false);
        PopulatePlay();
    }

private:
    static constexpr std::string_view PlayNowOverlayPath = "Games/PlayNow/PlayNowOverlay";

    void Write(std::string line) { _journal.push_back(std::move(line)); }

    Journal& _journal;
    Wiring _wiring;
    Engine::Ref<FlowLogic> _logic;
    BaseScoringData _record;
    std::unique_ptr<BaseScoringData> _arcadeData;
};

} // namespace ControllerTesting
