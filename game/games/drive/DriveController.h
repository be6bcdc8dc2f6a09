#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "game/core/controller/ChallengeController.h"
#include "game/data/constants/GoalType.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

namespace UI {
class DrivePlaySelectionOverlay;
class TutorialOverlay;
enum class PlayOptions : int32_t;
}

class BaseTutorialLogic;
class DriveOverlayView;
class GenericTutorialOverlay;
class DriveScoreData;
class GameController;
class KickingLogic;
class Play;
class RunningLogic;
class ThrowingLogic;

// The drive: the player moves one team down the field play by play, picking before each play a run,
// a pass or (when the goal allows it) a field goal, played with the running, throwing or kicking
// game's logic made anew for the pick; each play starts where the last run or pass ended. A
// touchdown or field goal scores one; the drive is won once the score reaches the goal and lost
// once no plays are left. Without a goal record and with the tutorial flag it runs the first-run
// skill tutorials instead.
class DriveController : public ChallengeController {
public:
    static constexpr float RESULTS_MODAL_DELAY = 1.0f;
    static constexpr float RESULTS_MODAL_DELAY_SUCCESS = 1.0f;
    static constexpr float END_OF_GAME_DELAY = 1.5f;
    static constexpr std::string_view OverlayTemplate = "Games/Drive/DriveGameScreen";
    static constexpr std::string_view PlaySelectorTemplate = "UI/Overlays/DrivePlaySelectionOverlay";
    static constexpr std::string_view KickingFormation = "Games/Kicking/KickingFormation";
    static constexpr std::string_view ThrowingFormation = "Games/Throwing/ThrowingFormation";
    static constexpr std::string_view RunningFormation = "Games/Running/RunningFormation";
    static constexpr std::string_view FieldGoalTransition = "FIELD_GOAL";
    static constexpr std::string_view CallPlayEvent = "Screen_LiveChallenge_CallPlay";
    static constexpr std::string_view RunEvent = "Event_LiveChallenge_Run";
    static constexpr std::string_view ThrowEvent = "Event_LiveChallenge_Throw";
    static constexpr std::string_view KickEvent = "Event_LiveChallenge_Kick";

    DriveController(std::shared_ptr<ChallengeGoalData> goalData, bool tutorial);
    ~DriveController() override;

    // ---- what the drive is at ----
    DriveScoreData& ScoreData() const { return *_driveScoreData; }
    DriveOverlayView* Overlay() const;
    KickingLogic* KickLogic() const;
    ThrowingLogic* ThrowLogic() const;
    RunningLogic* RunLogic() const;
    PlayOptions CurrentPlayType() const { return _currentPlayType; }
    const std::vector<PlayOptions>& PlayChoices() const { return _playChoices; }
    int LastPlayPosition() const { return _lastPlayPosition; }
    bool IsIntroPlaying() const { return _introIsPlaying; }
    // The picker while it is up; none otherwise.
    UI::DrivePlaySelectionOverlay* PlaySelector() const;
    // Whether a kick may be picked: the goal's real drive ended in a field goal.
    bool OffersKick() const;
    // The logic of the picked play; none before the first pick.
    ChallengeLogicBase* logicBase() const override;
    // The drive's score, its touchdowns and its plays left.
    std::optional<ChallengeScore> Score() const override;

    // ---- the flow ----
    void TransitionToSelectedPlay(PlayOptions selectedPlayType);
    void OnKickPlayResultUpdated(Play& play);
    // A run's or a pass's end: the touchdown or the next play, and the yards over the field; true
    // for a touchdown.
    bool ScoreRunOrPass(Play& play, ChallengeLogicBase* logic);
    void OnRunningPlayResultUpdated(Play& play);
    void OnThrowingPlayResultUpdated(Play& play);
    void HandleScoreChanged(int newScore);
    void HandleAttemptsChanged(int remaining);
    void HandleChallengeEnded(bool didWin);

