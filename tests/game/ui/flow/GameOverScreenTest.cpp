/*
 * Opens the game-over modal through ShowGameOverButtons with a goal, a score and a previous best.
 * Some tests leave it by its different buttons and check what each way out does to coins, saved
 * game, mode and modal stack, inside a game and in the menus. Others check the modal itself: which
 * scores count as a new best, which texts are shown for each outcome, and when no modal opens at
 * all. Texts are found by object name, so renaming an object in the modal breaks these checks.
 */
#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/flow/LeaderboardScreen.h"
#include "game/ui/flow/TutorialOverlay.h"
#include "tests/game/ui/flow/FlowFixture.h"
#include "tests/support/TextInk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace FlowTesting;
using Zorvex::Project::UI::GameOverScreen;
using Zorvex::Project::UI::LeaderboardScreen;

namespace {

class GameOverScreenTest : public FlowFixture {
protected:
    GameOverScreen* Modal() const { return dynamic_cast<GameOverScreen*>(Stack("Modals")->TopView()); }
    std::string TextOf(const std::string& path) const {
        Engine::SceneObject* object = TestSupport::UiDriver(*testScene).Find(path);
        Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        // The marker keeps a missing object or text component apart from a text that is empty.
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(GameOverScreenTest, PlayAgainCreditsFortyCoinsAtOnceAndRestartsTheSameGame) {
    BootToHome();
    StartGame(ChallengeType::Catching);
    const int coins = Coins();
    // 12 beats 5, so the modal takes its new-best form, with the score in HighScoreText.
    ASSERT_NE(GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Catching), 12, 5), nullptr);
    EXPECT_EQ(TextOf("GameModeText"), "BEST HANDS");
    EXPECT_EQ(TextOf("IntroMomentText"), std::string(GameOverScreen::HIGH_SCORE_TEXT));
    EXPECT_EQ(TextOf("HighScoreText"), "12");
    EXPECT_NE(TextOf("HighScoreRankText"), "-") << "the place comes from the board at once";

    ASSERT_TRUE(TapInTopModal("Panel/PlayAgainButton"));
    EXPECT_EQ(Coins(), coins + 40) << "credited before the game restarts";
    ASSERT_TRUE(RunUntilSettled<GameMode>("the replay"));
    EXPECT_EQ(Coins(), coins + 40);
    // 5 is the number behind ChallengeType::Catching. The order shows that the old game is
    // disposed before its replacement is built.
    EXPECT_EQ(games, (Journal{"build 5", "dispose 5", "build 5"}));
    EXPECT_EQ(Ended("Screen_GameOver").at("navigation"), "retry");
    EXPECT_EQ(Stack("Modals")->TopView(), nullptr);
}

TEST_F(GameOverScreenTest, ExitFromAGameSavesTheGameAndGoesBackToTheArcade) {
    BootToHome();
    StartGame(ChallengeType::Running);
    const int coins = Coins();
    ASSERT_NE(GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Running), 3, 8), nullptr);
    ASSERT_TRUE(TapInTopModal("Panel/ExitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    EXPECT_EQ(Current<MenuMode>()->State(), MenuState::Arcade);
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
    const auto* store = Scene().FindService<Engine::PrefsStore>();
    ASSERT_NE(store, nullptr);
    // With -1 as the fallback, a key that was never written isn't mistaken for the type numbered
    // 0.
    EXPECT_EQ(store->GetInt("LAST_ARCADE", -1), static_cast<int>(ChallengeType::Running));
    EXPECT_EQ(Coins(), coins) << "the arcade's rain pays, not the modal";
    EXPECT_EQ(Ended("Screen_GameOver").at("navigation"), "exit");
}

// Shown above the board, the modal comes back without its banner and its buttons work again.
TEST_F(GameOverScreenTest, TheLeaderboardOpensAboveAndClosesBackToAWorkingModal) {
    BootToHome();
    StartGame(ChallengeType::Kicking);
    ASSERT_NE(GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Kicking), 4, 9), nullptr);
    auto ui = Driver();
    ASSERT_TRUE(TapInTopModal("Panel/LeaderboardButton"));
    auto* board = dynamic_cast<LeaderboardScreen*>(Stack("Modals")->TopView());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(testScene->RunUntil([&] { return board->IsLoaded(); }, 120, "the board's rows"));
    // Taken while the board is open, since board may be gone once its exit has been tapped.
    const int rank = board->PlayerRank();
    EXPECT_GT(rank, 0);
    // The leaderboard is on top now, so this path leads to its own exit button. The same path
    // further down belongs to the game-over modal.
    ASSERT_TRUE(TapInTopModal("Panel/ExitButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return Modal() != nullptr && Modal()->InputEnabled(); }, 120, "the modal back"));
    EXPECT_EQ(ui.Find("IntroMoment"), nullptr) << "the banner had its moment";
    EXPECT_EQ(Ended("Screen_Leaderboard").at("game"), "FieldGoal");
    EXPECT_EQ(Ended("Screen_Leaderboard").at("rank"), std::to_string(rank));
    ASSERT_TRUE(TapInTopModal("Panel/ExitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
}

// Inside the menus exit closes only the game-over modal: what it was opened above stays.
TEST_F(GameOverScreenTest, ExitInTheMenusPopsTheModalOnce) {
    BootToHome();
    const auto below = root->GetAsset<Engine::Template>(AssetPaths::Game::General::TutorialOverlay);
    // A modal underneath makes an extra pop visible: it would take this one.
    ASSERT_NE(Stack("Modals")->Push(below), nullptr);
    testScene->Step(3);
    ASSERT_NE(GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Throwing), 1, 2), nullptr);
    auto ui = Driver();
    ASSERT_TRUE(TapInTopModal("Panel/ExitButton"));
    testScene->Step(60);
    EXPECT_EQ(Current<MenuMode>()->State(), MenuState::Default) << "no change of mode inside the menus";
    auto* top = dynamic_cast<Zorvex::Project::UI::TutorialOverlay*>(Stack("Modals")->TopView());
    ASSERT_NE(top, nullptr) << "the modal below is still there";
    EXPECT_TRUE(top->GetSceneObject().IsActiveSelf()) << "and shown again";
    EXPECT_EQ(ui.Find("GameOverScreen"), nullptr);
}

struct BannerCase {
    // Negative when there is no earlier best; the modal then shows a dash in OldScoreText.
    int previousBest;
    int score;
    bool newBest;
};

TEST_F(GameOverScreenTest, OnlyAScoreAboveThePreviousBestIsANewBest) {
    BootToHome();
    // Nothing scored is no record, not even in a first game.
    const BannerCase cases[] = {{-1, 0, false}, {-1, 5, true}, {0, 0, false}, {7, 7, false}, {7, 9, true}, {7, 3, false}};
    for (const BannerCase& c : cases) {
        const std::string label = std::to_string(c.previousBest) + " then " + std::to_string(c.score);
        // Score comes before previous best here, the reverse of the order in BannerCase.
        GameOverScreen* modal = GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Interception), c.score, c.previousBest);
        ASSERT_NE(modal, nullptr) << label;
        // A plain score > previousBest isn't enough: for {-1, 0} it would be true, while no new
        // best is expected. An equal score, as in {7, 7}, is none either.
        EXPECT_EQ(modal->IsHighScoreGame(), c.newBest) << label;
        EXPECT_EQ(TextOf("IntroMomentText"),
                  std::string(c.newBest ? GameOverScreen::HIGH_SCORE_TEXT : GameOverScreen::GREAT_JOB_TEXT))
            << label;
        if (!c.newBest) {
            EXPECT_EQ(TextOf("ScoreText"), std::to_string(c.score)) << label;
            EXPECT_EQ(TextOf("OldScoreText"), c.previousBest < 0 ? "-" : std::to_string(c.previousBest)) << label;
        } else {
            EXPECT_EQ(TextOf("HighScoreText"), std::to_string(c.score)) << label;
        }
        // Clears the modal away so that the next round's lookups by name can't find texts of this
        // one.
        Stack("Modals")->Clear();
        testScene->Step();
    }
}

