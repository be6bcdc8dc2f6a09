#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/plays/PlayOptions.h"
#include "game/shell/IChallengeController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class BaseGameOverlayView;
class BaseScoringData;
class ChallengeGoalData;
class ChallengeLogicBase;
class Field;
class GameController;
class Play;
class Player;
class SuperheroGameMode;

// The base of every mini-game's controller, a plain object the game mode owns (an engine object
// only so that the callbacks it hands to scene components die with it). Between SpawnSceneObjects
// and Dispose it owns a scene object of its own (the host of its timed routines, which outlives any
// logic a game stops or replaces), the stadium, the game's logic, the scoring record and the HUD
// pushed on "Overlays". The base spawns the stadium with both teams, sets the time scale and the theme, ends
// a game (camera to the stadium screen, the field's outro), keeps the reward rules and the best
// score, feeds the HUD trackers and drives the power button and power game mode around each play.
// A game supplies the abstract operations; the protected helpers below do the usual wiring of its
// LoadGameAssets in one call each.
class ChallengeController : public IChallengeController, public Engine::Object {
public:
    static constexpr int DEFAULT_FIELD_STARTING_LOCATION = 75;
    static constexpr int PLAY_NOW_STARTING_LOCATION = 10;
    static constexpr std::string_view FieldTemplate = "Games/Field";
    static constexpr std::string_view OverlaysStack = "Overlays";
    // The stadium screen the end of a game turns to: its focal point, from at most this far, in
    // this many seconds.
    static constexpr float JUMBOTRON_MAX_DISTANCE = 75.0f;
    static constexpr float JUMBOTRON_TURN_TIME = 2.0f;

    // Whether AttachLogic activates the logic (the kicking games leave theirs inactive until
    // their first play) and whether AttachScoringData shows the attempts (a timed game's centre
    // box is its clock).
    enum class LogicActivation { Activate, LeaveInactive };
    enum class AttemptsTracking { Tracked, Untracked };

    // `goalData` may be none (the first-time tutorial).
    ChallengeController(std::shared_ptr<ChallengeGoalData> goalData, bool isTutorial);
    ~ChallengeController() override;

    // ---- properties ----
    ChallengeGoalData* challengeGoalData() const { return _challengeGoalData.get(); }
    const std::shared_ptr<ChallengeGoalData>& sharedGoalData() const { return _challengeGoalData; }
    void SetChallengeGoalData(std::shared_ptr<ChallengeGoalData> goalData) { _challengeGoalData = std::move(goalData); }
    bool isTutorial() const { return _isTutorial; }
    void SetIsTutorial(bool isTutorial) { _isTutorial = isTutorial; }
    Field* field() const;
    void SetField(Field* field);
    bool isTutorialActive() const { return _isTutorialActive; }
    void SetIsTutorialActive(bool active) { _isTutorialActive = active; }
    SuperheroGameMode* superheroGameMode() const;
    void SetSuperheroGameMode(SuperheroGameMode* mode);
    BaseGameOverlayView* gameOverlay() const;
    void SetGameOverlay(BaseGameOverlayView* overlay);
    // The logic of the play in progress: the attached one (AttachLogic); none before. A game that
    // plays each play on another logic answers that one.
    virtual ChallengeLogicBase* logicBase() const;
    // The scoring record given to AttachScoringData; none before.
    BaseScoringData* scoringData() const { return _scoringData; }
    // The best score as it stood before this game ended (-1 for none); set by RecordBestScore.
    int previousHighScore() const { return _previousHighScore; }

    // The game's figures: those of the attached logic (none without one).
    virtual const std::vector<Engine::Ref<Player>>& players() const;

    // ---- game mode ----
    void SpawnSceneObjects() override;
    // Time scale back to 1, the field's music stopped and the field destroyed, then LocalDispose.
    void Dispose() override;
    // The scoring record's score, touchdowns and attempts left; none before one is attached.
    std::optional<ChallengeScore> Score() const override;

