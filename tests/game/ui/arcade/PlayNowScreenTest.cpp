/*
 * Runs the modal inside a booted shell and checks its texts, its payment, its analytics and where
 * its buttons lead. The same modal behaves in two ways: opened in the menu it offers a challenge
 * and pays nothing, while opened after a game it shows the result, pays a completed challenge and
 * offers a replay. Tests push it onto the modal stack, give it a challenge with Init, and wait for
 * its input before tapping. The last test leaves the modal out and wires a score panel from loose
 * labels and marks.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PrefsManager.h"
#include "framework/ui/UIRoot.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/ui/arcade/PlayNowGameInfo.h"
#include "game/ui/arcade/PlayNowScreen.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/ui/arcade/ArcadeTestSupport.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ShellTesting;
using ArcadeTesting::CallsOf;
using ArcadeTesting::RecordingController;
using ArcadeTesting::TestCoinShower;
using Zorvex::Project::UI::PlayNowGameInfo;
using Zorvex::Project::UI::PlayNowScreen;
using Kind = RecordingEventAnalyticsClient::Kind;

namespace {

// Only the ending, the difficulty and the completion vary. The reward of 50, the 35 yards and the
// 6 plays are fixed, and the expected texts, payments and analytics further down repeat these
// numbers, so they must change together.
std::shared_ptr<ChallengeGoalData> DriveChallenge(const std::string& ending, Difficulty difficulty, bool completed) {
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = ChallengeType::Drive;
    goal->difficulty = difficulty;
    goal->completedChallenge = completed;
    goal->rewardAmount = 50;
    goal->startingYardage = 35;
    goal->attemptAmount = 6;
    goal->korvoDriveData = std::make_shared<Zorvex::Vimble::KorvoDriveData>();
    goal->korvoDriveData->EndTransition = ending;
    return goal;
}

class PlayNowScreenTest : public ArcadeTesting::ArcadeFixture {
protected:

    void SetUp() override {
        Boot();
    }

    // Pushes the modal without initialising it; each test calls Init with the challenge it wants.
    PlayNowScreen* Open() {
        return Stack(UIConstants::Modals)->Push<PlayNowScreen>(Engine::Resources::LoadTemplate(AssetPaths::UI::PlayNowScreen));
    }
    // A missing object yields a marker text with its name, so the comparison fails readably
    // instead of crashing. An object that is found must carry a Text.
    std::string TextOf(const std::string& name) {
        Engine::SceneObject* o = driver.Find(name);
        return o ? o->GetComponent<Engine::Text>()->GetText() : "<missing " + name + ">";
    }
    // Works as a visibility check because Find passes over hidden objects: parts of one and the
    // same modal are expected to come and go between cases.
    bool Shown(const std::string& name) { return driver.Find(name) != nullptr; }
    // The modal takes taps once its details have slid into place.
    bool Tap(PlayNowScreen& modal, const std::string& button) {
        // The tap is not tried if input never comes on within the limit.
        return testScene->RunUntil([&] { return modal.InputEnabled(); }, 60, "input on the modal") && driver.Tap(button);
    }

    // Built together with the fixture, before SetUp runs, so the base class must already hold the
    // scene by then.
    TestSupport::UiDriver driver{*testScene};
};

TEST_F(PlayNowScreenTest, InTheMenuItPresentsAChallengeAndPlayStartsIt) {
    PlayNowScreen* modal = Open();
    ASSERT_NE(modal, nullptr);
    // Without a challenge the modal has to come up with one of its own.
    modal->Init(nullptr, 0);
    ASSERT_NE(modal->ShownChallenge(), nullptr) << "a new drive challenge";
    EXPECT_EQ(modal->ShownChallenge()->assignedChallengeType, ChallengeType::Drive);

    struct Case {
        const char* ending;
        Difficulty difficulty;
        const char* name;
        const char* status;
    };
    // The ending picks the name and the difficulty picks the status line. PUNT has no name of its
    // own and falls back to the general one.
    for (const Case& c : {Case{"FIELD_GOAL", Difficulty::Medium, "FIELD GOAL", "MEDIUM - EVERY YARD COUNTS!"},
                          Case{"TOUCHDOWN", Difficulty::Easy, "TOUCHDOWN", "EASY - YOU GOT THIS!"},
                          Case{"PUNT", Difficulty::Hard, "MARCH DOWN THE FIELD", "HARD - GIVE IT ALL YOU GOT!"}}) {
        // The challenge is passed as completed, yet in the menu that must bring neither a replay
        // button nor a payment.
        modal->UpdateChallengeDetails(DriveChallenge(c.ending, c.difficulty, true), 0);
        EXPECT_EQ(TextOf("GameTypeText"), c.name);
        EXPECT_EQ(TextOf("SubStatusText"), c.status);
        EXPECT_FALSE(Shown("ReplayButton"));
    }
    EXPECT_TRUE(shower->rains.empty()) << "nothing is paid in the menu";

    ASSERT_TRUE(Tap(*modal, "PlayButton"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the drive"));
    EXPECT_EQ(games, (Journal{"Drive"}));
    // Leaving through the play button ends the screen's timed event exactly once and reports
    // "quit"; "replay" is kept for the replay button.
    const auto ends = CallsOf(*eventClient, Kind::EndTimedEvent, "Screen_GameOver");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].at("navigation"), "quit");
}

TEST_F(PlayNowScreenTest, AfterAGameItShowsTheResultPaysACompletedOneAndReplays) {
    // A game has to be running before the modal opens, since that is what turns it into a result
    // screen.
    root->ModeManager()->ChangeMode<GameMode>({DriveChallenge("TOUCHDOWN", Difficulty::Easy, true), ChallengeType::Drive});
    ASSERT_TRUE(RunUntilSettled<GameMode>("the drive"));

    struct Case {
        const char* ending;
        bool completed;
        const char* status;
        std::string_view banner;
        const char* type;
        const char* sub;
        const char* challenge;
    };
    // SAFETY falls back to the general name and leaves the challenge text blank, while
    // INTERCEPTION has its own name and still gets the yards and plays. Only the last case is
    // completed, so only that one may pay.
    const Case cases[] = {
        {"INTERCEPTION", false, "TRY AGAIN!", PlayNowScreen::TRY_AGAIN_TEXT, "INTERCEPTION CHALLENGE", "INTERCEPTION:",
         "35 yards in 6 plays"},
        {"SAFETY", false, "TRY AGAIN!", PlayNowScreen::TRY_AGAIN_TEXT, "MARCH DOWN THE FIELD CHALLENGE",
         "MARCH DOWN THE FIELD:", ""},
        {"TOUCHDOWN", true, "GREAT JOB!", PlayNowScreen::GREAT_JOB_TEXT, "TOUCHDOWN CHALLENGE", "TOUCHDOWN:",
         "35 yards in 6 plays"},
    };
    PlayNowScreen* modal = Open();
    ASSERT_NE(modal, nullptr);
    for (const Case& c : cases) {
        // One modal is initialised again for each case, so whatever an earlier result switched on
        // must be switched off again. Each Init also reports one game over, which gives the three
        // events counted below.
        modal->Init(DriveChallenge(c.ending, Difficulty::Easy, c.completed), 12);
        EXPECT_EQ(Shown("Succeeded"), c.completed) << c.ending;
        EXPECT_EQ(Shown("Failed"), !c.completed) << c.ending;
        EXPECT_EQ(TextOf("SubStatusText"), c.status);
        EXPECT_EQ(TextOf("GameOverText"), c.banner);
        EXPECT_EQ(TextOf("GameTypeText"), c.type);
        EXPECT_EQ(TextOf("ChallengeSubText"), c.sub);
        EXPECT_EQ(TextOf("ChallengeText"), c.challenge);
        EXPECT_TRUE(Shown("ReplayButton"));
    }
    ASSERT_EQ(shower->rains.size(), 1u) << "only the completed one pays";
    EXPECT_EQ(shower->rains[0].value, 50);
    EXPECT_EQ(shower->rains[0].start, glm::vec3(1024.0f, 768.0f, 0.0f)) << "from the centre of the screen";
    EXPECT_TRUE(shower->rains[0].toCounter);
    // The total has room for one reward of 50; had all three results paid, it would be 300.
    EXPECT_EQ(root->DataManager()->GetCurrencyAmount(), 200);
    const auto overs = CallsOf(*eventClient, Kind::Event, "Event_LiveChallenge_GameOver");
    ASSERT_EQ(overs.size(), 3u);
    // The whole parameter set is compared, so an extra or missing parameter fails as well.
    EXPECT_EQ(overs[2], (AnalyticsParameters{{"win", "true"}, {"type", "TOUCHDOWN"}, {"coins_earned", "50"}}));
    EXPECT_EQ(overs[0].at("win"), "false");

    // Starting the first drive has already written an entry, which would otherwise stand in front
    // of the replay's.
    games.clear();
    ASSERT_TRUE(Tap(*modal, "ReplayButton"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the replay"));
    EXPECT_EQ(games, (Journal{"Drive"}));
    const auto ends = CallsOf(*eventClient, Kind::EndTimedEvent, "Screen_GameOver");
    ASSERT_FALSE(ends.empty());
    // Only the last ending is checked, as the number of endings over three Inits is left open.
    EXPECT_EQ(ends.back().at("navigation"), "replay");
}

TEST_F(PlayNowScreenTest, CloseInTheMenuPopsOnlyThisModal) {
    PlayNowScreen* below = Open();
    ASSERT_NE(below, nullptr);
    below->Init(DriveChallenge("TOUCHDOWN", Difficulty::Easy, false), 0);
    int closed = 0;
    below->OnClose += [&] { ++closed; };
    ASSERT_TRUE(Tap(*below, "CloseButton"));
    // Gives the closing modal time to leave the stack.
    testScene->Step(30);
    EXPECT_EQ(Stack(UIConstants::Modals)->TopView(), nullptr);
    EXPECT_EQ(closed, 1);

    below = Open();
    below->Init(DriveChallenge("TOUCHDOWN", Difficulty::Easy, false), 0);
    // Lets the lower modal become ready first, so that the outcome can't be put down to input that
    // was still off.
    ASSERT_TRUE(testScene->RunUntil([&] { return below->InputEnabled(); }, 60, "input"));
    PlayNowScreen* above = Open();
    above->Init(DriveChallenge("FIELD_GOAL", Difficulty::Easy, false), 0);
    testScene->Step(30);
    // Called directly because both modals have a "CloseButton", and a tap by name could reach the
    // upper one.
    below->OnCloseClicked();
    testScene->Step(30);
    EXPECT_EQ(Stack(UIConstants::Modals)->TopView(), above) << "the modal above stays";
}

TEST_F(PlayNowScreenTest, TheScorePanelMarksAScoreOverTheTargetAndANewBest) {
    namespace Build = Zorvex::Project::UI::Build;
    struct Case {
        ChallengeType type;
        int32_t goal, score, storedBest;
        bool overTarget, newBest;
        const char* best;
    };
    // The best label shows the stored value even when the new score beats it: a score of 10
    // against a stored 0 sets the new best mark but still reads "0 PTS". In the second case 11 is
    // over the target of 10 but below the stored 20, so only the target mark is set.
    const Case cases[] = {
        {ChallengeType::Kicking, 10, 10, 0, false, true, "0 PTS"},   // equal to the target is not over it
        {ChallengeType::Kicking, 10, 11, 20, true, false, "20 PTS"},
        {ChallengeType::Catching, 5, 30, 30, true, true, "30 PTS"},  // equal to the best counts as one
        {ChallengeType::Drive, 5, 3, 99, false, true, "0 PTS"},      // nothing keeps a drive's best
    };
    for (const Case& c : cases) {
        auto goal = DriveChallenge("TOUCHDOWN", Difficulty::Easy, false);
        goal->assignedChallengeType = c.type;
        goal->goalAmount = c.goal;
        // A drive gets nothing stored, so the 99 in its case never reaches the preferences, and a
        // score of 3 is measured against 0.
        if (c.type != ChallengeType::Drive) root->PrefsManager()->SetInt(PlayNowGameInfo::BestScoreKey(*goal), c.storedBest);
        Engine::SceneObject& panel = Build::Panel(Scene(), "ScorePanel", nullptr, {});
        PlayNowGameInfo::Parts parts;
        Engine::Text* texts[4];
        for (Engine::Text*& text : texts) text = &Build::Label(Scene(), "Text", &panel.GetTransform(), {}, "");
        Engine::SceneObject* marks[4];
        for (Engine::SceneObject*& mark : marks) {
            mark = &Build::Panel(Scene(), "Mark", &panel.GetTransform(), {});
            // All marks start hidden, so one that is active afterwards was switched on by Init.
            mark->SetActive(false);
        }
        // The order matters and the compiler can't check it, since the types repeat: goal, score,
        // best and reward labels, then over target, not over, new best and no new best. In each
        // pair of marks exactly one ends up active.
        parts = {texts[0], texts[1], texts[2], texts[3], marks[0], marks[1], marks[2], marks[3]};
        auto* info = panel.AddComponent<PlayNowGameInfo>();
        info->SetParts(parts);
        info->Init(*goal, c.score);
        EXPECT_EQ(texts[0]->GetText(), std::to_string(c.goal) + " PTS");
        EXPECT_EQ(texts[1]->GetText(), std::to_string(c.score) + " PTS");
        EXPECT_EQ(texts[2]->GetText(), c.best);
        EXPECT_EQ(texts[3]->GetText(), "50");
        EXPECT_EQ(marks[0]->IsActiveSelf(), c.overTarget) << c.score;
        EXPECT_EQ(marks[1]->IsActiveSelf(), !c.overTarget) << c.score;
        EXPECT_EQ(marks[2]->IsActiveSelf(), c.newBest) << c.score;
        EXPECT_EQ(marks[3]->IsActiveSelf(), !c.newBest) << c.score;
        // Removes the panel at once, so that no case leaves its labels and marks in the scene for
        // the next.
        Scene().DestroyImmediate(&panel);
    }
}

} // namespace