TEST_F(GameOverScreenTest, ThePlaceOnTheBoardShowsOnceAndNoTextOverlapsAnother) {
    BootToHome();
    // The two rounds cover both forms of the modal: 40 with no earlier best is a record, 40 after
    // 80 is not.
    for (const auto& [previousBest, score] : {std::pair{-1, 40}, std::pair{80, 40}}) {
        const std::string label = std::to_string(previousBest) + " then " + std::to_string(score);
        GameOverScreen* modal = GameOverScreen::ShowGameOverButtons(*GoalOf(ChallengeType::Throwing), score, previousBest);
        ASSERT_NE(modal, nullptr) << label;
        testScene->Step(40);  // opened
        std::vector<const Engine::Text*> shown;
        std::vector<Engine::Text*> texts;
        modal->GetSceneObject().GetComponentsInChildren(texts);
        for (const Engine::Text* text : texts)
            if (text->IsActiveAndEnabled() && !text->PlainText().empty()) shown.push_back(text);
        // The place can stand in either of two texts, and exactly one of them may be visible. A
        // count of 0 would mean the place is lost, 2 that it is shown twice.
        int places = 0;
        for (const Engine::Text* text : shown) {
            const std::string& name = text->GetSceneObject().Name();
            if (name == "HighScoreRankText" || name == "LeaderBoardPositionText") ++places;
        }
        EXPECT_EQ(places, 1) << label;
        // Starting j at i + 1 compares each pair once and no text with itself; four texts give six
        // comparisons.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(TestSupport::InkOverlaps(TestSupport::InkRect(*shown[i]), TestSupport::InkRect(*shown[j])))
                    << label << ": " << shown[i]->GetSceneObject().Name() << " \"" << shown[i]->PlainText() << "\" overlaps "
                    << shown[j]->GetSceneObject().Name() << " \"" << shown[j]->PlainText() << "\"";
        Stack("Modals")->Clear();
        testScene->Step();
    }
}

TEST_F(GameOverScreenTest, ASuperPowerActivityOpensNoModal) {
    BootToHome();
    auto goal = GoalOf(ChallengeType::Kicking);
    goal->isSuperPowerActivity = true;
    // 5 against 1 would be a new best, so it is the flag set above that keeps the modal from
    // opening.
    EXPECT_EQ(GameOverScreen::ShowGameOverButtons(*goal, 5, 1), nullptr);
    EXPECT_EQ(Stack("Modals")->TopView(), nullptr);
}

} // namespace
