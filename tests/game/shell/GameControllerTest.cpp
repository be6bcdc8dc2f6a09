/*
 * Checks the game's root controller in a headless scene: what it registers on creation, what it
 * hands out while modes change, and how it stops when a required template is absent. Each test
 * registers templates, builds the scene and then reads the result at once, or steps frames until
 * the mode it needs has settled. Templates, and the preferences the boot reads, have to be in
 * place before Build. The tests that take a template away do so between Build and the first step.
 */
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "framework/ui/UIRoot.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/data/services/LeaderboardService.h"
#include "game/data/services/ThemeManager.h"
#include "game/shell/ICoinShower.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

using namespace ShellTesting;

namespace {

class GameControllerTest : public ShellFixture {};

// No frame is stepped here, so these are the values Build alone leaves behind. The manager getters
// are compared with a lookup through the app controller, and the sibling components with a lookup
// on the root's own object.
TEST_F(GameControllerTest, CreationRegistersTheManagersAndFindsTheSiblingComponents) {
    RegisterTemplates();
    Build();
    auto* app = Zorvex::Tandrel::AppController::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(root->AudioManager(), app->GetManager<Zorvex::Tandrel::AudioManager>());
    EXPECT_EQ(root->ModeManager(), app->GetManager<Zorvex::Tandrel::ModeManager>());
    EXPECT_EQ(root->PrefsManager(), app->GetManager<Zorvex::Tandrel::PrefsManager>());
    EXPECT_EQ(root->DataManager(), app->GetManager<DataManager>());
    ASSERT_NE(root->DataManager(), nullptr);
    EXPECT_EQ(root->ThemeManager(), root->GetComponent<ThemeManager>());
    EXPECT_EQ(root->WeeklyChallengeManager(), root->GetComponent<WeeklyChallengeManager>());
    EXPECT_NE(root->ThemeManager(), nullptr);
    EXPECT_NE(root->WeeklyChallengeManager(), nullptr);
    EXPECT_NE(root->NotificationService(), nullptr);
    EXPECT_EQ(root->ViewManager(), nullptr) << "made by the boot mode, in the first frame";
    EXPECT_NE(root->AudioManager()->FindChannel("Music"), nullptr) << "the mixer was loaded";
    ASSERT_NE(root->mainCamera(), nullptr);
    EXPECT_EQ(root->MainCameraPosition(), root->mainCamera()->GetTransform().Position());
    EXPECT_FALSE(GameController::MuteAllAudio());
    EXPECT_FALSE(root->FatalError());
}

TEST_F(GameControllerTest, TheChallengeCatalogueWorksForTheRoot) {
    RegisterTemplates();
    Build();
    root->DataManager()->SetSelectedTeam("KES");
    const auto goal = root->ChallengeManager().GetPlayNowChallenge(ChallengeType::Kicking);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->playerTeamAbbrev, "KES");
    EXPECT_FALSE(goal->OpposingTeam().empty());
    EXPECT_EQ(root->ChallengeManager().Fields().size(), 2u) << "the scene's themes define the winter field";
}

TEST_F(GameControllerTest, TheLeaderboardsDressThePlayersRowInTheEquippedOutfitAndTeam) {
    RegisterTemplates();
    Build();
    root->PrefsManager()->SetString("OwnedAvatarOutfits", "11");
    root->PrefsManager()->SetString("Avatar_Costume", "Vampire_Red");
    root->DataManager()->SetSelectedTeam("KES");
    std::vector<Zorvex::Vimble::LeaderboardDataWrapper> boards;
    LeaderboardService::OnLeaderboardsPulled() += [&](const auto& board) { boards.push_back(board); };
    // The board arrives during this call: no frame is stepped before the count is checked.
    LeaderboardService::GetTopLeaderboards(ChallengeType::Drive);
    ASSERT_EQ(boards.size(), 1u);
    // The rank counts from one, so rank 1 reads index 0. A rank of 0 would turn into a huge index,
    // and at() would throw instead of reading outside the board.
    const auto& you = boards[0].leaderboard.at(static_cast<size_t>(boards[0].rank - 1));
    EXPECT_EQ(you.name, "YOU");
    EXPECT_EQ(you.outfit, 11);
    EXPECT_EQ(you.team, "KES");
}

TEST_F(GameControllerTest, StartStartsTheAnalyticsClientAndReportsTheLaunch) {
    RegisterTemplates();
    Build();
    EXPECT_EQ(eventClient->StartCount(), 0);
    Scene().Step();
    EXPECT_EQ(eventClient->StartCount(), 1);
    EXPECT_TRUE(eventClient->SendsErrorReports());
    EXPECT_EQ(attributionClient->Events(), (std::vector<std::string>{"App Launched"}));
    EXPECT_NE(Current<MenuMode>(), nullptr) << "the boot mode hands over within the first frame";
}

