#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "framework/PrefsManager.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"
#include "game/ui/flow/GameOverScreen.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace GameTesting {

using namespace Zorvex::Project;

// The whole game on its real templates, for playing the football games to their end. Most tests
// are about a game's play and scoring, so they boot past the first run and the first-time
// how-to-play pictures to the home screen; a test of what a new player meets boots a fresh profile
// instead (BootFresh) and plays the first run's screens.
class GameFixture : public ShellTesting::ShellFixture {
protected:
    ~GameFixture() override { testScene.reset(); }

    void SetUp() override { Boot(); }

    void Boot() {
        SetFirstRunFlags(true, true);
        Prefs().SetInt(UserDefines::Keys::FTUXGameTutorialComplete, 1);
        // The how-to-play pictures were seen once: the intro does not wait for them.
        Prefs().SetInt("Running", 1);
        Prefs().SetInt("Throwing", 1);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen", 600));
    }

    // A new player's game: nothing stored, the first run's team selection on the screen.
    void BootFresh() {
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the first run", 600));
    }

    // The first run as a child plays it: a team, select, the boy, a skin and a hair swatch,
    // continue, into the home screen.
    bool PlayFirstRun() {
        for (const char* name : {"TeamTileAMB", "SelectButton", "Boy", "SkinTone5", "HairTone2", "Continue"})
            if (!TapOnScreen(name)) return false;
        return testScene->RunUntil([this] { return InTopScreen("PlayNowTile") != nullptr; }, 600, "the home screen");
    }

    // A new player's way into a game: the first run, then the game's tile in the arcade; the first
    // game of the kind shows its how-to-play pictures on the stadium screen, and the player taps
    // their SKIP.
    bool StartFirstGame(const std::string& tile) {
        if (!PlayFirstRun() || !PlayFromArcade(tile)) return false;
        const auto* screen = testScene->GetScene().FindObjectOfType<FieldJumbotron>();
        if (!screen || !screen->IsTutorialVisible()) {
            ADD_FAILURE() << "the first game shows no how-to-play pictures";
            return false;
        }
        return ui.Tap("SkipButton");
    }

    // Taps a button of the game-over modal ("Panel/ExitButton") once the modal takes input.
    bool TapInGameOver(const std::string& path) {
        return ui.Tap(
            [this, path]() -> Engine::SceneObject* {
                UI::GameOverScreen* modal = GameOver();
                Engine::Transform* button = modal && modal->InputEnabled() ? modal->GetTransform().Find(path) : nullptr;
                return button ? &button->GetSceneObject() : nullptr;
            },
            path);
    }

    // Taps an element once it has slid onto the screen and a tap would reach it.
    bool TapOnScreen(const std::string& name) {
        return ui.Tap(
            [this, name]() -> Engine::SceneObject* {
                Engine::SceneObject* element = ui.Find(name);
                if (!element) return nullptr;
                const glm::vec2 at = TestSupport::UiDriver::Centre(*element);
                const glm::vec2 screen = testScene->GetScene().Service<Engine::UISystem>().ScreenSize();
                return at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y ? element : nullptr;
            },
            name);
    }

    // A fresh game on a new scene of that seed, booted as SetUp does (the UI driver stays with the
    // first scene: do not tap after this).
    void Reboot(uint64_t seed) {
        testScene.reset();
        root = nullptr;
        modes.clear();
        journal.clear();
        testScene = std::make_unique<TestSupport::TestScene>(seed);
        auto events = std::make_unique<RecordingEventAnalyticsClient>();
        auto pages = std::make_unique<RecordingPageStateAnalyticsClient>();
        auto attribution = std::make_unique<RecordingInstallAttributionClient>();
        eventClient = events.get();
        pageClient = pages.get();
        attributionClient = attribution.get();
        Scene().SetService<AnalyticsServices>(
            std::make_unique<AnalyticsServices>(std::move(events), std::move(pages), std::move(attribution)));
        Boot();
    }

    // A goal record of the type, as the tests shape it.
    static std::shared_ptr<ChallengeGoalData> Goal(ChallengeType type, GoalType goalType, int attempts, int goalAmount) {
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = type;
        goal->goalType = goalType;
        goal->attemptAmount = attempts;
        goal->goalAmount = goalAmount;
        goal->bonusGoalAmount = goalAmount * 2;
        goal->rewardAmount = 10;
        goal->bonusRewardAmount = 5;
        return goal;
    }

    // Into the game of the goal's type, as the arcade does, until its curtain has gone.
    bool Play(const std::shared_ptr<ChallengeGoalData>& goal) {
        root->ModeManager()->ChangeMode<GameMode>({goal, goal->assignedChallengeType});
        return RunUntilSettled<GameMode>("the game", 1200);
    }

