/*
 * Opens the two results panels, feeds them an outcome and checks their texts, marks and buttons. A
 * panel is filled through Initialize after it opens, and button presses come back through its
 * ReplayClicked and DoneClicked events, which the tests count. The panels differ in who closes
 * them: the drive results stay until their opener pops them, while the practice results leave by
 * themselves on Replay. A plain test covers the time text used for practice results.
 */
#include "game/ui/overlays/DriveResultsOverlay.h"
#include "game/ui/overlays/PracticeResultsOverlay.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

using namespace OverlayTesting;
using Zorvex::Project::UI::DriveResultsOverlay;
using Zorvex::Project::UI::OverlaysTemplates;
using Zorvex::Project::UI::PracticeResultsOverlay;

namespace {

class ResultsOverlaysTest : public OverlayFixture {};

struct DriveCase {
    GoalType goal;
    bool achieved;
    // The panel writes the plays used first: a total of 10 with 7 used reads 7/10.
    int total;
    int used;
    int reward;
    const char* goalText;
    const char* resultText;
    const char* playsText;
    const char* rewardText;
};

TEST_F(ResultsOverlaysTest, DriveResultsShowTheGoalOutcomePlaysAndRewardAndOnlyReportTheButtons) {
    Boot();
    const DriveCase cases[] = {
        {GoalType::Touchdown, true, 10, 7, 40, "TOUCHDOWN", "COMPLETE", "7/10", "+40"},
        // Other goals keep the template's caption; no reward shows no reward text.
        {GoalType::FieldGoal, false, 8, 8, 0, "FIELD GOAL", "FAILED", "8/8", ""},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.goalText);
        auto* overlay = Open<DriveResultsOverlay>("Modals", OverlaysTemplates::DriveResultsOverlayPath);
        ASSERT_NE(overlay, nullptr);
        overlay->Initialize(c.goal, c.achieved, c.total, c.used, c.reward);
        // The handlers capture these counters by reference, so the overlay has to be gone before
        // the iteration ends and takes the counters with it.
        int replays = 0;
        int dones = 0;
        overlay->ReplayClicked += [&] { ++replays; };
        overlay->DoneClicked += [&] { ++dones; };

        EXPECT_EQ(TextOf("DriveResultsOverlay/Panel/Goal"), c.goalText);
        EXPECT_EQ(TextOf("DriveResultsOverlay/Panel/GoalResult"), c.resultText);
        EXPECT_EQ(Shown("DriveResultsOverlay/Panel/SuccessMark"), c.achieved);
        EXPECT_EQ(Shown("DriveResultsOverlay/Panel/FailureMark"), !c.achieved);
        EXPECT_EQ(TextOf("DriveResultsOverlay/Panel/PlaysUsed"), c.playsText);
        EXPECT_EQ(TextOf("DriveResultsOverlay/Panel/Reward"), c.rewardText);
        EXPECT_EQ(Shown("DriveResultsOverlay/Panel/CoinIcon"), c.reward > 0);

        // Both buttons are tapped on the same open panel: Replay must neither close it nor keep
        // Done from reporting.
        ASSERT_TRUE(Tap("DriveResultsOverlay/Panel/Replay"));
        ASSERT_TRUE(Tap("DriveResultsOverlay/Panel/Done"));
        EXPECT_EQ(replays, 1);
        EXPECT_EQ(dones, 1);
        // The opener closes the panel.
        EXPECT_EQ(Stack("Modals")->TopView(), overlay);
        // The test acts as the opener here and waits for the stack to empty, so that the next case
        // does not meet this panel under the same paths.
        Stack("Modals")->Pop(true);
        ASSERT_TRUE(RunUntilEmpty("Modals", "the drive results to go"));
    }
}

TEST(PracticeResultsTimeTest, WritesSecondsAndHundredthsDroppingMinutesInSinglePrecision) {
    // Whole minutes are dropped, so 65.37 leaves 5 seconds and 125 reads the same as 5. Hundredths
    // are cut off, not rounded: the float nearest to 3.07 lies just below it, its fraction times
    // 100 comes to about 6.99999, and the text ends in 06. Rounding would give 07.
    const std::pair<float, const char*> cases[] = {
        {65.37f, "05:37"}, {9.5f, "09:50"}, {3.07f, "03:06"}, {125.0f, "05:00"}, {0.0f, "00:00"}, {59.99f, "59:99"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PracticeResultsOverlay::GenerateTimeString(seconds), text) << seconds;
}

TEST_F(ResultsOverlaysTest, PracticeResultsShowScoresAndOutcomeDoneReportsAndReplayReportsOnceAndLeaves) {
    Boot();
    auto* overlay = Open<PracticeResultsOverlay>("Modals", OverlaysTemplates::PracticeResultsOverlayPath);
    ASSERT_NE(overlay, nullptr);
    int replays = 0;
    int dones = 0;
    overlay->ReplayClicked += [&] { ++replays; };
    overlay->DoneClicked += [&] { ++dones; };

    // Integers are shown as plain scores, while the floats passed further down are shown as times.
    // The argument type alone makes the choice.
    overlay->Initialize(120, 340);
    overlay->SetWin(true);
    EXPECT_EQ(TextOf("PracticeResultsOverlay/Panel/Score"), "120");
    EXPECT_EQ(TextOf("PracticeResultsOverlay/Panel/HighScore"), "340");
    EXPECT_EQ(TextOf("PracticeResultsOverlay/Panel/Result/ResultText"), "VICTORY");
    EXPECT_TRUE(Shown("PracticeResultsOverlay/Panel/Titles"));
    EXPECT_FALSE(Shown("PracticeResultsOverlay/Panel/LoseText"));

    // The same open panel is filled again, so the loss must also undo what the win showed: the
    // titles and the result go and the lose text appears.
    overlay->Initialize(65.37f, 9.5f);
    overlay->SetWin(false);
    EXPECT_EQ(TextOf("PracticeResultsOverlay/Panel/Score"), "05:37");
    EXPECT_EQ(TextOf("PracticeResultsOverlay/Panel/HighScore"), "09:50");
    EXPECT_FALSE(Shown("PracticeResultsOverlay/Panel/Titles"));
    EXPECT_FALSE(Shown("PracticeResultsOverlay/Panel/Result"));
    EXPECT_TRUE(Shown("PracticeResultsOverlay/Panel/LoseText"));

    // Done only reports. The panel stays on top, which is why Replay can still be tapped after it.
    ASSERT_TRUE(Tap("PracticeResultsOverlay/Panel/Done"));
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(Stack("Modals")->TopView(), overlay);

    ASSERT_TRUE(Tap("PracticeResultsOverlay/Panel/Replay"));
    // This tap comes before the panel is gone and must not be reported, which keeps replays at 1.
    ForceTap("PracticeResultsOverlay/Panel/Replay");
    ASSERT_TRUE(RunUntilEmpty("Modals", "the practice results to go"));
    EXPECT_EQ(replays, 1);
    // Only its own stack's view went: the home screen stays.
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

} // namespace