struct RateMeCase {
    const char* name;
    // Empty means the key is absent before the build, which is different from a stored 0.
    std::optional<int> stored;
    int expected;
};

void PrintTo(const RateMeCase& c, std::ostream* os) { *os << c.name; }

class ShowRateMeTest : public ShellFixture, public ::testing::WithParamInterface<RateMeCase> {};

TEST_P(ShowRateMeTest, WritesShowRateMeOnlyWhenMissing) {
    // A stored answer goes in before Build, because the result is read straight after it with no
    // frame in between. The default of -1 tells a missing key from a stored 0: no key gives 1, a
    // stored 0 stays 0 and a stored 1 stays 1.
    if (GetParam().stored) Prefs().SetInt("ShowRateMe", *GetParam().stored);
    RegisterTemplates();
    Build();
    EXPECT_EQ(Prefs().GetInt("ShowRateMe", -1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, ShowRateMeTest,
                         ::testing::Values(RateMeCase{"FirstRun", std::nullopt, 1}, RateMeCase{"Declined", 0, 0},
                                           RateMeCase{"StillAsking", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, TheGameClockIsAValidTestTimeElseTheDeviceClock) {
    RegisterTemplates();
    Build();
    const auto device = *DateText::ParseDateTime("2019-03-04T10:20:30");
    root->SetDeviceClock([device] { return device; });
    EXPECT_EQ(root->CurrentTime(), device);

    // This form has a space and no seconds, yet it gives the same instant as 2019-01-08T08:00:00.
    root->testTime = "2019-01-08 08:00";
    EXPECT_EQ(root->CurrentTime(), *DateText::ParseDateTime("2019-01-08T08:00:00"));
    EXPECT_EQ(root->CurrentTime(), root->CurrentTime()) << "a test time does not advance";

    root->testTime = "next tuesday";
    EXPECT_EQ(root->CurrentTime(), device);
}

TEST_F(GameControllerTest, TheLiveCurtainIsHandedOutAgainAndClearingTheViewsLeavesIt) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    Build();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    // The settled menu has no curtain left, so this call makes a new one. The second call returns
    // the same pointer, and the stack still holds a single view.
    LoadingCurtain* first = root->GetTransitionOverlay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(root->GetTransitionOverlay(), first);
    EXPECT_EQ(Stack("LoadingOverlay")->Count(), 1);

    root->ClearAllViews();
    for (const char* cleared : {"Background", "Screens", "Overlays", "Modals"}) EXPECT_EQ(Stack(cleared)->Count(), 0) << cleared;
    EXPECT_EQ(Stack("LoadingOverlay")->Count(), 1);
    EXPECT_EQ(root->GetTransitionOverlay(), first);
}

TEST_F(GameControllerTest, TheSettingsOverlayOpensOnlyInTheMenu) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    Build();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    ASSERT_NE(root->GetSettingsOverlay(), nullptr);
    EXPECT_EQ(TopPath("Overlays"), "UI/Overlays/SettingsOverlay");

    // The game cannot load without a controller for its type, so an idle one is registered first.
    // It ignores the goal, which is empty in this test.
    root->ChallengeControllers().Register(ChallengeType::Kicking, [](std::shared_ptr<ChallengeGoalData>) {
        struct Idle final : IChallengeController {
            void SpawnSceneObjects() override {}
            void Dispose() override {}
        };
        return std::make_unique<Idle>();
    });
    // The list holds std::any values, so the empty goal is written as a typed shared pointer; a
    // bare nullptr would be stored as another type.
    root->ModeManager()->ChangeMode<GameMode>({std::shared_ptr<ChallengeGoalData>(), ChallengeType::Kicking});
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    // Taken once the game has settled, so an unchanged count shows that the refused request pushed
    // nothing.
    const int overlays = Stack("Overlays")->Count();
    EXPECT_EQ(root->GetSettingsOverlay(), nullptr);
    EXPECT_EQ(Stack("Overlays")->Count(), overlays);
}

TEST_F(GameControllerTest, LosingFocusOrPausingWritesThePreferencesAtOnce) {
    RegisterTemplates();
    Build();
    // Build may have saved already, so later counts are compared with this one: losing focus gives
    // saves + 1 and the pause after it saves + 2. The two events are not merged into one write.
    const int saves = Prefs().SaveCount();
    Scene().BroadcastApplicationFocus(true);
    Scene().BroadcastApplicationPause(false);
    EXPECT_EQ(Prefs().SaveCount(), saves) << "regaining focus or resuming writes nothing";
    Scene().BroadcastApplicationFocus(false);
    EXPECT_EQ(Prefs().SaveCount(), saves + 1);
    Scene().BroadcastApplicationPause(true);
    EXPECT_EQ(Prefs().SaveCount(), saves + 2);
}

TEST_F(GameControllerTest, TheFieldSelectionIsStoredWhateverTheTheme) {
    RegisterTemplates();
    Build();
    root->SetFieldSelection("WinterWonderland", ThemeType::Normal);
    EXPECT_EQ(root->DataManager()->GetSelectedField(), "WinterWonderland");
}

TEST_F(GameControllerTest, TheConnectionCheckAnswersAFrameLater) {
    RegisterTemplates();
    Build();
    std::string asked;
    std::vector<std::string> answers;
    // Neither callback may run inside the call, so a caller can finish its own work before the
    // answer comes. Without a probe the answer is offline.
    root->CheckInternetConnection([&] { answers.push_back("online"); }, [&] { answers.push_back("offline"); });
    EXPECT_TRUE(answers.empty());
    Scene().Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"offline"})) << "no probe: no connection";

    root->SetConnectionProbe([&](const std::string& address) {
        asked = address;
        return true;
    });
    // The offline callback may be null when the answer is online. The earlier answer is still in
    // the list, so the last element is the one to check.
    root->CheckInternetConnection([&] { answers.push_back("online"); }, nullptr);
    Scene().Step(2);
    EXPECT_EQ(answers.back(), "online");
    EXPECT_EQ(asked, GameController::ConnectionCheckAddress);
}

