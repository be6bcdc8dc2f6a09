#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "framework/PrefsManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/services/LeaderboardService.h"
#include "game/shell/ICoinShower.h"
#include "game/ui/coins/Coin.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/coins/LootBoxOverlay.h"
#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ShellTesting;

namespace {

// A game that plays nothing: the test ends it as a game's HUD does, through the game-over modal.
class WalkGame final : public IChallengeController {
public:
    // Adds itself to the fixture's list, which is how the test reaches a game that the shell
    // created and owns. The list holds plain pointers and nothing takes them out again, so use an
    // entry only while its game is running.
    WalkGame(std::shared_ptr<ChallengeGoalData> goal, std::vector<WalkGame*>& games) : goal(std::move(goal)) {
        games.push_back(this);
    }
    ~WalkGame() override { gone = true; }
    void SpawnSceneObjects() override {}
    void Dispose() override {}

    // Keeps a better score as the best, as a game's end does, and opens the game-over modal.
    Zorvex::Project::UI::GameOverScreen* Finish(int32_t score) const {
        // Read before the write below, so that the modal is given the best from before this game.
        // Read afterwards, it could equal the score just stored, and a new best would no longer
        // stand out.
        const int32_t best = LeaderboardService::PlayerScore(goal->assignedChallengeType);
        // Nothing is stored for a type without a preference key, nor for a score that merely
        // equals the best.
        if (const auto key = LeaderboardService::ScorePreferenceKey(goal->assignedChallengeType); key && score > best)
            GameController::Instance()->PrefsManager()->SetInt(*key, score);
        return Zorvex::Project::UI::GameOverScreen::ShowGameOverButtons(*goal, score, best);
    }

    std::shared_ptr<ChallengeGoalData> goal;
    bool gone = false;
};

// The whole game on its real templates, booted with the first run done, played by taps.
class WalkTest : public ShellFixture {
protected:
    // Takes the scene down while the members of this class still exist. The registered factories
    // capture `this` and fill `games`, and left to the base class the teardown would run after
    // those members were destroyed.
    ~WalkTest() override { testScene.reset(); }

    void SetUp() override {
        // The flags and the tutorial preference are written before Build, so the boot already
        // finds them in place.
        SetFirstRunFlags(true, true);
        Prefs().SetInt(UserDefines::Keys::FTUXGameTutorialComplete, 1);  // play now leads to the arcade
        Build();
        // Covers all values of the enum, so the arcade tile and the weekly challenge both lead to
        // a WalkGame without either being named here.
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>())
            root->ChallengeControllers().Register(type, [this](std::shared_ptr<ChallengeGoalData> goal) {
                return std::make_unique<WalkGame>(std::move(goal), games);
            });
    }

    // The first object named `name` at or below `t`, depth first.
    static Engine::Transform* Named(Engine::Transform& t, std::string_view name) {
        if (t.GetSceneObject().Name() == name) return &t;
        // A child's whole subtree is searched before the next sibling. With the same name on a
        // grandchild under child 0 and on child 1 itself, the grandchild is returned.
        for (int i = 0; i < t.ChildCount(); ++i)
            if (Engine::Transform* found = Named(*t.GetChild(i), name)) return found;
        return nullptr;
    }
    // An element of the top view of `stack` (a path from the view, or a name anywhere in it), once
    // that view takes input.
    Engine::SceneObject* InTop(std::string_view stack, const std::string& path) const {
        // An empty stack and a view that does not take input yet both give null, which lets
        // callers use this as a wait condition as well as a lookup.
        Zorvex::Tandrel::View* top = Stack(stack)->TopView();
        if (!top || !top->InputEnabled()) return nullptr;
        Engine::Transform* found = top->GetTransform().Find(path);
        // The search by name is for bare names. A path such as "Panel/Close" that does not resolve
        // gives null, not some other element called Close elsewhere in the view.
        if (!found && path.find('/') == std::string::npos) found = Named(top->GetTransform(), path);
        return found ? &found->GetSceneObject() : nullptr;
    }
    bool TapIn(std::string_view stack, const std::string& path) {
        // Hands over a lookup, not an object, because the view may still be on its way in when the
        // tap is requested. `path` is copied into the lambda, but `stack` stays a view of the
        // caller's characters, which must outlive the call.
        return ui.Tap([this, stack, path] { return InTop(stack, path); }, path);
    }
    // The menu in a settled state showing `screen`.
    bool Showing(std::string_view screen, const std::string& what) {
        // The path is compared once, after the mode has settled. Settling on a different screen
        // therefore fails without further waiting.
        return RunUntilSettled<MenuMode>(what, 600) && TopPath(UIConstants::Screens) == screen;
    }

