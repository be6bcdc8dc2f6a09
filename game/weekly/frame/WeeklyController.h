#pragma once

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/data/analytics/AnalyticsParameters.h"
#include "game/weekly/frame/WeeklyGameValues.h"
#include "game/weekly/frame/WeeklyRunningData.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Zorvex::Project {

class Play;
class SpecialPowerButton;
class Superpower;

// The controller shape of every weekly game, on the game's row of values (WeeklyGameValues): the
// game mode builds it from the week's goal record; it loads the formation as the logic, the HUD and
// the scoring record, shows the how-to-play pictures of the first weekly game of the week, scores
// each play (a running game's yards and touchdown) and after the results delay starts the next
// play behind the wipe or ends the game: game-over analytics with the played-before flag, the turn
// to the stadium screen and its outro, then the score handed to the weekly-challenge manager and
// the post-weekly screen. Restart plays the same goal record again without analytics; quit hands
// nothing back. A game's controller derives from it, loads with LoadWeeklyGame and overrides the
// steps its departures replace (the hooks below).
class WeeklyController : public ChallengeController {
public:
    static constexpr std::string_view TouchdownCallout = "TOUCHDOWN!";
    static constexpr std::string_view ShowTutorialLog = "Show tutorial";
    static constexpr std::string_view ScoreParameter = "score";
    static constexpr std::string_view ReplayParameter = "replay";

    WeeklyController(std::shared_ptr<ChallengeGoalData> goalData, const WeeklyGameValues& values);
    ~WeeklyController() override;

    const WeeklyGameValues& values() const { return _values; }
    // The record as the frame scores running plays on it; none for a record of another shape.
    WeeklyRunningData* runningData() const { return _runningData; }
    bool isIntroFinished() const { return _isIntroFinished; }
    // Whether the game has ended as a win: an Attempts goal, a goal record marked completed, or any
    // other goal whose amount the score has reached.
    bool EndsSuccessfully() const;

    // ---- the frame's steps ----
    void OnTutorialDismissed() override;
    void TrackGameResults() override;
    void IntroFinished() override;
    void OutroFinished() override;
    void ShowTutorialScreen() override;
    // The current play's result: a running game scores it (ScoreRunningPlay); a game with another
    // record only starts the delayed completion.
    virtual void OnPlayResultUpdated(Play& play);
    // PlayComplete after the results delay; a new one replaces one waiting.
    void SetDelayedLogicComplete();

protected:
    void LocalDispose() override;
    void PopulatePlay() override;
    void StartPlay() override;
    void PlayComplete() override;
    void ResetGame() override;
    void OnQuitPressed() override;
    void CheckBonusReward() override {}
    void CheckForTutorial() override;
    std::string_view FieldTemplatePath() const override { return _values.fieldTemplate; }

    // The frame's loading in one call, for a game's LoadGameAssets: the formation instantiated and
    // its TLogic found (none, logged, and nothing else loads without one), initialised with the
    // values' factory and attached; the HUD pushed; a new TData made into `data` and attached; the
    // power button set up. Answers the logic; the game's own wiring follows.
    template <class TLogic, class TData>
    TLogic* LoadWeeklyGame(std::unique_ptr<TData>& data) {
        static_assert(std::is_base_of_v<BaseScoringData, TData>);
        auto* logic = dynamic_cast<TLogic*>(InstantiateLogic(_values.formationTemplate));
        if (!logic) {
            Engine::Log::Error(std::string("[WeeklyController] No logic of the game at the root of ") +
                               std::string(_values.formationTemplate));
            return nullptr;
        }
        std::unique_ptr<typename TLogic::Factory> factory;
        if (_values.factory) {
            std::unique_ptr<FactoryBridge> made = _values.factory();
            if (auto* typed = dynamic_cast<typename TLogic::Factory*>(made.get())) {
                made.release();
                factory.reset(typed);
            } else {
                Engine::Log::Error("[WeeklyController] The game's factory makes plays of another kind than its logic");
            }
        }
        logic->Initialize(field(), std::move(factory), sharedGoalData(), false);
        AttachLogic(*logic, _values.logicActivation);
        PushGameOverlay(_values.overlayTemplate);
        data = std::make_unique<TData>();
        if constexpr (std::is_base_of_v<WeeklyRunningData, TData>) _runningData = data.get();
        AttachScoringData(*data, _values.attemptsTracking);
        SetupWeeklyPowerButton();
        return logic;
    }

    // ---- hooks of the departures ----
    // Whether PlayComplete ends the game: no attempts left, or a goal other than Attempts reached.
    virtual bool IsGameOver() const;
    // The end of every PlayComplete (ghost rush and invisible defense reset their power here).
    virtual void ResetPower() {}
    // The power button shown for a play (after the intro, and for each later play): shown and
    // Idle, when the goal gives the player's team a power.
    virtual void ShowPowerButton();
    // A game's own parameters of the game-over event, between "score" and "replay".
    virtual void AddGameOverParameters(AnalyticsParameters& parameters) { (void)parameters; }
    // In ScoreRunningPlay: after the yards were scored, and after a touchdown's callout.
    virtual void OnYardsScored(const Play& play, int yards, bool touchdown) { (void)play, (void)yards, (void)touchdown; }
    virtual void OnTouchdownScored() {}

    // ---- pieces the steps are made of ----
    // A running play's scoring: the yards, then a touchdown ("TOUCHDOWN!" callout whose end starts
    // the delayed completion, power button hidden, celebration) or a consumed attempt (delayed
    // completion at once), the floating score over `scorer`'s carrier, then the base's
    // OnPlayComplete.
    void ScoreRunningPlay(Play& play, WeeklyRunningData& data, ChallengeLogicBase* scorer);
    // The end of a game: game-over analytics, the turn to the stadium screen with its outro, the
    // HUD and the power button hidden.
    void EndWeeklyGame();
    // The weekly-challenge manager's TemporaryScore := the record's score.
    void HandBackScore() const;
    SpecialPowerButton* PowerButton() const;
    // The runner's power served by the HUD's power button (its press hooked once); step 2.11 of
    // the games whose runner carries a power.
    void HookPowerToButton(Superpower& power) const;
    void SetPowerButtonClickable(bool clickable) const;
    // The play the logic set up last; none before.
    Play* CurrentPlay() const;

private:
    void SetupWeeklyPowerButton();

    WeeklyGameValues _values;
    WeeklyRunningData* _runningData = nullptr;
    bool _isIntroFinished = false;
};

} // namespace Zorvex::Project
