/*
 * Checks the arcade screen: its tiles start games, a return from a game scrolls to the matching
 * tile and pays its coins, and overlays suspend its input. The real arcade template runs in a
 * shell of test screens, with games that merely journal their start. What links a finished game to
 * the arcade is the LAST_ARCADE preference, so a test writes it before opening the screen as if
 * from a game. The screen resets it on opening and the coins follow about a second later. Two
 * plain tests at the end cover the scroll position and the analytics names without a scene.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIRoot.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/ui/arcade/ArcadeScreen.h"
#include "game/ui/arcade/GenericArcadeGameGridControlItem.h"
#include "game/ui/arcade/templates/ArcadeScreen.h"
#include "game/ui/coins/CurrencyControl.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/ui/arcade/ArcadeTestSupport.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ShellTesting;
using Zorvex::Project::UI::ArcadeScreen;
using Zorvex::Project::UI::Controls::GenericArcadeGameGridControlItem;

namespace {

using ArcadeTesting::RecordingController;
using ArcadeTesting::TestCoinShower;

// The coin shower here credits a rain's amount the moment it is asked for, so balance and recorded
// rains change together and no test has to wait for coins to land.
class ArcadeScreenTest : public ArcadeTesting::ArcadeFixture {
protected:

    void SetUp() override {
        // Boot runs this after registering the test templates and before building the scene, which
        // is what lets the real arcade template stand in for the test one.
        Boot([this] {
            testScene->RegisterTemplate(std::string(AssetPaths::UI::ArcadeScreen),
                                        &Zorvex::Project::UI::Templates::BuildArcadeScreen);
        });
    }

    // The arcade as the menu mode shows it, coming from the home screen or back from a game.
    ArcadeScreen* OpenArcade(bool fromGame) {
        // The two ways in differ: a return goes through a full mode change, while coming from home
        // loads the arcade within the current mode. Set LAST_ARCADE before calling with `true`.
        // The result is null if the menu does not settle or another view is on top.
        if (fromGame)
            root->ModeManager()->ChangeMode<MenuMode>({MenuState::Arcade});
        else
            root->ModeManager()->CurrentMode()->LoadAssets({MenuState::Arcade});
        if (!RunUntilSettled<MenuMode>("the arcade")) return nullptr;
        auto* screen = Stack(UIConstants::Screens)->TopView();
        return screen ? screen->GetComponent<ArcadeScreen>() : nullptr;
    }

    GenericArcadeGameGridControlItem* Tile(const std::string& name) {
        // Looks the tile up afresh on each call, as reopening the arcade can replace it. "Drive"
        // finds the object "Tile_Drive"; an unknown name gives null.
        Engine::SceneObject* tile = driver.Find("Tile_" + name);
        return tile ? tile->GetComponent<GenericArcadeGameGridControlItem>() : nullptr;
    }

    // A tile's play button, once it has popped in.
    bool TapTile(const std::string& name, int maxFrames = 600) {
        return driver.Tap(
            [this, name]() -> Engine::SceneObject* {
                // Aims at the tile's button, not at the tile object, and gives null while either
                // is missing.
                GenericArcadeGameGridControlItem* tile = Tile(name);
                return tile && tile->GetButton() ? &tile->GetButton()->GetSceneObject() : nullptr;
            },
            name, maxFrames);
    }

    int32_t Balance() const { return root->DataManager()->GetCurrencyAmount(); }

    bool Ended(const std::string& navigation) const {
        const auto ends = ArcadeTesting::CallsOf(*eventClient, RecordingEventAnalyticsClient::Kind::EndTimedEvent, "Screen_Arcade");
        // One matching call is enough, and calls without a navigation entry are passed over.
        // Earlier visits count too, so use a value that has not occurred before in the same test.
        return std::any_of(ends.begin(), ends.end(), [&](const AnalyticsParameters& p) {
            const auto found = p.find("navigation");
            return found != p.end() && found->second == navigation;
        });
    }

    TestSupport::UiDriver driver{*testScene};
};

TEST_F(ArcadeScreenTest, ATileStartsItsGameAndTheReturnRainsItsCoinsEvenWhenThePlayerLeavesAtOnce) {
    ASSERT_NE(OpenArcade(false), nullptr);
    for (const char* name : {"FieldGoal", "PerfectPasser", "RunningHero", "Drive", "PrecisionPasser", "BestHands",
                             "InsaneIntercepts"}) {
        ASSERT_NE(Tile(name), nullptr) << name;
        EXPECT_EQ(Tile(name)->Reward(), 40);
    }

    // A tile into its game.
    ASSERT_TRUE(TapTile("RunningHero"));
    // Choosing one tile locks the others as well, so a quick second tap cannot start another game.
    EXPECT_FALSE(Tile("PerfectPasser")->IsInteractable()) << "a second tap does nothing";
    ASSERT_TRUE(RunUntilSettled<GameMode>("the running game"));
    EXPECT_EQ(games, (Journal{"Running"}));
    EXPECT_TRUE(Ended("game_RunningHero"));

    // Back from it: the list shows the tile and a second later its coins rain to the counter.
    Prefs().SetInt("LAST_ARCADE", static_cast<int32_t>(ChallengeType::Running));
    ArcadeScreen* arcade = OpenArcade(true);
    ASSERT_NE(arcade, nullptr);
    EXPECT_EQ(Prefs().GetInt("LAST_ARCADE", 0), -1);
    ASSERT_NE(driver.Find("GameList"), nullptr);
    auto* scroll = driver.Find("GameList")->GetComponent<Engine::ScrollRect>();
    testScene->Step(2);  // the list scrolls once the screen stands in its stack
    // The tile has index 2 of 7, and the position is index / (count - 1): 2 / 6, about 0.333.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 2.0f / 6.0f, 1e-3f);
    // Two frames in, nothing has been paid yet. The 60 frames below carry the test past the
    // one-second delay.
    EXPECT_TRUE(shower->rains.empty());
    EXPECT_EQ(Balance(), 150);
    testScene->Step(60);
    ASSERT_EQ(shower->rains.size(), 1u);
    EXPECT_EQ(shower->rains[0].value, 40);
    Engine::RectTransform* spawn = Tile("RunningHero")->StarSpawnLocation();
    Engine::SceneObject* counter = driver.Find("CoinCounter");
    ASSERT_NE(counter, nullptr);
    Engine::Transform* coinTarget = counter->GetTransform().Find("CoinPoint");
    ASSERT_NE(spawn, nullptr);
    ASSERT_NE(coinTarget, nullptr);
    // The rain must run from the tile's own spawn point to the counter's CoinPoint, both compared
    // as positions on the live screen.
    EXPECT_EQ(shower->rains[0].start, spawn->Position());
    EXPECT_EQ(shower->rains[0].end, coinTarget->Position());
    EXPECT_EQ(Balance(), 190);

    // Back from another game, and straight home: the coins still come.
    Prefs().SetInt("LAST_ARCADE", static_cast<int32_t>(ChallengeType::Kicking));
    ASSERT_NE(OpenArcade(true), nullptr);
    // Fetched again because the arcade has been reopened; the earlier pointer belongs to the
    // previous showing.
    scroll = driver.Find("GameList")->GetComponent<Engine::ScrollRect>();
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
    ASSERT_TRUE(driver.Tap("BackButton"));
    EXPECT_EQ(shower->rains.size(), 1u) << "left before the rain";
    EXPECT_TRUE(Ended("back"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("home"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    // The arcade is no longer on top when the delay runs out, so the payment must not depend on it
    // staying open. The second 40 takes 190 to 230.
    testScene->Step(62);
    ASSERT_EQ(shower->rains.size(), 2u);
    EXPECT_EQ(shower->rains[1].value, 40);
    EXPECT_EQ(Balance(), 230);
}

TEST_F(ArcadeScreenTest, SettingsOpenOverTheArcadeWhichTakesTapsAgainWhenTheyClose) {
    ArcadeScreen* arcade = OpenArcade(false);
    ASSERT_NE(arcade, nullptr);
    ASSERT_TRUE(driver.Tap("SettingsButton"));
    EXPECT_EQ(TopPath(UIConstants::Overlays), AssetPaths::UI::SettingsOverlay);
    // The overlay sits on another stack, yet the arcade below must stop taking input, and its
    // tiles with it, or taps would reach both.
    EXPECT_FALSE(arcade->InputEnabled());
    EXPECT_FALSE(Tile("FieldGoal")->IsInteractable());
    Stack(UIConstants::Overlays)->Pop(false);
    // Input comes back some frames after the pop, not at once, so the test waits for it before
    // looking at a tile.
    ASSERT_TRUE(testScene->RunUntil([&] { return arcade->InputEnabled(); }, 60, "the arcade's input"));
    EXPECT_TRUE(Tile("FieldGoal")->IsInteractable());
    // A tile off the screen: the player drags the list first.
    driver.Drag({1500.0f, 700.0f}, {100.0f, 700.0f}, 20);
    testScene->Step(30);
    ASSERT_TRUE(TapTile("BestHands"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the catching game"));
    EXPECT_EQ(games, (Journal{"Catching"}));
}

TEST_F(ArcadeScreenTest, TheDailyCheckInOpensOverTheArcadeAndHandsTapsBackWhenClosed) {
    ArcadeScreen* arcade = OpenArcade(false);
    ASSERT_NE(arcade, nullptr);
    ASSERT_TRUE(driver.Tap("CheckinButton"));
    EXPECT_EQ(TopPath(UIConstants::Modals), AssetPaths::UI::VIPCheckinOverlay);
    EXPECT_FALSE(arcade->InputEnabled());
    Zorvex::Tandrel::View* overlay = Stack(UIConstants::Modals)->TopView();
    // The overlay is on top before it accepts taps, so its input is awaited before the close
    // button is used.
    ASSERT_TRUE(testScene->RunUntil([&] { return overlay->InputEnabled(); }, 60, "the check-in's input"));
    ASSERT_TRUE(driver.Tap("CloseButton"));
    testScene->Step(20);
    EXPECT_EQ(TopPath(UIConstants::Modals), "");
    ASSERT_TRUE(testScene->RunUntil([&] { return arcade->InputEnabled(); }, 60, "the arcade's input"));
    ASSERT_TRUE(TapTile("FieldGoal"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the kicking game"));
    EXPECT_EQ(games, (Journal{"Kicking"}));
}

TEST_F(ArcadeScreenTest, AReturnWithoutAMatchingTilePaysNothing) {
    struct Case {
        std::optional<int32_t> last;
        int32_t after;
    };
    // With no key stored, reading it with the default -99 shows that the arcade does not create
    // one. -1 stays as it is, while 7 and 40, which match no tile, are still reset to -1 so that
    // they are not considered again.
    for (const Case& c : {Case{std::nullopt, -99}, Case{-1, -1}, Case{7, -1}, Case{40, -1}}) {
        if (c.last)
            Prefs().SetInt("LAST_ARCADE", *c.last);
        else
            Prefs().DeleteKey("LAST_ARCADE");
        ASSERT_NE(OpenArcade(true), nullptr);
        EXPECT_EQ(Prefs().GetInt("LAST_ARCADE", -99), c.after);
        EXPECT_NEAR(driver.Find("GameList")->GetComponent<Engine::ScrollRect>()->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
        // Longer than the one-second delay, so a rain wrongly scheduled would have been recorded
        // by now. The balance carries over between cases, so a payment in one would also fail
        // those after it.
        testScene->Step(70);
        EXPECT_TRUE(shower->rains.empty());
        EXPECT_EQ(Balance(), 150);
    }
}

TEST_F(ArcadeScreenTest, BackFromAGameItsTileStandsWhollyInTheList) {
    // Indices 2, 3 and 6 of 7 put the list at 1/3, 1/2 and its far end, so both edges of the
    // viewport are put to the test.
    for (const auto& [type, name] : {std::pair{ChallengeType::Running, "RunningHero"}, std::pair{ChallengeType::Drive, "Drive"},
                                      std::pair{ChallengeType::Interception, "InsaneIntercepts"}}) {
        Prefs().SetInt("LAST_ARCADE", static_cast<int32_t>(type));
        ASSERT_NE(OpenArcade(true), nullptr) << name;
        testScene->Step(2);
        ASSERT_NE(Tile(name), nullptr) << name;
        ASSERT_NE(driver.Find("Viewport"), nullptr);
        std::array<glm::vec3, 4> tile{}, viewport{};
        // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right edges.
        // Half a unit of tolerance absorbs rounding in the layout.
        static_cast<const Engine::RectTransform&>(Tile(name)->GetTransform()).GetWorldCorners(tile);
        static_cast<const Engine::RectTransform&>(driver.Find("Viewport")->GetTransform()).GetWorldCorners(viewport);
        EXPECT_GE(tile[0].x, viewport[0].x - 0.5f) << name << " is cut off on the left";
        EXPECT_LE(tile[2].x, viewport[2].x + 0.5f) << name << " is cut off on the right";
    }
}

TEST_F(ArcadeScreenTest, TheArcadeShowsTheBalanceAndTheCoinsOfAGameLandOnIt) {
    Prefs().SetInt("LAST_ARCADE", static_cast<int32_t>(ChallengeType::Kicking));
    ArcadeScreen* arcade = OpenArcade(true);
    ASSERT_NE(arcade, nullptr);
    std::vector<Zorvex::Project::UI::CurrencyControl*> counters;
    // Searches the whole screen, so a second counter left in the template would be found and fail
    // the count.
    arcade->GetSceneObject().GetComponentsInChildren(counters);
    ASSERT_EQ(counters.size(), 1u) << "one coin counter on the arcade";
    testScene->Step(62);
    ASSERT_EQ(shower->rains.size(), 1u);
    std::array<glm::vec3, 4> box{};
    static_cast<const Engine::RectTransform&>(counters[0]->GetTransform()).GetWorldCorners(box);
    EXPECT_GE(box[0].x, 0.0f);
    EXPECT_LE(box[2].x, 2048.0f);
    EXPECT_GE(box[0].y, 0.0f);
    EXPECT_LE(box[2].y, 1536.0f) << "the counter is on the screen";
    const glm::vec3 end = shower->rains[0].end;
    // Strict comparisons: a rain ending exactly on the counter's border does not count as landing
    // on it.
    EXPECT_TRUE(end.x > box[0].x && end.x < box[2].x && end.y > box[0].y && end.y < box[2].y)
        << "the coins land on the counter, not beside it: " << end.x << ", " << end.y;
    // The balance was credited when the rain began; the displayed amount needs some frames more to
    // reach it.
    testScene->Step(40);
    const Engine::Transform* amount = counters[0]->GetTransform().Find("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetSceneObject().GetComponent<Engine::Text>()->GetText(), std::to_string(Balance()));
}

TEST(ArcadeScrollTest, TheListRestsWithTheTileInViewFromFirstToLast) {
    struct Case {
        int index, count;
        float position;
    };
    // Index / (count - 1), held between 0 and 1: index 9 of 7 gives 1 and index -1 gives 0. A list
    // of one would divide by zero, so it rests at 0 whatever the index.
    for (const Case& c : {Case{0, 7, 0.0f}, Case{2, 7, 1.0f / 3.0f}, Case{6, 7, 1.0f}, Case{0, 1, 0.0f}, Case{3, 1, 0.0f},
                          Case{9, 7, 1.0f}, Case{-1, 7, 0.0f}})
        EXPECT_FLOAT_EQ(ArcadeScreen::ScrollPositionFor(c.index, c.count), c.position) << c.index << " of " << c.count;
}

TEST(ArcadeNamesTest, EveryPracticeGameHasItsAnalyticsName) {
    struct Case {
        int type;
        const char* name;
    };
    // The name for 4 is spelt differently from its tile, "PrecisionPasser", so the two cannot be
    // used for each other. Values past the last game, such as 7 and 12, fall back to "Drive",
    // which is also the proper name for 3.
    for (const Case& c : {Case{0, "FieldGoal"}, Case{1, "PerfectPasser"}, Case{2, "RunningHero"}, Case{3, "Drive"},
                          Case{4, "PrecissionPasser"}, Case{5, "BestHands"}, Case{6, "InsaneIntercepts"}, Case{7, "Drive"},
                          Case{12, "Drive"}})
        EXPECT_EQ(ArcadeScreen::ArcadeGameName(static_cast<ChallengeType>(c.type)), c.name) << c.type;
}

} // namespace
