/*
 * Plays whole drives through the running game scene and checks what the score data, the overlay,
 * the game-over modal and the analytics say afterwards. The play helpers share one path: Pick
 * waits for the play picker and taps a choice, Ready tells when the chosen logic can snap, Record
 * hooks the result event of the current play, and injected axes or touches carry the play to its
 * end. Results land in the plays vector, which the tests then compare. Record has to come after
 * Pick, because it asks the controller for the play that is current at that moment.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/games/drive/DriveController.h"
#include "game/games/drive/DriveOverlayView.h"
#include "game/games/drive/DriveScoreData.h"
#include "game/games/kicking/KickingLogic.h"
#include "game/games/running/RunningLogic.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/ui/flow/DrivePlaySelectionOverlay.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace GameTesting;

namespace {

// 14400 steps, which is four minutes at 60 steps a second. It is the upper limit for a wait, so a
// drive that hangs fails the test instead of running on forever.
constexpr int GameFrames = 60 * 240;

// Only an amount of exactly 1 drops the plural, so 0 reads "0 TDs". The Score goal type shares the
// touchdown wording.
TEST(DriveOverlayViewTest, GoalsAndScoresReadAsTouchdownsOrFieldGoals) {
    struct Case {
        GoalType type;
        int amount;
        const char* text;
    };
    const Case cases[] = {{GoalType::Touchdown, 1, "1 TD"}, {GoalType::Touchdown, 2, "2 TDs"}, {GoalType::Touchdown, 0, "0 TDs"},
                          {GoalType::Score, 1, "1 TD"},     {GoalType::FieldGoal, 1, "1 FG"},  {GoalType::FieldGoal, 3, "3 FGs"}};
    for (const Case& c : cases) EXPECT_EQ(DriveOverlayView::PointsText(c.type, c.amount), c.text);
}

// One play of the drive as the test saw it.
struct PlayRecord {
    PlayOptions type;
    // Yards left to the end zone, so a gain makes the number smaller: a run from 40 that gains 6
    // ends at 34, and a touchdown ends at 0.
    int start = 0;
    int end = 0;
    bool success = false;
};

class DriveGameTest : public GameFixture {
protected:
    DriveController* Game() const { return Controller<DriveController>(); }
    // Null when there is no modal stack, when another modal is on top, or when the picker is on
    // top but does not take input yet. The last case keeps a test from tapping a button too early.
    UI::DrivePlaySelectionOverlay* Picker() const {
        Zorvex::Tandrel::IViewStack* modals = Stack(UIConstants::Modals);
        auto* top = modals ? dynamic_cast<UI::DrivePlaySelectionOverlay*>(modals->TopView()) : nullptr;
        return top && top->InputEnabled() ? top : nullptr;
    }
    bool PickerUp() const { return Picker() != nullptr; }

    // The plays argument is the number of attempts and goalAmount the number of scores needed to
    // win. The ending is the one the real drive had: with "FIELD_GOAL" the picker offers a kick,
    // with "TOUCHDOWN" it does not.
    static std::shared_ptr<ChallengeGoalData> DriveGoal(GoalType type, int plays, int goalAmount, const char* ending = "TOUCHDOWN") {
        auto goal = Goal(ChallengeType::Drive, type, plays, goalAmount);
        goal->startingYardage = 40;
        goal->korvoDriveData = std::make_shared<Zorvex::Vimble::KorvoDriveData>();
        goal->korvoDriveData->EndTransition = ending;
        return goal;
    }

    // Waits for the picker and taps the choice ("ThrowButton", "RunningButton", "KickingButton").
    bool Pick(const std::string& button) {
        // The three steps depend on each other, so the first one that fails returns false and the
        // caller's ASSERT_TRUE stops the helper there.
        if (!testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the play picker")) return false;
        if (!ui.Tap(button)) return false;
        if (!testScene->RunUntil([this] { return Ready(); }, 1200, "the picked play's snap")) return false;
        // Runs once the play stands ready and before any helper moves it, which lets a test look
        // at the scene between the pick and the snap.
        if (onReady) onReady();
        return true;
    }
    // The play type decides which of the three logics is asked. The logic must also be active, so
    // one that exists but is switched off does not count as ready, whatever its state says.
    bool Ready() const {
        const DriveController* game = Game();
        if (!game) return false;
        const ChallengeLogicBase* logic = nullptr;
        switch (game->CurrentPlayType()) {
        case PlayOptions::KICKING: logic = game->KickLogic(); break;
        case PlayOptions::THROWING: logic = game->ThrowLogic(); break;
        case PlayOptions::RUNNING: logic = game->RunLogic(); break;
        default: break;
        }
        return logic && logic->GetSceneObject().IsActiveSelf() && logic->state() == GameState::Ready;
    }

    // Records every play the drive makes from now on.
    void Watch() {
        watchedPlay = nullptr;
        watching = true;
    }
    // Subscribes to the current play's result event, so a record is added only when the play ends.
    // It does nothing when no game runs or the current type has no play yet.
    void Record() {
        DriveController* game = Game();
        if (!watching || !game) return;
        Zorvex::Project::Play* play = nullptr;
        switch (game->CurrentPlayType()) {
        case PlayOptions::KICKING: play = game->KickLogic() ? game->KickLogic()->currentAnyPlay() : nullptr; break;
        case PlayOptions::THROWING: play = game->ThrowLogic() ? game->ThrowLogic()->currentAnyPlay() : nullptr; break;
        case PlayOptions::RUNNING: play = game->RunLogic() ? game->RunLogic()->currentAnyPlay() : nullptr; break;
        default: break;
        }
        // A play that is already hooked is left alone. A second subscription would add two records
        // for one result, and the tests count the records.
        if (!play || play == watchedPlay) return;
        watchedPlay = play;
        // Read now and captured by value: the handler runs long after this function has returned,
        // when a reference to the local would be dead.
        const PlayOptions type = game->CurrentPlayType();
        play->OnPlayResultsRecorded += [this, type](Zorvex::Project::Play& p) {
            plays.push_back({type, p.startLocation(), p.endLocation(), p.wasPlaySuccessful()});
        };
    }

    // Parks the run defence on the sidelines, out of the runner's lane.
    void ParkTheDefence() {
        RunningLogic* logic = Game()->RunLogic();
        // Even indices go to x -33 and odd ones to x 33, each 12 further along z: defender 0
        // stands at (-33, -30), defender 1 at (33, -18), defender 2 at (-33, -6). The middle lane
        // stays empty.
        for (size_t i = 0; i < logic->formationHandler->defenders.size(); ++i) {
            Player* defender = logic->formationHandler->defenders[i].Get();
            defender->SetUseExternalMovement(true);
            defender->GetTransform().SetPosition({i % 2 == 0 ? -33.0f : 33.0f, 0.0f, -30.0f + 12.0f * static_cast<float>(i)});
        }
    }

    // A run up the middle past a defence that cannot reach the lane, to the touchdown's callout.
    void RunForATouchdown() {
        // The play helpers return void because ASSERT macros need that. A failed one leaves the
        // helper early, without going on to the later steps.
        ASSERT_TRUE(Pick("RunningButton"));
        Record();
        ParkTheDefence();
        // The score before the run is kept, so the wait works for any touchdown of the drive and
        // not just the first one.
        const int score = Game()->ScoreData().Score();
        SetAxes(0.0f, 1.0f);
        ASSERT_TRUE(testScene->RunUntil([&] { return Game()->ScoreData().Score() > score; }, GameFrames, "the touchdown"));
        // Letting the axes go keeps the held input from leaking into the next picker or play.
        SetAxes(0.0f, 0.0f);
    }

    // A run backwards until the defence tackles the runner.
    void RunBackwards() {
        ASSERT_TRUE(Pick("RunningButton"));
        Record();
        // The number of records before the play ends. The wait below is over when the handler set
        // up by Record has added one more.
        const size_t before = plays.size();
        ASSERT_TRUE(testScene->RunUntil(
            [&] {
                // Set again at each check of the condition, so the backwards push holds for the
                // whole wait.
                SetAxes(0.3f, -1.0f);
                return plays.size() > before;
            },
            GameFrames, "the tackle"));
        SetAxes(0.0f, 0.0f);
    }

    // A pass at nobody: a tap on the field in front of the quarterback.
    void ThrowIncomplete() {
        ASSERT_TRUE(Pick("ThrowButton"));
        Record();
        const size_t before = plays.size();
        ThrowingLogic* logic = Game()->ThrowLogic();
        // Multiplying by (1, 0, 1) drops the height to the ground, then the point moves 8 along z.
        // A quarterback at (2, 1, -30) gives a press at (2, 0, -22).
        const glm::vec3 press = logic->quarterBackPosition() * glm::vec3(1, 0, 1) + glm::vec3(0, 0, 8);
        const glm::vec2 at(root->mainCamera()->WorldToScreenPoint(press));
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        // One step between press and release lets the game see the finger down before it goes up.
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        ASSERT_TRUE(testScene->RunUntil([&] { return plays.size() > before; }, GameFrames, "the incompletion"));
    }

    // A field goal with the arrow in the zone (or out of it).
    void Kick(bool good) {
        ASSERT_TRUE(Pick("KickingButton"));
        Record();
        const size_t before = plays.size();
        // The meter belongs to the kick logic, so it is fetched after Pick has made a kick the
        // current play.
        const EndzoneIndicator* meter = Game()->KickLogic()->Meter();
        ASSERT_TRUE(testScene->RunUntil(
            [&] {
                // Adding 0.5 puts the arrow's local position on the same scale as the zone's
                // centre: a local x of 0 compares as 0.5.
                const float off = std::fabs(meter->arrowTransform()->LocalPosition().x + 0.5f - meter->successZoneCentrePosition());
                const float half = meter->successZoneSizeRatio() / 2.0f;
                // With a zone 0.2 wide, half is 0.1: a good kick waits for an offset below 0.06, a
                // miss for one above 0.2. The gap around the edge at 0.1 keeps a small drift of
                // the arrow before the tap from turning one result into the other.
                return good ? off < half * 0.6f : off > half + 0.1f;
            },
            600, "the arrow in place"));
        const glm::vec2 field{1024.0f, 560.0f};
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, field);
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, field);
        ASSERT_TRUE(testScene->RunUntil([&] { return plays.size() > before; }, GameFrames, "the kick's result"));
    }

    // The parameters of the last event of that name the game sent or queued to send.
    std::optional<AnalyticsParameters> Reported(const std::string& name) const {
        // Starts with the last event already sent. A match in the queue replaces it, and a later
        // match replaces an earlier one, so the newest report wins.
        std::optional<AnalyticsParameters> found = LastEvent(name);
        if (const auto* queue = AnalyticsManager::getInstance()->EventQueue())
            for (const QueuedEvent& event : *queue)
                if (event.Action == name) {
                    found.reset();
                    found.emplace(event.Data);
                }
        return found;
    }
    // Adds up sent and queued events, so a count of 0 proves that the event was neither sent nor
    // is waiting.
    int ReportedCount(const std::string& name) const {
        int count = EventCount(name);
        if (const auto* queue = AnalyticsManager::getInstance()->EventQueue())
            for (const QueuedEvent& event : *queue) count += event.Action == name ? 1 : 0;
        return count;
    }

    // A run up the middle tackled once the runner has gained `yards`.
    void RunAndGetTackledAfter(int yards) {
        ASSERT_TRUE(Pick("RunningButton"));
        Record();
        ParkTheDefence();
        RunningLogic* logic = Game()->RunLogic();
        // The yard line is read from the play the pick has just made. An earlier play would give
        // the wrong base for the distance.
        const int start = logic->currentPlay()->startLocation();
        Runningback* runner = logic->runner.Get();
        const size_t before = plays.size();
        SetAxes(0.0f, 1.0f);
        // Positions fall towards the end zone, so gaining 6 yards from 40 means reaching 34 or
        // less.
        ASSERT_TRUE(testScene->RunUntil(
            [&] { return field()->InnerWorldToFieldLongitudePosition(runner->GetTransform().Position().z) <= start - yards; },
            GameFrames, "the run"));
        SetAxes(0.0f, 0.0f);
        // Raised by hand, since the parked defenders are too far from the lane to make the tackle
        // themselves.
        runner->OnInvolvedInTackle.Raise();  // a defender gets him here
        ASSERT_TRUE(testScene->RunUntil([&] { return plays.size() > before; }, GameFrames, "the tackle"));
    }
    Field* field() const { return Game()->field(); }

    // A missing text gives "(none)", so the comparison fails with a readable message and no null
    // pointer is followed.
    std::string Text(Engine::Text* text) const { return text ? text->GetText() : std::string("(none)"); }

    // One record per finished play, in the order the results came in.
    std::vector<PlayRecord> plays;
    // Empty unless a test sets it, and Pick checks for that before calling.
    std::function<void()> onReady;
    // Filled by the power drive's onReady hook, one entry per pick: whether the power button could
    // be seen.
    std::vector<bool> shown;
    // Filled beside shown, with the number of power modes found at the same moment.
    std::vector<size_t> liveModes;
    // The play hooked last. Record compares it with the current one to avoid hooking a play twice.
    Zorvex::Project::Play* watchedPlay = nullptr;
    bool watching = true;
};

TEST_F(DriveGameTest, ARunPastADefenceThatCannotReachTheLaneScoresTheTouchdownThatWinsTheDrive) {
    auto goal = DriveGoal(GoalType::Touchdown, 6, 1);
    ASSERT_TRUE(Play(goal));
    DriveController* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Overlay(), nullptr);
    std::vector<bool> endings;
    // Subscribed before the first play. The vector also catches a second ending, since the later
    // check wants exactly one entry.
    game->ScoreData().OnChallengeEnded += [&endings](bool won) { endings.push_back(won); };
    ASSERT_TRUE(testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the play picker"));
    EXPECT_EQ(Text(game->Overlay()->GoalText()), "1 TD");
    EXPECT_EQ(Text(game->Overlay()->ScoreText()), "0 TDs");
    EXPECT_EQ(Text(game->Overlay()->AttemptsText()), "6");

    RunForATouchdown();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].start, 40) << "the first play from the goal's starting yardage";
    EXPECT_EQ(plays[0].end, 0);
    EXPECT_EQ(endings, std::vector<bool>{true});
    EXPECT_EQ(Text(game->Overlay()->ScoreText()), "1 TD");
    // The modal comes some time after the score changes, so the results below are read only once
    // it is up.
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));

    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
    EXPECT_EQ(game->ScoreData().Attempts(), 6) << "the winning play is not counted against the plays";
    EXPECT_TRUE(game->Overlay()->CompletedImage()->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(game->Overlay()->IncompleteImage()->GetSceneObject().IsActiveSelf());
    const auto score = game->Score();
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(score->score, 1);
    EXPECT_EQ(score->touchdowns, 1);
    EXPECT_EQ(score->attempts, 6);
    EXPECT_EQ(GameOver()->CurrentScore(), 1);

    testScene->Step(120);  // the queued results go out
    const auto completed = Reported("v200_Drive_Completed");
    ASSERT_TRUE(completed.has_value());
    // Six, the full number of plays, because the winning run is not taken off.
    EXPECT_EQ(completed->at("plays_remaining"), "6");
    EXPECT_EQ(completed->at("type"), "Touchdown");
    EXPECT_EQ(completed->at("target"), "1");
    EXPECT_EQ(ReportedCount("v200_Drive_Failed"), 0);
    // The flag proves that the loop met the run's end event. Without it the test would also pass
    // if that event had never been sent.
    bool run = false;
    for (const auto& call : eventClient->Calls())
        if (call.name == "Event_LiveChallenge_Run" && call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent) {
            run = true;
            EXPECT_EQ(call.parameters.at("touchdown"), "True");
            // The run began at yard 40, which falls into the range from 40 to 44.
            EXPECT_EQ(call.parameters.at("distance"), "40-44");
        }
    EXPECT_TRUE(run);
}

TEST_F(DriveGameTest, SixFailedPlaysLoseTheDriveEachStartingWhereTheLastEndedAndNoFalseRecordShows) {
    auto goal = DriveGoal(GoalType::Touchdown, 6, 1);
    ASSERT_TRUE(Play(goal));
    DriveController* game = Game();
    std::vector<bool> endings;
    game->ScoreData().OnChallengeEnded += [&endings](bool won) { endings.push_back(won); };
    // The six calls use up the six plays. The two gains of 6 and 5 yards take about 11 off the
    // starting 40, so the ball stays well short of the end zone and no touchdown resets the
    // series.
    RunAndGetTackledAfter(6);
    ThrowIncomplete();
    RunAndGetTackledAfter(5);
    RunBackwards();
    ThrowIncomplete();
    ThrowIncomplete();
    ASSERT_EQ(plays.size(), 6u);
    EXPECT_EQ(plays[0].start, 40);
    // At most 34 and not exactly 34, since the runner may cover a little more ground before the
    // tackle counts.
    EXPECT_LE(plays[0].end, 34) << "the first run gained its yards";
    // Each play has to start where the one before it ended, for gains, losses and incomplete
    // passes alike.
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_EQ(plays[i].start, plays[i - 1].end) << "play " << i;
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(endings, std::vector<bool>{false});
    EXPECT_FALSE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), 0);
    EXPECT_TRUE(game->Overlay()->IncompleteImage()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Text(game->Overlay()->AttemptsText()), "0");
    EXPECT_FALSE(PickerUp()) << "no pick after the last play";
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    EXPECT_FALSE(GameOver()->IsHighScoreGame()) << "a lost drive is no record";

    testScene->Step(120);
    const auto failed = Reported("v200_Drive_Failed");
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->at("max_plays"), "6");
    EXPECT_EQ(ReportedCount("v200_Drive_Completed"), 0);
    for (const auto& call : eventClient->Calls())
        if (call.name == "Event_LiveChallenge_Throw" && call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent) {
            EXPECT_EQ(call.parameters.at("success"), "False");
        }
}

// The goal is two touchdowns, so the first one leaves the drive open. It then costs a play, unlike
// a winning touchdown: 6 plays less the run and the pass leave 4.
TEST_F(DriveGameTest, ATouchdownShortOfTheGoalStartsTheNextSeriesAtTheStartingYardage) {
    auto goal = DriveGoal(GoalType::Touchdown, 6, 2);
    ASSERT_TRUE(Play(goal));
    RunForATouchdown();
    ThrowIncomplete();
    // Waiting for the next picker makes sure the pass has been counted before the attempts are
    // read.
    ASSERT_TRUE(testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the next pick"));
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].end, 0);
    EXPECT_EQ(plays[1].start, 40) << "a new series, not a pass from the goal line";
    EXPECT_EQ(Game()->ScoreData().Attempts(), 4) << "the touchdown and the pass each count a play";
    EXPECT_EQ(Text(Game()->Overlay()->ScoreText()), "1 TD");
    EXPECT_EQ(Text(Game()->Overlay()->GoalText()), "2 TDs");
}

TEST_F(DriveGameTest, TheKickIsOfferedOnlyWhenTheRealDriveEndedInAFieldGoal) {
    ASSERT_TRUE(Play(DriveGoal(GoalType::Touchdown, 6, 1, "TOUCHDOWN")));
    // The picker has to be up before the kick button is looked for, or its absence would prove
    // nothing. Finding the run button afterwards shows that the lookup does reach the picker.
    ASSERT_TRUE(testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the play picker"));
    EXPECT_FALSE(Game()->OffersKick());
    EXPECT_EQ(ui.Find("KickingButton"), nullptr) << "no kick to pick";
    EXPECT_NE(ui.Find("RunningButton"), nullptr);
}

TEST_F(DriveGameTest, ConfirmAtThePickerCallsARun) {
    ASSERT_TRUE(Play(DriveGoal(GoalType::Touchdown, 6, 1)));
    ASSERT_TRUE(testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the play picker"));
    // Held for one step and then let go, so the game sees a single press.
    testScene->Input().SetButton("Fire1", true);
    testScene->Step();
    testScene->Input().SetButton("Fire1", false);
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the run's snap"));
    EXPECT_EQ(Game()->CurrentPlayType(), PlayOptions::RUNNING);
    // The list holds exactly one run, so the press was not taken as two choices.
    EXPECT_EQ(Game()->PlayChoices(), std::vector<PlayOptions>{PlayOptions::RUNNING});
}

TEST_F(DriveGameTest, AFieldGoalDriveIsWonByAMadeKickAfterAPlayThatMovedTheBall) {
    auto goal = DriveGoal(GoalType::FieldGoal, 4, 1, "FIELD_GOAL");
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return PickerUp(); }, GameFrames, "the play picker"));
    EXPECT_TRUE(Game()->OffersKick());
    EXPECT_EQ(Text(Game()->Overlay()->GoalText()), "1 FG");
    // The miss costs one of the four plays and the winning kick costs none, which leaves the 3
    // attempts checked below.
    Kick(false);
    Kick(true);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].start, 40);
    EXPECT_EQ(plays[1].start, 40) << "a kick does not move the series";
    EXPECT_EQ(Text(Game()->Overlay()->ScoreText()), "1 FG");
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(Game()->ScoreData().Attempts(), 3);
    const auto score = Game()->Score();
    EXPECT_EQ(score->score, 1);
    // A field goal counts towards the score but not as a touchdown, so the two numbers differ
    // here.
    EXPECT_EQ(score->touchdowns, 0);
    for (const auto& call : eventClient->Calls())
        if (call.name == "Event_LiveChallenge_Kick" && call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent) {
            EXPECT_EQ(call.parameters.at("distance"), "40-44");
        }
}

TEST_F(DriveGameTest, APowerDriveShowsThePowerButtonForRunsAndPassesButNeverForAKickAndKeepsOneModeAtATime) {
    // Three field goals are needed and six plays allowed, so the four plays below neither win nor
    // lose the drive.
    auto goal = DriveGoal(GoalType::FieldGoal, 6, 3, "FIELD_GOAL");
    goal->userTeamPowerup = UserDefines::PowerupType::Speed;
    // The power's pictures were seen once.
    root->PrefsManager()->SetBool("Speed", true);
    // The preference above has to be set before the game starts, so that the drive finds the
    // power's pictures already seen.
    ASSERT_TRUE(Play(goal));
    DriveController* game = Game();
    SpecialPowerButton* button = game->Overlay()->GetSpecialPowerButton();
    ASSERT_NE(button, nullptr);
    // Counts the power modes attached to the overlay's object. More than one would mean that an
    // old mode stayed on when a new play began.
    const auto modes = [&] {
        std::vector<SuperheroGameMode*> found;
        game->Overlay()->GetSceneObject().GetComponents(found);
        return found.size();
    };
    // What the player sees once the play stands ready for the snap.
    onReady = [&] {
        // Thirty steps, half a second, give the button time to grow or shrink before it is judged.
        testScene->Step(30);
        const Engine::SceneObject& object = button->GetSceneObject();
        // Being active is not enough: a button shrunk to half its size or less counts as hidden.
        shown.push_back(object.IsActiveInHierarchy() && object.GetTransform().LocalScale().x > 0.5f);
        liveModes.push_back(modes());
    };
    ThrowIncomplete();
    Kick(false);
    RunBackwards();
    Kick(false);
    // The entries follow the four calls above: pass, kick, run, kick.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    for (size_t i = 0; i < liveModes.size(); ++i) EXPECT_LE(liveModes[i], 1u) << "play " << i << ": one mode at a time";
    EXPECT_EQ(liveModes[0], 1u) << "the pass has its power mode";
}

TEST_F(DriveGameTest, TheArcadeTilePlaysADriveToItsGameOverModalAndBackToTheArcade) {
    ASSERT_TRUE(PlayFromArcade("Tile_Drive"));
    DriveController* game = Game();
    ASSERT_NE(game, nullptr);
    // Read from the game, because the arcade picks the number of plays itself. This local hides
    // the fixture's record vector of the same name inside this test, while ThrowIncomplete still
    // uses the vector.
    const int plays = game->ScoreData().Attempts();
    for (int i = 0; i < plays; ++i) ThrowIncomplete();
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    ASSERT_TRUE(TapInGameOver("Panel/ExitButton"));
    // The top screen is checked only after the menu has settled, since the change of mode takes
    // time.
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
    EXPECT_FALSE(testScene->Log().Contains("Resource not found")) << "every template and picture on the way is there";
}

} // namespace