    int32_t Balance() const { return root->DataManager()->GetCurrencyAmount(); }
    // Every coin in flight has landed, the menus' shared shower's and the weekly rows' own.
    bool RainsLanded(int maxFrames = 600) {
        // True at once if no coin has appeared yet, so wait for a rain to start before calling
        // this.
        return testScene->RunUntil([this] { return Scene().FindObjectOfType<Zorvex::Project::UI::Coin>() == nullptr; },
                                   maxFrames, "the coins");
    }
    std::string CounterText() {
        // A missing counter, child or text component ends in an empty string, so the comparison
        // fails with a readable message and no null is dereferenced.
        const auto* counter = Scene().FindObjectOfType<Zorvex::Project::UI::CurrencyControl>();
        const Engine::Transform* amount = counter ? counter->GetTransform().Find("Amount") : nullptr;
        const auto* text = amount ? amount->GetSceneObject().GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    // Built from `*testScene`, so the base fixture must have created the scene by the time this
    // member is initialised.
    TestSupport::UiDriver ui{*testScene};
    std::vector<WalkGame*> games;
};

TEST_F(WalkTest, APlayerGoesThroughTheMenusTheGamesAndTheShop) {
    // Boot to the home screen.
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "the home screen"));
    EXPECT_EQ(TopPath(UIConstants::Background), AssetPaths::UI::BackgroundView);
    for (const std::string_view stack : {UIConstants::Background, UIConstants::Screens, UIConstants::Overlays,
                                         UIConstants::Modals, UIConstants::LoadingOverlay})
        EXPECT_NE(Stack(stack), nullptr) << stack;
    testScene->Step(2);
    EXPECT_EQ(CounterText(), "150");
    EXPECT_EQ(Balance(), 150);

    // Play now, to the arcade, and a game from one of its tiles.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "PlayNowTile"));
    ASSERT_TRUE(Showing(AssetPaths::UI::ArcadeScreen, "the arcade"));
    // The full path picks the field-goal tile. A bare "PlayButton" would match the first one found
    // depth first, whichever tile it belonged to.
    ASSERT_TRUE(ui.Tap([this] { return InTop(UIConstants::Screens, "GameList/Viewport/Content/Tile_FieldGoal/PlayButton"); },
                       "the field-goal tile"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the kicking game", 600));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->goal->assignedChallengeType, ChallengeType::Kicking);

    // The game ends: its modal shows the score and a first best, then the player leaves.
    auto* over = games[0]->Finish(25);
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(testScene->RunUntil([this] { return InTop(UIConstants::Modals, "Panel/ExitButton") != nullptr; }, 300,
                                    "the game-over modal"));
    const auto text = [this](const std::string& path) {
        const Engine::SceneObject* o = InTop(UIConstants::Modals, path);
        const auto* t = o ? o->GetComponent<Engine::Text>() : nullptr;
        return t ? t->GetText() : std::string();
    };
    EXPECT_EQ(text("Panel/IntroMoment/IntroMomentText"), Zorvex::Project::UI::GameOverScreen::HIGH_SCORE_TEXT);
    ASSERT_TRUE(TapIn(UIConstants::Modals, "Panel/ExitButton"));
    ASSERT_TRUE(Showing(AssetPaths::UI::ArcadeScreen, "the arcade after the game"));
    // The default of 0 differs from the expected -1, so a deleted key would fail here; the key has
    // to be reset, not removed.
    EXPECT_EQ(Prefs().GetInt("LAST_ARCADE", 0), -1) << "the return is handled once";

    // One second later the tile's 40 coins rain onto the counter.
    ASSERT_TRUE(testScene->RunUntil([this] { return root->CoinShower()->IsAnimatingCoinShower(); }, 120, "the rain"));
    ASSERT_TRUE(RainsLanded());
    EXPECT_EQ(Balance(), 190);
    // The balance is already final here; the extra frames let the displayed number catch up with
    // it.
    testScene->Step(60);
    EXPECT_EQ(CounterText(), "190");

    // Back home, then the weekly challenge, its game and the places it paid.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "BackButton"));
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "home again"));
    ASSERT_TRUE(TapIn(UIConstants::Screens, "WeeklyTile"));
    ASSERT_TRUE(Showing(AssetPaths::UI::WeeklyChallengeScreen, "the weekly screen"));
    WeeklyChallengeManager* weekly = root->WeeklyChallengeManager();
    ASSERT_NE(weekly, nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Screens, "Play"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the weekly game", 600));
    ASSERT_EQ(games.size(), 2u);
    // Index 4 is the fifth score on the board. Matching it is meant to earn places, and it is set
    // before the mode change so that it is there when the post-weekly screen opens.
    const int32_t fifthPlace = weekly->ActiveWeeklyChallenge()->Scores.at(4);
    weekly->TemporaryScore = fifthPlace;  // what a weekly game's end hands over
    root->ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::PostWeeklyChallenges)});
    ASSERT_TRUE(Showing(AssetPaths::UI::PostWeeklyChallengeScreen, "the post-weekly screen"));
    auto* post = dynamic_cast<Zorvex::Project::UI::PostWeeklyChallengeScreen*>(Stack(UIConstants::Screens)->TopView());
    ASSERT_NE(post, nullptr);
    // Both counts can be 0 before the payout begins, and 0 == 0 would end the wait too early;
    // hence the test for a positive amount.
    ASSERT_TRUE(testScene->RunUntil([&] { return post->Earned() > 0 && post->Credited() == post->Earned(); }, 900, "the places"));
    ASSERT_TRUE(RainsLanded());
    EXPECT_EQ(Balance(), 190 + post->Earned());
    const int32_t afterWeekly = Balance();
    ASSERT_TRUE(TapIn(UIConstants::Screens, "Back"));
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "home after the weekly game"));

    // The daily check-in, claimed by a drag along its bar.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "CheckinButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return InTop(UIConstants::Modals, "Panel/SwipeRoller") != nullptr; }, 300,
                                    "the check-in"));
    Engine::SceneObject* handle = nullptr;
    // The handle is looked up again on each pass, directly under the bar and then under its cover,
    // and accepted when it can be tapped. The last one found stays in `handle` for the drag below.
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            Engine::SceneObject* bar = InTop(UIConstants::Modals, "Panel/SwipeRoller");
            Engine::Transform* found = bar ? bar->GetTransform().Find("SwipeHandle") : nullptr;
            if (!found) found = bar ? bar->GetTransform().Find("SwipeCover/SwipeHandle") : nullptr;
            handle = found ? &found->GetSceneObject() : nullptr;
            return handle && ui.Tappable(*handle);
        },
        120, "the check-in handle"));
    Engine::Transform* edge = Stack(UIConstants::Modals)->TopView()->GetTransform().Find("Panel/SwipeRoller/DragRightEdge");
    ASSERT_NE(edge, nullptr);
    ui.Drag(TestSupport::UiDriver::Centre(*handle), TestSupport::UiDriver::Centre(edge->GetSceneObject()), 20);
    // The balance must have risen and the shower must have stopped. The second condition alone
    // holds before the rain starts, and the first alone could hold while coins are still falling.
    ASSERT_TRUE(testScene->RunUntil([&] { return Balance() > afterWeekly && !root->CoinShower()->IsAnimatingCoinShower(); },
                                    600, "the check-in reward"));
    ASSERT_TRUE(TapIn(UIConstants::Modals, "Panel/CloseButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Modals)->TopView() == nullptr; }, 120,
                                    "the check-in closed"));

    // Settings: music off and on again.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "SettingsButton"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/MusicToggle"));
    // The default of -1 tells a preference that was never written from the stored 1 (muted) and 0
    // (audible).
    EXPECT_EQ(Prefs().GetInt("Music.muted", -1), 1);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/MusicToggle"));
    EXPECT_EQ(Prefs().GetInt("Music.muted", -1), 0);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/Close"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 120,
                                    "the settings closed"));
    // ... and from the settings to the team selection, which the home screen's timed event names.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "SettingsButton"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/TeamSelect"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the team selection", 600));
    // The session may record Screen_MainMenu several times, as the player leaves home by different
    // ways. One call with this navigation value is enough, so a match is kept through the later
    // calls.
    bool named = false;
    for (const auto& call : eventClient->Calls())
        if (call.name == "Screen_MainMenu")
            for (const auto& [key, value] : call.parameters)
                named = named || (key == "navigation" && value == "team_select");
    EXPECT_TRUE(named);
    root->ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::Default)});
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "home after the team selection"));

    // The loot box as the room's shop opens it: bought with enough coins, refused with too few.
    const auto openLootBox = [this] {
        return Stack(UIConstants::Overlays)
            ->Push<Zorvex::Project::UI::LootBoxOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::LootBoxOverlay));
    };
    // The purchase costs 100: 250 becomes 150. The second round starts from 50, below that price,
    // and must leave the balance alone.
    root->DataManager()->SetCurrencyAmount(250);
    ASSERT_NE(openLootBox(), nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "PurchasePrice"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 600,
                                    "the loot box done"));
    EXPECT_EQ(Balance(), 150);
    EXPECT_NE(Prefs().GetString("OwnedAvatarOutfits", ""), "");
    root->DataManager()->SetCurrencyAmount(50);
    ASSERT_NE(openLootBox(), nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "PurchasePrice"));
    // A refusal gives no event to wait for, so a fixed 60 frames pass to let a late deduction show
    // up.
    testScene->Step(60);
    EXPECT_EQ(Balance(), 50) << "too few coins buy nothing";
}

} // namespace