    // ---- flow ----
    void SetPauseEnabled(bool isEnabled);
    // Ends a game: camera to the stadium screen and the field's outro (after `outroStartDelay`
    // seconds), whose end calls OutroFinished; without a screen or a turn-to-face camera,
    // OutroFinished at once. The outro is the successful one without a goal record, for an Attempts
    // goal or a goal record marked completed.
    void TurnToFaceJumbotron(float outroStartDelay = 0.0f);
    // The same with the outro's outcome given.
    void TurnToFaceJumbotron(float outroStartDelay, bool successful);
    // The reward once the score reaches the goal amount (exactly reaching it counts).
    void CheckHighScore(int currentScore, int bestScore);
    // Whether a score reaches the goal record's goal amount (the same test ends the games).
    bool ReachedGoal(int currentScore) const;
    // A hook for a game's weather after its spawning; nothing here.
    virtual void SetupWeather() {}
    // The stadium SpawnSceneObjects instantiates.
    virtual std::string_view FieldTemplatePath() const { return FieldTemplate; }

    virtual void OnTutorialDismissed() = 0;
    virtual void TrackGameResults() = 0;
    virtual void IntroFinished();
    virtual void GiveReward();
    virtual void OutroFinished() = 0;
    virtual void SetupTheme();
    virtual void UpdateCharacterSkins(const std::vector<Engine::Ref<Player>>& characters, PlayOptions playOptions);
    virtual void OnBallSnap();
    virtual void OnPlayComplete();
    virtual void UpdateAttemptsTracker(int attempts);
    virtual void UpdateScoreTracker(int score, int pointsAdded);
    virtual void UpdateMultiplierTracker(int combo);
    // The HUD's help button; the games show their how-to-play modal.
    virtual void ShowTutorialScreen() {}

    // The HUD's play-again and quit buttons: time scale back to 1, then ResetGame / OnQuitPressed.
    void PlayAgainPressed();
    void QuitPressed();

    virtual void LocalDispose() = 0;
    virtual void LoadGameAssets() = 0;
    virtual void PopulatePlay() = 0;
    virtual void StartPlay() = 0;
    virtual void PlayComplete() = 0;
    virtual void ResetGame() = 0;
    virtual void OnQuitPressed() = 0;
    virtual void CheckBonusReward() = 0;
    virtual void CheckForTutorial() = 0;

protected:
    // What an arcade game loads (LoadArcadeGame): its formation template, its HUD template, the
    // play kind of its power mode and whether its logic starts active.
    struct ArcadeAssets {
        std::string_view formationTemplate;
        std::string_view overlayTemplate;
        PlayOptions powerMode = PlayOptions::NONE;
        LogicActivation activation = LogicActivation::Activate;
    };

    // ---- helpers for a game's LoadGameAssets ----
    // An arcade game's loading in one call: the formation instantiated and its TLogic found
    // (without one, logged, nothing else loads and the answer is none), initialised with
    // `factory` and attached; the HUD pushed; a new TData made into `data` and attached; the power
    // mode set up. Answers the logic.
    template <class TLogic, class TData>
    TLogic* LoadArcadeGame(const ArcadeAssets& assets, std::unique_ptr<typename TLogic::Factory> factory,
                           std::unique_ptr<TData>& data) {
        auto* logic = dynamic_cast<TLogic*>(InstantiateLogic(assets.formationTemplate));
        if (!logic) {
            LogMissingLogic(assets.formationTemplate);
            return nullptr;
        }
        logic->Initialize(field(), std::move(factory), sharedGoalData(), false);
        AttachLogic(*logic, assets.activation);
        PushGameOverlay(assets.overlayTemplate);
        data = std::make_unique<TData>();
        AttachScoringData(*data);
        SetupSuperheroMode(assets.powerMode);
        return logic;
    }
    // The logic at the root of a newly instantiated template; none when the template is missing
    // (logged) or has none at its root.
    ChallengeLogicBase* InstantiateLogic(std::string_view path) const;
    // Instantiates a template at the scene root; none (logged) when it is missing.
    Engine::SceneObject* InstantiateTemplate(std::string_view path) const;
    // Keeps the logic, subscribes IntroFinished, OutroFinished and OnBallSnap to its events and
    // activates it unless told to leave it inactive.
    void AttachLogic(ChallengeLogicBase& logic, LogicActivation activation = LogicActivation::Activate);
    // Pushes the HUD template on "Overlays", keeps it as gameOverlay, tints its transition in the
    // player's team, subscribes play again, help and quit, and hides it. None (logged) when the
    // stack or the template is missing.
    BaseGameOverlayView* PushGameOverlay(std::string_view templatePath);
    // Wires the record's score, attempts (unless untracked) and multiplier events to the trackers,
    // then initialises it with the goal's attempts.
    void AttachScoringData(BaseScoringData& data, AttemptsTracking attempts = AttemptsTracking::Tracked);
    // With a power goal, the power game mode on the HUD's object; otherwise the power button off.
    // The HUD's power button shows exactly with powers.
    void SetupSuperheroMode(PlayOptions playOption);
    // A weekly game's power button, without a power game mode: its object active exactly when the
    // goal gives the player's team a power; a game with a power of its own (not NONE) gives the
    // button that power's icons and initialises it (only then is it polled, so a goal without a
    // power keeps it off); then the button is hidden until the game shows it.
    void SetupPowerButton(PowerupType gamePower);
    // After `seconds` of game time, PlayComplete; a new delay replaces a waiting one. It runs on the
    // controller's own object, so stopping the logic's routines or replacing the logic leaves it be.
    void StartResultDelay(float seconds);
    bool IsResultDelayRunning() const;
    // The host of the controller's timed routines, from SpawnSceneObjects to Dispose; none outside.
    Engine::Component* routineHost() const { return _routineHost.Get(); }
    // Keeps the stored best under `key` (-1 when none) as previousHighScore and stores `score`
    // when it beats it. Runs before the game-over steps, so they see the old best.
    void RecordBestScore(std::string_view key, int score);
    // The usual end of a practice game, in this order: the best score kept and stored, the
    // game's end-of-game analytics, the turn to the stadium screen, the HUD hidden.
    void EndGame(std::string_view bestScoreKey, int score);
    // A game that ended with nothing scored lets go of the quin reward keys ("korvo_quin_latest",
    // "korvo_quin_reward"), saved at once; any other score leaves them.
    void ForgetQuinKeysWhenScoreless(int score);
    // CheckBonusReward's usual rule: once the score reaches the bonus goal, the bonus goes on top
    // of the coins earned.
    void AddBonusWhenReached(int score);
    // The practice games' game-over event: "score" and "tds" of the scoring record.
    void TrackScoreAndTouchdowns(std::string_view event) const;

