#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/logic/GameState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/GameStartup.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <memory>
#include <string>

namespace WindowTesting {

// A weekly game in the real game's window on a day of its week, for looking at: one attempt from
// the home screen, its pictures seen already (the window tests are about the field), its captures
// named after the game and the window's size.
template <class TController>
class WeeklyGameWindowTest : public GameWindowTest {
protected:
    TController* Game() const {
        using namespace Zorvex::Project;
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<TController*>(mode->Controller()) : nullptr;
    }
    auto* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool InState(Zorvex::Project::GameState state) const { return Logic() && Logic()->state() == state; }

    // Into the game of `type` on `day`, until its first play waits for the snap.
    bool Enter(std::string game, const char* day, Zorvex::Project::ChallengeType type) {
        using namespace Zorvex::Project;
        _game = std::move(game);
        if (!RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; })) return false;
        GameController::Instance()->testTime = day;
        scene->FindService<Engine::PrefsStore>()->SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = type;
        goal->goalType = GoalType::Attempts;
        goal->attemptAmount = 1;
        goal->goalAmount = 1000;
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, type});
        return RunUntil([this] { return InState(GameState::Ready); }, 1800);
    }

    std::shared_ptr<Engine::Texture2D> Capture(const std::string& moment) {
        auto frame = scene->Service<Engine::ScreenCapture>().CaptureNow();
        KeepForLooking(*frame, _game + "-" + moment + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
        return frame;
    }

    // On from the play's end to the post-weekly screen, its scores counted up, captured.
    bool ToThePostWeeklyScreen() {
        using namespace Zorvex::Project;
        const bool reached = RunUntil(
            [] {
                const GameController* root = GameController::Instance();
                const auto* menu = dynamic_cast<const MenuMode*>(root->ModeManager()->CurrentMode());
                if (!menu || !menu->IsReady() || menu->Curtain()) return false;
                const Zorvex::Tandrel::IViewStack* screens = (*root->ViewManager())[UIConstants::Screens];
                return screens && dynamic_cast<UI::PostWeeklyChallengeScreen*>(screens->TopView()) != nullptr;
            },
            60 * 60);
        if (!reached) return false;
        for (int i = 0; i < 240; ++i) scene->Step();
        Capture("postweekly");
        return true;
    }

private:
    std::string _game;
};

} // namespace WindowTesting