    // The first object named `name` at or below `t`, depth first.
    static Engine::Transform* Named(Engine::Transform& t, std::string_view name) {
        if (t.GetSceneObject().Name() == name) return &t;
        for (int i = 0; i < t.ChildCount(); ++i)
            if (Engine::Transform* found = Named(*t.GetChild(i), name)) return found;
        return nullptr;
    }
    Engine::SceneObject* InTopScreen(const std::string& name) const {
        Zorvex::Tandrel::View* top = Stack(UIConstants::Screens)->TopView();
        if (!top || !top->InputEnabled()) return nullptr;
        Engine::Transform* found = top->GetTransform().Find(name);
        if (!found) found = Named(top->GetTransform(), name);
        return found ? &found->GetSceneObject() : nullptr;
    }

    // From the home screen through play now to the arcade, and the play button of the game's tile,
    // scrolling the list until the tile is in view.
    bool PlayFromArcade(const std::string& tile) {
        if (!ui.Tap([this] { return InTopScreen("PlayNowTile"); }, "the play-now tile")) return false;
        // A new player's first play now goes by the skill tutorial; he skips it, back to the arcade.
        const auto leftHome = [this] {
            const MenuMode* menu = Current<MenuMode>();
            const bool arcade = menu && menu->IsReady() && TopPath(UIConstants::Screens) == AssetPaths::UI::ArcadeScreen;
            return arcade || Current<GameMode>() != nullptr;
        };
        if (!testScene->RunUntil(leftHome, 600, "the arcade or the tutorial")) return false;
        if (Current<GameMode>() && !ui.Tap("SkipButton")) return false;
        if (!RunUntilScreen(AssetPaths::UI::ArcadeScreen, "the arcade")) return false;
        const std::string button = "GameList/Viewport/Content/" + tile + "/PlayButton";
        for (int scroll = 0; scroll < 6; ++scroll) {
            Engine::SceneObject* play = nullptr;
            // The arcade takes input once it has opened.
            if (!testScene->RunUntil([&] { return (play = InTopScreen(button)) != nullptr; }, 240, button)) return false;
            if (ui.Tappable(*play)) {
                if (!ui.Tap([this, button] { return InTopScreen(button); }, button)) return false;
                return RunUntilSettled<GameMode>("the game", 1200);
            }
            Engine::SceneObject* viewport = InTopScreen("GameList/Viewport");
            if (!viewport) return false;
            // Toward the tile: the list may stand scrolled past it either way.
            const glm::vec2 from = TestSupport::UiDriver::Centre(*viewport);
            const bool tileToTheLeft = TestSupport::UiDriver::Centre(*play).x < from.x;
            ui.Drag(from, from + glm::vec2(tileToTheLeft ? 500.0f : -500.0f, 0.0f), 20);
            testScene->Step(60);
        }
        return false;
    }

    // Steps until the menu has settled on the screen of that template.
    bool RunUntilScreen(std::string_view path, const std::string& what) {
        return testScene->RunUntil(
            [this, path] {
                const MenuMode* menu = Current<MenuMode>();
                return menu && menu->IsReady() && !menu->Curtain() && !LoadingOverlayTop() &&
                       TopPath(UIConstants::Screens) == path;
            },
            600, what);
    }

    template <class TController>
    TController* Controller() const {
        const GameMode* mode = Current<GameMode>();
        return mode ? dynamic_cast<TController*>(mode->Controller()) : nullptr;
    }

    UI::GameOverScreen* GameOver() const {
        Zorvex::Tandrel::IViewStack* modals = Stack(UIConstants::Modals);
        return modals ? dynamic_cast<UI::GameOverScreen*>(modals->TopView()) : nullptr;
    }

    // The parameters of the last plain analytics event of that name, if any.
    std::optional<AnalyticsParameters> LastEvent(const std::string& name) const {
        std::optional<AnalyticsParameters> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.kind == RecordingEventAnalyticsClient::Kind::Event) {
                found.reset();
                found.emplace(call.parameters);
            }
        return found;
    }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : eventClient->Calls()) count += call.name == name ? 1 : 0;
        return count;
    }

    int Best(std::string_view key) { return root->PrefsManager()->GetInt(key, -1); }

    void SetAxes(float horizontal, float vertical) {
        testScene->Input().SetAxis("Horizontal", horizontal);
        testScene->Input().SetAxis("Vertical", vertical);
    }

    TestSupport::UiDriver ui{*testScene};
};

} // namespace GameTesting