    GameController* gameController() const;

    // ---- steps every game's play flow shares ----
    // Before each play: the stadium's cinematic cameras and celebration effects off.
    void PrepareStadiumForPlay();
    // The power game mode (if any) follows the play from the logic's line of scrimmage.
    void PopulatePowerModePlay();
    // The next play set up and started behind the HUD's wipe (at once without a HUD).
    void NextPlayBehindWipe();
    // The HUD's game-over modal for this goal and `score`.
    void ShowGameOverWith(int score);
    // Play again: "v200_Game_Reset" with `id`, then this game anew (of `fallback`'s type without
    // a goal record).
    void RestartGame(std::string_view id, ChallengeType fallback);
    // The same without analytics for the abandoned game (the weekly games).
    void RestartGame(ChallengeType fallback);
    // Quit: back to the menu the game came from.
    void ReturnToMenu();

    // ---- how to play ----
    // The first game of a kind: its how-to-play pictures on the stadium screen, and the game held
    // as a tutorial until they are skipped. The flag (the challenge type's name) is stored, so this
    // happens once. True when it showed them.
    bool ShowHowToPlayOnFirstGame(std::string_view flag, std::span<const std::string_view> pictures);
    // The how-to-play modal of `type` pushed on "Modals" (the HUD's help button); kept in
    // howToPlayOverlay. Nothing without the stacks or the template.
    void PushHowToPlay(UI::TutorialOverlay::TutorialType type);
    UI::TutorialOverlay* howToPlayOverlay() const { return _howToPlayOverlay.Get(); }

private:
    static void LogMissingLogic(std::string_view path);
    // The player's team from the selected team; without one the record's own, else club 0.
    std::string ResolvePlayerTeam(const std::string& recordTeam) const;
    void ApplyTeams();
    void OnOutroContentFinished();

    std::shared_ptr<ChallengeGoalData> _challengeGoalData;
    bool _isTutorial = false;
    Engine::Ref<Engine::Component> _routineHost;
    Engine::Ref<Field> _field;
    bool _isTutorialActive = false;
    Engine::Ref<SuperheroGameMode> _superheroGameMode;
    Engine::Ref<BaseGameOverlayView> _gameOverlay;
    Engine::Ref<ChallengeLogicBase> _logic;
    BaseScoringData* _scoringData = nullptr;
    std::unique_ptr<Tandrel::RoutineHandler> _resultDelay;
    int _previousHighScore = -1;
    std::vector<Engine::Ref<Player>> _noPlayers;
    Engine::Ref<UI::TutorialOverlay> _howToPlayOverlay;
};

} // namespace Zorvex::Project