TEST_F(GameControllerTest, AMissingCanvasStopsTheBootWithAClearMessage) {
    RegisterTemplates(false, true);
    Build();
    // The shell's own canvas would stand in: take the path away before the boot runs.
    Engine::Resources::UnregisterTemplate(AssetPaths::UI::UICanvas);
    Scene().Step(10);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "CANVAS ASSET IS NULL: UI/UICanvas"));
    ASSERT_TRUE(root->FatalError());
    EXPECT_NE(root->FatalError()->find("UI/UICanvas"), std::string::npos);
    EXPECT_EQ(root->ViewManager(), nullptr);
    // The journal ends at the boot mode: it does not report ready, and the menu is not entered.
    EXPECT_EQ(modes, (Journal{"changed BootMode"}));
}

TEST_F(GameControllerTest, AMissingCurtainStopsTheMenuWithAClearMessage) {
    RegisterTemplates(true, false);
    Build();
    // The shell's own curtain would stand in: take the path away before the menu asks for it.
    Engine::Resources::UnregisterTemplate(AssetPaths::UI::TransitionOverlay);
    // The boot still works, because the canvas is there; the failure comes only when the menu
    // loads and asks for its curtain.
    Scene().Step(30);
    ASSERT_TRUE(root->FatalError());
    EXPECT_NE(root->FatalError()->find("UI/Overlays/TransitionOverlay"), std::string::npos);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "[MenuMode]LoadAssets- No loading curtain"));
    ASSERT_NE(Current<MenuMode>(), nullptr);
    EXPECT_FALSE(Current<MenuMode>()->IsReady());
}

} // namespace

namespace {

// Gives the root's lookup something to find. The lookup goes by the interface, so the calls
// themselves can do nothing.
class ProbeShower final : public ICoinShower {
public:
    void MakeItRain(int32_t, const glm::vec3&) override {}
    void MakeItRain(int32_t, const glm::vec3&, const glm::vec3&) override {}
    bool IsAnimatingCoinShower() const override { return false; }
    void ShowCurrencyControl(bool) override {}
};

} // namespace

TEST_F(GameControllerTest, TheCoinShowerIsFoundOnceUnderTheUIRootAndDrawnInFront) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    Build();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    // A failed search is not remembered: the same call finds the shower added below.
    EXPECT_EQ(root->CoinShower(), nullptr) << "the test canvas has no shower";

    Engine::Transform& canvas = Zorvex::Tandrel::UIRoot::Instance()->GetTransform();
    Engine::SceneObject& holder = Scene().CreateObject("Showers", &canvas);
    // Starting as the first sibling makes the move visible. The lookup puts the holder last, in
    // front of the other children, so with five children its index goes from 0 to 4.
    holder.GetTransform().SetAsFirstSibling();
    auto* shower = holder.AddComponent<ProbeShower>();
    ASSERT_EQ(root->CoinShower(), shower);
    EXPECT_EQ(holder.GetTransform().GetSiblingIndex(), static_cast<int>(canvas.Children().size()) - 1);

    // Kept while it lives, even when another one comes first.
    Engine::SceneObject& other = Scene().CreateObject("OtherShower", &canvas);
    other.GetTransform().SetAsFirstSibling();
    auto* second = other.AddComponent<ProbeShower>();
    EXPECT_EQ(root->CoinShower(), shower);

    // Once the shower in use is gone, the next call searches again and finds the other one.
    Scene().Destroy(holder);
    Scene().Step();
    EXPECT_EQ(root->CoinShower(), second);
}