TEST_F(WalkTest, TheBackKeyLeavesTheArcadeAndClosesTheSettings) {
    // Holds the button for one frame and releases it for the next, so that two calls make two
    // separate presses and not one long one.
    const auto pressBack = [this] {
        Scene().Service<Engine::InputSystem>().Get().SetButton("Cancel", true);
        testScene->Step();
        Scene().Service<Engine::InputSystem>().Get().SetButton("Cancel", false);
        testScene->Step();
    };
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "the home screen"));
    ASSERT_TRUE(TapIn(UIConstants::Screens, "PlayNowTile"));
    ASSERT_TRUE(Showing(AssetPaths::UI::ArcadeScreen, "the arcade"));
    testScene->Step(90);  // the back button arms a second after it shows
    pressBack();
    ASSERT_TRUE(Showing(AssetPaths::UI::MainMenuScreen, "home after the back key"));

    ASSERT_TRUE(TapIn(UIConstants::Screens, "SettingsButton"));
    // InTop yields the close button once the overlay takes input, so the key is not pressed while
    // the settings are still opening.
    ASSERT_TRUE(testScene->RunUntil([this] { return InTop(UIConstants::Overlays, "Panel/Close") != nullptr; }, 120,
                                    "the settings"));
    testScene->Step(30);
    pressBack();
    ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 120,
                                    "the settings closed by the back key"));
    // One press closes the overlay and goes no further: the home screen beneath it is still on top
    // of its own stack.
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
}
