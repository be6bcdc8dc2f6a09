/*
 * Drives the running, throwing and kicking lessons the way a player would, first as the tutorial
 * behind Play Now and then as the help inside a drive. Each lesson helper waits for its lesson to
 * become current, waits until the demonstration has handed control to the player, and then injects
 * the axis or touch that completes it. The tests follow the sequence through title cards,
 * preferences and the list of tutorial events. The help test reuses the same fixture with a
 * different boot and checks that the drive's score and plays survive the detour.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/field/Field.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/logic/GameState.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/games/drive/DriveController.h"
#include "game/games/drive/DriveOverlayView.h"
#include "game/games/drive/DriveScoreData.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "game/games/tutorials/KickingTutorialLogic.h"
#include "game/games/tutorials/KickingTutorialOverlayView.h"
#include "game/games/tutorials/RunningTutorialLogic.h"
#include "game/games/tutorials/RunningTutorialOverlayView.h"
#include "game/games/tutorials/ThrowingTutorialLogic.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/ui/flow/DrivePlaySelectionOverlay.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace GameTesting;

namespace {

// Turns seconds into steps at 60 a second and adds two, which covers the fraction lost in the
// cast: Seconds(1) is 62 and Seconds(5) is 302.
constexpr int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f) + 2; }

// The skill tutorials in turn, as a new player meets them on his first Play Now and as the drive's
// help runs them.
class TutorialSequenceTest : public GameFixture {
protected:
    // These tests start from a new player's state, in which the tutorial flag still reads 0 and
    // Play Now leads into the lessons.
    void SetUp() override { BootFresh(); }

    DriveController* Game() const { return Controller<DriveController>(); }

    // Into the tutorial game: the first run, then Play Now.
    bool StartTutorial() {
        if (!PlayFirstRun()) return false;
        if (!ui.Tap([this] { return InTopScreen("PlayNowTile"); }, "the play-now tile")) return false;
        // Play Now opens the arcade once the lessons are done, so reaching a game is not enough:
        // it has to be the tutorial one.
        return RunUntilSettled<GameMode>("the tutorial game", 1200) && Game() && Game()->isTutorial();
    }
    // The arcade counts as reached only when the menu is ready and neither a curtain nor a loading
    // overlay covers it. A tap sent earlier could miss the screen.
    bool InArcade() const {
        const MenuMode* menu = Current<MenuMode>();
        return menu && menu->IsReady() && !menu->Curtain() && !LoadingOverlayTop() &&
               TopPath(UIConstants::Screens) == AssetPaths::UI::ArcadeScreen;
    }

    // "TITLE / SUBTITLE" of the title card on top of "Modals"; empty without one.
    std::string TitleCardText() const {
        Zorvex::Tandrel::IViewStack* modals = Stack(UIConstants::Modals);
        auto* card = modals ? dynamic_cast<GenericTutorialOverlay*>(modals->TopView()) : nullptr;
        // A card that is closing counts as gone, so the waits for an empty text can end while it
        // is still animating out.
        if (!card || card->IsClosing()) return {};
        return card->TitleText()->GetText() + " / " + card->SubText()->GetText();
    }
    // Null without a game and without a running lesson, so callers can use it as a condition while
    // they wait.
    RunningTutorialLogic* Running() const { return dynamic_cast<RunningTutorialLogic*>(Game() ? Game()->RunningTutorial() : nullptr); }
    ThrowingTutorialLogic* Throwing() const {
        return dynamic_cast<ThrowingTutorialLogic*>(Game() ? Game()->ThrowingTutorial() : nullptr);
    }
    KickingTutorialLogic* Kicking() const { return dynamic_cast<KickingTutorialLogic*>(Game() ? Game()->KickingTutorial() : nullptr); }
    // Asks which lesson is current. That a lesson object exists does not tell: the first test
    // finds the running lesson made but still inactive.
    bool Lesson(PlayOptions option) const { return Game() && Game()->CurrentTutorial() == option; }

    // The tutorial events sent or queued to send, in order, as "event detail" with their source.
    std::vector<std::string> TutorialEvents(const std::string& source) const {
        std::vector<std::string> events;
        const auto add = [&](const std::string& name, const AnalyticsParameters& parameters) {
            // With a start position of 0, rfind only matches at the very beginning, so this keeps
            // the names that start with the prefix.
            if (name.rfind("v300_Tutorial", 0) != 0) return;
            // The source is the parameter's key and the detail its value. An event filed under
            // another key is kept and marked, so that the tests can notice it.
            const auto found = parameters.find(source);
            events.push_back(name + (found != parameters.end() ? " " + found->second : std::string(" (other source)")));
        };
        // Sent events come before queued ones, which keeps the list in the order of reporting.
        for (const auto& call : eventClient->Calls()) add(call.name, call.parameters);
        if (const auto* queue = AnalyticsManager::getInstance()->EventQueue())
            for (const QueuedEvent& event : *queue) add(event.Action, event.Data);
        return events;
    }

    // The player's two runs of the running lesson: to the end zone, then past the tacklers (moved
    // to the sidelines: dodging is the lesson's own test).
    bool PlayRunningLesson() {
        if (!testScene->RunUntil([this] { return Lesson(PlayOptions::RUNNING) && Running(); }, Seconds(5), "the running lesson"))
            return false;
        // Good only while this lesson lasts, because the game drops a finished lesson and a reset
        // makes a new one.
        RunningTutorialLogic* logic = Running();
        // The stage alone does not say whose turn it is, since the demonstration runs in the same
        // stage. The demo must be over and the banner must have changed as well.
        const auto playersTurn = [&](RunningTutorialLogic::TutorialStage stage) {
            return testScene->RunUntil(
                [&] {
                    return logic->stage() == stage && !logic->IsDemoRunning() && logic->Overlay() &&
                           logic->Overlay()->BannerText()->GetText() == "NOW YOU TRY";
                },
                Seconds(45), "the player's turn");
        };
        const auto hold = [&](const std::function<bool()>& done, const std::string& what) {
            const bool ok = testScene->RunUntil(
                [&] {
                    // Pushed again at each check, so the runner keeps going until the condition
                    // holds.
                    testScene->Input().SetAxis("Vertical", 1.0f);
                    return done();
                },
                Seconds(15), what);
            // Let go on a timeout too, which is why the result is kept in ok and returned
            // afterwards.
            testScene->Input().SetAxis("Vertical", 0.0f);
            return ok;
        };
        if (!playersTurn(RunningTutorialLogic::TutorialStage::Stage1)) return false;
        // The first run has to be complete before the second stage can be awaited, as the stages
        // follow each other.
        if (!hold([&] { return logic->IsStageOnePlayerComplete(); }, "the run to the end zone")) return false;
        if (!playersTurn(RunningTutorialLogic::TutorialStage::Stage2)) return false;
        for (const size_t i : {RunningTutorialLogic::FIRST_TACKLER, RunningTutorialLogic::SECOND_TACKLER}) {
            // A tackler that is not there is skipped. One that is there goes to a sideline, index
            // 0 to x -33 and the other to x 33, so a straight run passes between them.
            if (Player* tackler = logic->Tackler(i)) {
                tackler->SetUseExternalMovement(true);
                tackler->GetTransform().SetPosition({i == 0 ? -33.0f : 33.0f, 0.0f, 50.0f});
            }
        }
        return hold([&] { return logic->IsCelebrating(); }, "the run past the tacklers");
    }

    // The player's pass of the throwing lesson: pulled back to aim at the first receiver's last
    // route point, let go once he is there.
    bool PlayThrowingLesson() {
        if (!testScene->RunUntil([this] { return Lesson(PlayOptions::THROWING) && Throwing(); }, Seconds(5), "the throwing lesson"))
            return false;
        ThrowingTutorialLogic* logic = Throwing();
        // The pass is the player's only in the second stage, with no title card up and the overlay
        // on its screen 4. A touch before that would not be the lesson's throw.
        if (!testScene->RunUntil(
                [&] { return logic->stage() == ThrowingTutorialLogic::Stage::Stage2 && TitleCardText().empty() && logic->Overlay()->CurrentScreen() == 4; },
                Seconds(30), "the player's pass"))
            return false;
        const glm::vec3 spot = logic->_matchups[0]._routePoints.back();
        const glm::vec3 qb = logic->_quarterback->GetTransform().Position();
        // The same as the quarterback's position minus a fifth of the way to the spot, so the
        // finger lies behind him, opposite the target. With him at z 0 and the spot at z 20 the
        // point is z -4.
        const glm::vec2 at = glm::vec2(root->mainCamera()->WorldToScreenPoint((6.0f * qb - spot) / 5.0f));
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        testScene->Step();
        const bool there = testScene->RunUntil(
            [&] {
                // A stationary touch at each check keeps the finger down, and the aim with it,
                // while the receiver runs his route.
                testScene->Input().InjectTouch(0, Engine::TouchPhase::Stationary, at);
                return glm::distance(logic->_matchups[0].receiver()->GetTransform().Position(), spot) < 1.0f;
            },
            Seconds(6), "the receiver at his spot");
        // The finger is lifted even if the receiver never arrived, so no touch stays down. The
        // value of there then makes the helper return false.
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        testScene->Step();
        return there && testScene->RunUntil([&] { return logic->PassCaught(); }, Seconds(3), "the catch");
    }

    // The player's kick of the kicking lesson: a tap on the ball with the arrow in the middle of
    // the zone.
    bool PlayKickingLesson() {
        if (!testScene->RunUntil([this] { return Lesson(PlayOptions::KICKING) && Kicking(); }, Seconds(5), "the kicking lesson"))
            return false;
        KickingTutorialLogic* logic = Kicking();
        // Waits until the lesson hands over control, the title card is gone and the overlay shows
        // its screen 1, so that the tap counts as the player's kick.
        if (!testScene->RunUntil(
                [&] { return logic->PlayerControls() && TitleCardText().empty() && logic->Overlay()->CurrentScreen() == 1; },
                Seconds(30), "the player's kick"))
            return false;
        EndzoneIndicator* meter = logic->Meter();
        // Distance of the arrow from the zone's middle. The 0.5 moves the arrow's local position
        // onto the scale of the zone's centre, so a local x of 0.1 counts as 0.6.
        const auto offCentre = [meter] {
            return std::fabs(meter->arrowTransform()->LocalPosition().x + 0.5f - meter->successZoneCentrePosition());
        };
        if (!testScene->RunUntil([&] { return offCentre() < 0.03f; }, Seconds(3), "the arrow in the zone")) return false;
        // The ball's place in the world is turned into screen coordinates, since a touch is given
        // on the screen.
        const glm::vec2 at(root->mainCamera()->WorldToScreenPoint(logic->ball->GetTransform().Position()));
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        testScene->Step();
        // Checked one step after the release, without a wait, so the tap has to be taken at once.
        return logic->StageTwoTriggered();
    }
};

TEST_F(TutorialSequenceTest, ANewPlayersFirstPlayNowTeachesRunningThrowingAndKickingAndEndsInTheArcade) {
    ASSERT_TRUE(StartTutorial());
    EXPECT_EQ(TitleCardText(), "LEARN TO RUN / WATCH AND LEARN");
    EXPECT_EQ(Game()->Overlay(), nullptr) << "no drive HUD";
    EXPECT_EQ(Game()->PlaySelector(), nullptr) << "no play picker";
    EXPECT_FALSE(Game()->Score().has_value()) << "the lessons score nothing";
    ASSERT_NE(Game()->RunningTutorial(), nullptr);
    ASSERT_NE(Game()->ThrowingTutorial(), nullptr);
    EXPECT_FALSE(Game()->RunningTutorial()->GetSceneObject().IsActiveSelf()) << "made, waiting for its turn";
    // Still 0 here, so the 1 after the running lesson must have been written during that lesson.
    EXPECT_EQ(Prefs().GetInt("FTUXTutorial", 0), 0);

    // Taken before the lesson, because only a higher count afterwards shows that the preferences
    // were written out.
    const int savesBefore = Prefs().SaveCount();
    ASSERT_TRUE(PlayRunningLesson());
    EXPECT_EQ(Prefs().GetInt("FTUXTutorial", 0), 1);
    EXPECT_GT(Prefs().SaveCount(), savesBefore) << "the flag is saved, not only set";

    // The next card marks the change of lesson. Only then is the running lesson expected to be
    // gone.
    ASSERT_TRUE(testScene->RunUntil([this] { return TitleCardText() == "LEARN TO THROW / WATCH AND LEARN"; }, Seconds(8),
                                    "the throwing card"));
    EXPECT_EQ(Game()->RunningTutorial(), nullptr) << "the finished lesson is gone";
    ASSERT_TRUE(PlayThrowingLesson());
    ASSERT_TRUE(testScene->RunUntil([this] { return TitleCardText() == "LEARN TO KICK / WATCH AND LEARN"; }, Seconds(8),
                                    "the kicking card"));
    ASSERT_TRUE(PlayKickingLesson());
    // Then the stadium screen's outro and back to the arcade Play Now opened.
    ASSERT_TRUE(testScene->RunUntil([this] { return InArcade(); }, Seconds(60), "the arcade"));

    const std::vector<std::string> events = TutorialEvents("pause_menu");
    // Each event is looked for on its own, so the test asks that all six are there but does not
    // fix their order.
    for (const char* expected : {"v300_Tutorial_Interaction_Started running", "v300_Tutorial_Interaction_Completed running",
                                 "v300_Tutorial_Interaction_Completed avoid_tackle", "v300_Tutorial_Interaction_Started passing",
                                 "v300_Tutorial_Interaction_Completed passing", "v300_Tutorial_Interaction_Completed kicking"})
        EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
    for (const std::string& event : events) {
        // The space at the end separates the name from its detail, so a longer event name with the
        // same beginning does not match.
        EXPECT_EQ(event.find("v300_Tutorial_Complete "), std::string::npos) << "only a sequence left early sends " << event;
        EXPECT_EQ(event.find("(other source)"), std::string::npos) << event;
    }

    // Once taught, Play Now goes straight to the arcade.
    ASSERT_TRUE(ui.Tap([this] { return InTopScreen("BackButton"); }, "back home"));
    ASSERT_TRUE(testScene->RunUntil([this] { return InTopScreen("PlayNowTile") != nullptr; }, 600, "the home screen"));
    // The number of changes into a game so far. It has to be the same after the second Play Now,
    // which shows that no game was opened on the way to the arcade.
    const size_t gameModes = std::count(modes.begin(), modes.end(), "changed GameMode");
    ASSERT_TRUE(ui.Tap([this] { return InTopScreen("PlayNowTile"); }, "the play-now tile"));
    ASSERT_TRUE(testScene->RunUntil([this] { return InArcade(); }, 600, "the arcade"));
    EXPECT_EQ(std::count(modes.begin(), modes.end(), "changed GameMode"), gameModes);
}

TEST_F(TutorialSequenceTest, SkipEndsTheWholeSequenceAtOnceAndReturnsToTheArcade) {
    ASSERT_TRUE(StartTutorial());
    ASSERT_TRUE(testScene->RunUntil([this] { return Lesson(PlayOptions::RUNNING); }, Seconds(5), "the running lesson"));
    // 62 steps, a little over one second, give the reported time a known lower bound: it has to
    // lie between 0.9 and 3.
    testScene->Step(Seconds(1));
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return InArcade(); }, Seconds(5), "the arcade"));
    EXPECT_EQ(Prefs().GetInt("FTUXTutorial", 0), 1) << "a skipped tutorial is not offered again";

    const std::vector<std::string> events = TutorialEvents("pause_menu");
    // Makes sure that the index size - 2 below exists. The size is unsigned, so with fewer than
    // two events it would wrap to a huge number.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 2], "v300_Tutorial_Exited running");
    // The seconds since the lesson began.
    const std::string& complete = events.back();
    // Checked before the number is read, because std::stod throws when the text does not begin
    // with one.
    ASSERT_EQ(complete.rfind("v300_Tutorial_Complete ", 0), 0u) << complete;
    const double seconds = std::stod(complete.substr(std::string("v300_Tutorial_Complete ").size()));
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 3.0);
}

TEST_F(TutorialSequenceTest, ResetInALessonStartsOverAtRunningWithoutACardAndKeepsTheStartTime) {
    ASSERT_TRUE(StartTutorial());
    ASSERT_TRUE(testScene->RunUntil([this] { return Lesson(PlayOptions::RUNNING) && Running(); }, Seconds(5), "the running lesson"));
    // Kept only to compare addresses. The reset replaces the lesson, so nothing may be read
    // through this pointer afterwards.
    const RunningTutorialLogic* first = Running();
    // These two seconds before the reset make the last check meaningful: with the second played
    // after it they add up to about three, while a clock started anew would show about one.
    testScene->Step(Seconds(2));
    ASSERT_TRUE(ui.Tap("PauseButton"));
    ASSERT_TRUE(ui.Tap("ResetButton"));
    testScene->Step();
    ASSERT_NE(Running(), nullptr);
    EXPECT_NE(Running(), first) << "made anew";
    EXPECT_TRUE(Lesson(PlayOptions::RUNNING));
    // The reset was chosen from the pause menu, so the time scale has to be back at 1 for the new
    // lesson to move.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(TitleCardText().empty()) << "no card after a reset";
    ASSERT_NE(Running()->Overlay(), nullptr);
    EXPECT_EQ(Running()->Overlay()->BannerText()->GetText(), "WATCH AND LEARN") << "the demonstration again";

    testScene->Step(Seconds(1));
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return InArcade(); }, Seconds(5), "the arcade"));
    // Read after the return to the arcade, when the closing event with the seconds is the last in
    // the list.
    const std::vector<std::string> events = TutorialEvents("pause_menu");
    EXPECT_NE(std::find(events.begin(), events.end(), "v300_Tutorial_Reset running"), events.end());
    const double seconds = std::stod(events.back().substr(std::string("v300_Tutorial_Complete ").size()));
    EXPECT_GT(seconds, 2.9) << "counted from the first start, across the reset";
}

// Help inside a drive runs the lessons and brings the player back to the picker, the drive as it was.
class DriveHelpTest : public TutorialSequenceTest {
protected:
    // Takes the ordinary boot in place of the fresh one, because the test starts a drive and not a
    // new player's first game.
    void SetUp() override { Boot(); }
};

TEST_F(DriveHelpTest, HelpRunsTheLessonsAndReturnsToThePickerWithTheSameScoreAndPlaysLeft) {
    auto goal = Goal(ChallengeType::Drive, GoalType::Touchdown, 6, 1);
    goal->startingYardage = 40;
    goal->korvoDriveData = std::make_shared<Zorvex::Vimble::KorvoDriveData>();
    goal->korvoDriveData->EndTransition = "TOUCHDOWN";
    ASSERT_TRUE(Play(goal));
    // True only when the picker is the top modal and takes input, so the taps that follow reach
    // its buttons. The same check is used again after the lessons.
    const auto pickerUp = [this] {
        Zorvex::Tandrel::IViewStack* modals = Stack(UIConstants::Modals);
        auto* top = modals ? dynamic_cast<UI::DrivePlaySelectionOverlay*>(modals->TopView()) : nullptr;
        return top && top->InputEnabled();
    };
    // One run, so that the pause menu (and its help) is there for the next pick's play.
    ASSERT_TRUE(testScene->RunUntil(pickerUp, 60 * 60, "the play picker"));
    ASSERT_TRUE(ui.Tap("RunningButton"));
    // The logic is checked for null first, since there may be none yet right after the pick.
    ASSERT_TRUE(testScene->RunUntil([this] { return Game()->logicBase() && Game()->logicBase()->state() == GameState::Ready; },
                                    1200, "the run's snap"));
    // Taken at the snap of a run that help then breaks off. The same numbers afterwards show that
    // the unfinished run was not counted.
    const int plays = Game()->ScoreData().Attempts();
    const int score = Game()->ScoreData().Score();
    ASSERT_TRUE(ui.Tap("PauseButton"));
    ASSERT_TRUE(ui.Tap("HelpButton"));
    EXPECT_TRUE(Game()->IsTutorialTriggered());
    EXPECT_EQ(Game()->Overlay(), nullptr) << "the drive HUD is put away";
    ASSERT_TRUE(testScene->RunUntil([this] { return Lesson(PlayOptions::RUNNING); }, Seconds(2), "the running lesson"));
    // Either no card is up or one that already hands over to the player. The "WATCH AND LEARN"
    // card of the Play Now sequence must not appear here.
    EXPECT_TRUE(TitleCardText().empty() || TitleCardText() == "LEARN TO RUN / NOW YOU TRY") << "no first card";
    testScene->Step(Seconds(1));
    ASSERT_TRUE(ui.Tap("SkipButton"));

    // Skipping leads back to the picker here and not to the arcade, since the lessons were opened
    // from inside a drive.
    ASSERT_TRUE(testScene->RunUntil(pickerUp, Seconds(5), "the play picker again"));
    EXPECT_FALSE(Game()->IsTutorialTriggered());
    ASSERT_NE(Game()->Overlay(), nullptr) << "the drive HUD is back";
    EXPECT_EQ(Game()->ScoreData().Attempts(), plays) << "help costs no play";
    EXPECT_EQ(Game()->ScoreData().Score(), score);
    // No lesson may stay behind once the drive goes on.
    EXPECT_EQ(Game()->RunningTutorial(), nullptr);

    // Help files its events under "ftux", while the Play Now sequence uses "pause_menu". The loop
    // at the end makes sure that no event used another key.
    const std::vector<std::string> events = TutorialEvents("ftux");
    ASSERT_FALSE(events.empty());
    // The detail of this event is empty, so only the separating space follows the name.
    EXPECT_EQ(events.front(), "v300_Tutorial_Started ");
    EXPECT_NE(std::find(events.begin(), events.end(), "v300_Tutorial_Exited running"), events.end());
    for (const std::string& event : events) EXPECT_EQ(event.find("(other source)"), std::string::npos) << event;
}

} // namespace
