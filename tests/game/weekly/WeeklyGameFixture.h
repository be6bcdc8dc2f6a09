#pragma once

#include "engine/core/Transform.h"
#include "game/core/field/Field.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Player.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/ui/flow/GamePauseOverlay.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "game/ui/weekly/WeeklyChallengesScreen.h"
#include "tests/game/games/GameFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace WeeklyGameTesting {

using namespace GameTesting;

// The days of the weekly rotation (weeks from Tuesday 25 December 2018) on which the tests play.
inline constexpr const char* GhostRushWeek = "2019-01-08 09:00";
inline constexpr const char* QuickPassingWeek = "2019-01-29 09:00";
inline constexpr const char* InvisibleDefenseWeek = "2019-02-05 09:00";
inline constexpr const char* ConveyorBeltsWeek = "2019-02-26 09:00";
inline constexpr const char* TheFieldIsGlueWeek = "2019-02-19 09:00";
inline constexpr const char* RunningbackBodyguardWeek = "2019-03-12 09:00";
inline constexpr const char* UprightsWeek = "2019-01-22 09:00";

// The whole game on its real templates with the game clock on a chosen day, for playing the weekly
// games from the weekly screen to the post-weekly screen. Each test boots as its story needs.
class WeeklyGameFixture : public GameFixture {
protected:
    void SetUp() override {}

    // A new player on `day`: nothing stored, then the first run to the home screen.
    void BootNewPlayerOn(const std::string& day) {
        Build();
        root->testTime = day;
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the first run", 600));
        ASSERT_TRUE(PlayFirstRun());
    }

    // A player past the first run on `day`, at the home screen. `seenWeeklyPictures` presets the
    // weekly how-to-play flag, for the tests about something after the pictures.
    void BootReturningPlayerOn(const std::string& day, bool seenWeeklyPictures) {
        SetFirstRunFlags(true, true);
        Prefs().SetInt(UserDefines::Keys::FTUXGameTutorialComplete, 1);
        Build();
        root->testTime = day;
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen", 600));
        if (seenWeeklyPictures) Prefs().SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
    }

    // Another day, seen from the home screen (which works out the week again).
    bool GoHomeOn(const std::string& day) {
        root->testTime = day;
        root->ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::Default)});
        return RunUntilSettled<MenuMode>("the home screen", 600) &&
               testScene->RunUntil([this] { return InTopScreen("WeeklyTile") != nullptr; }, 600, "the weekly tile");
    }

    WeeklyChallengeManager* Weekly() const { return root->WeeklyChallengeManager(); }

    // From the home screen through the weekly screen's play button into this week's game.
    bool PlayThisWeek() {
        if (!ui.Tap([this] { return InTopScreen("WeeklyTile"); }, "the weekly tile")) return false;
        if (!RunUntilScreen(AssetPaths::UI::WeeklyChallengeScreen, "the weekly screen")) return false;
        if (!ui.Tap([this] { return InTopScreen("Play"); }, "the weekly screen's play button")) return false;
        return RunUntilSettled<GameMode>("the weekly game", 1200);
    }

    // The post-weekly screen, once it is on top and settled; none before.
    UI::PostWeeklyChallengeScreen* PostWeekly() const {
        const MenuMode* menu = Current<MenuMode>();
        if (!menu || !menu->IsReady() || menu->Curtain() || LoadingOverlayTop()) return nullptr;
        Zorvex::Tandrel::View* top = Stack(UIConstants::Screens)->TopView();
        return top ? dynamic_cast<UI::PostWeeklyChallengeScreen*>(top) : nullptr;
    }

    FieldJumbotron* Jumbotron() const { return testScene->GetScene().FindObjectOfType<FieldJumbotron>(); }
    bool PicturesShowing() const {
        const FieldJumbotron* screen = Jumbotron();
        return screen && screen->IsTutorialVisible();
    }
    // The stadium screen's overlay at the end of a game (GreatJob or TryAgain); none before.
    std::optional<JumbotronOverlayState> OutroOverlay() const {
        const FieldJumbotron* screen = Jumbotron();
        const JumbotronOverlay* overlay = screen ? screen->Overlay() : nullptr;
        if (!overlay) return std::nullopt;
        const JumbotronOverlayState state = overlay->CurrentState();
        if (state != JumbotronOverlayState::GreatJob && state != JumbotronOverlayState::TryAgain) return std::nullopt;
        return state;
    }

    BaseGameOverlayView* Hud() const { return testScene->GetScene().FindObjectOfType<BaseGameOverlayView>(); }

    // The pause menu's button (ResetButton, HelpButton, QuitButton), through the HUD's pause button.
    bool PauseAndTap(const std::string& button) {
        if (!ui.Tap(
                [this]() -> Engine::SceneObject* {
                    BaseGameOverlayView* hud = Hud();
                    Engine::Button* pause = hud ? hud->PauseButton() : nullptr;
                    return pause && pause->IsInteractable() ? &pause->GetSceneObject() : nullptr;
                },
                "the pause button"))
            return false;
        return ui.Tap(
            [this, button]() -> Engine::SceneObject* {
                BaseGameOverlayView* hud = Hud();
                UI::GamePauseOverlay* menu = hud ? hud->PauseMenu() : nullptr;
                Engine::Transform* found = menu && menu->InputEnabled() ? Named(menu->GetTransform(), button) : nullptr;
                return found ? &found->GetSceneObject() : nullptr;
            },
            button);
    }

    // Moves the defence to the sidelines and keeps it there: nobody can reach the runner's lane.
    static void ClearTheLane(const RunFormationHandler& formation) {
        for (size_t i = 0; i < formation.defenders.size(); ++i) {
            Player* defender = formation.defenders[i].Get();
            if (!defender) continue;
            defender->SetUseExternalMovement(true);
            const float side = i % 2 == 0 ? -33.0f : 33.0f;
            defender->GetTransform().SetPosition({side, 0.0f, -30.0f + 12.0f * static_cast<float>(i)});
        }
    }

    // The defence moves by itself again (from the next play's set-up on).
    static void RestoreTheDefence(const RunFormationHandler& formation) {
        for (const Engine::Ref<Player>& ref : formation.defenders)
            if (Player* defender = ref.Get()) defender->SetUseExternalMovement(false);
    }

    // The analytics events of that name sent so far (plain events), in order.
    std::vector<AnalyticsParameters> Events(const std::string& name) const {
        std::vector<AnalyticsParameters> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.kind == RecordingEventAnalyticsClient::Kind::Event) found.push_back(call.parameters);
        return found;
    }
};

} // namespace WeeklyGameTesting