    // ---- the skill tutorials (the tutorial game, or help inside a drive) ----
    static constexpr float TUTORIAL_TITLE_CARD_TIME = 2.5f;
    static constexpr float TUTORIAL_TITLE_CARD_GAP = 0.5f;
    static constexpr float TUTORIAL_HELP_DELAY = 0.5f;
    // The tutorial logics while they exist (each goes when its lesson ends).
    BaseTutorialLogic* RunningTutorial() const;
    BaseTutorialLogic* ThrowingTutorial() const;
    BaseTutorialLogic* KickingTutorial() const;
    // The lesson in progress; NONE between lessons and outside the sequence.
    PlayOptions CurrentTutorial() const { return _currentTutorial; }
    bool IsTutorialTriggered() const { return _tutorialTriggered; }
    void ShowTutorialScreen() override;

protected:
    void OnTutorialDismissed() override;
    void TrackGameResults() override;
    void LocalDispose() override;
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void StartPlay() override;
    void PlayComplete() override;
    void ResetGame() override;
    void OnQuitPressed() override;
    void CheckBonusReward() override {}
    void CheckForTutorial() override {}
    void IntroFinished() override;
    // The drive pays through HandleChallengeEnded.
    void GiveReward() override {}
    void OutroFinished() override;

private:
    using ChallengeController::InstantiateLogic;
    // The three logics of a pick, made anew with new factories.
    void InstantiateLogic();
    void DestroyLogics();
    void ShowSuperPowerTutorialScreen(PowerupType powerType);
    void StartCameraIntro();
    void OnPlaySelected(UI::PlayOptions option);
    void SetupSelectedPlay();
    void SetupSuperheroGameMode(PlayOptions playType);
    void ThrowingBallSnapped();
    void OnPlayFinished();
    void SetDelayedLogicCompleteSuccess();
    void SetDelayedLogicCompleteFailed();
    void EndOfGameDelay();
    void DisableFieldFollowCameras();
    // The yard line where the next run or pass starts after this play ended at `endYard`: a
    // touchdown starts a new series at the goal's starting yardage.
    int NextSeriesStart(int endYard) const;
    int StartingYardage() const;
    GoalType DriveGoalType() const;
    bool UsesPowers() const;
    Engine::SceneObject* HudObject() const;
    const std::vector<Engine::Ref<Player>>* PlayersOf(PlayOptions type) const;
    // The sequence.
    void SetupTutorialLogic();
    BaseTutorialLogic* MakeTutorialLogic(std::string_view path);
    void DestroyTutorialLogics();
    void ShowTutorialTitleCard(const std::string& title, const std::string& subtitle);
    void DelayedTutorialModalRemove(PlayOptions option);
    void DelayedTutorialStart();
    void StopTutorialRoutine();
    void SetupTutorials(PlayOptions playType);
    void CompleteTutorial(bool forced);
    void CompleteThrowingTutorial(bool forced);
    void CompleteKickingTutorial(bool forced);
    void OnTutorialReset();
    void ResetTutorial();
    void TutorialComplete(bool quit);
    void PostTutorialSetup();
    void TrackTutorial(std::string_view event, std::string_view detail) const;
    static std::string_view TutorialDetail(PlayOptions option);

    Engine::Ref<KickingLogic> _kickingLogic;
    Engine::Ref<ThrowingLogic> _throwingLogic;
    Engine::Ref<RunningLogic> _runningLogic;
    std::unique_ptr<DriveScoreData> _driveScoreData;
    Engine::Ref<DriveOverlayView> _driveOverlay;
    Engine::TemplatePtr _playSelector;
    Engine::Ref<UI::DrivePlaySelectionOverlay> _shownPlaySelector;
    Engine::Ref<UI::TutorialOverlay> _tutorialOverlay;
    std::unique_ptr<Tandrel::RoutineHandler> _delayedTransition;
    int _lastPlayPosition = -1;
    bool _introIsPlaying = true;
    bool _scoreSubscribed = false;
    bool _driveEnded = false;
    int _touchdowns = 0;
    PlayOptions _currentPlayType = PlayOptions::NONE;
    std::vector<PlayOptions> _playChoices;
    GameController* _controller = nullptr;

    Engine::Ref<BaseTutorialLogic> _runningTutorialLogic;
    Engine::Ref<BaseTutorialLogic> _throwingTutorialLogic;
    Engine::Ref<BaseTutorialLogic> _kickingTutorialLogic;
    Engine::Ref<GenericTutorialOverlay> _genericTutorialOverlay;
    Engine::RoutineHandle _tutorialRoutine;
    PlayOptions _currentTutorial = PlayOptions::NONE;
    bool _tutorialTriggered = false;
    double _tutorialStartTime = -1.0;
};

} // namespace Zorvex::Project
