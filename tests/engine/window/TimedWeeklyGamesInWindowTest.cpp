/*
 * Runs three weekly games in the window and keeps pictures from countdown to end. Two of them
 * share one routine that holds the axes in a square pattern and taps the button; the giant game
 * instead reads the logic and presses only when a kick would count. Each test boots to the menu,
 * enters with a loaded goal record, and waits for Ready before it uses the logic. Input set on the
 * scene is released again before the closing pictures.
 */
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/logic/GameState.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameStartup.h"
#include "game/weekly/giantknockdown/GiantKnockdownIndicator.h"
#include "game/weekly/giantknockdown/GiantKnockdownLogic.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"
#include "game/core/controller/ChallengeController.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The weekly games played against the clock, in the real game's window: pictures to look at of
// the countdown, the play and the end.
class TimedWeeklyGamesInWindow : public WindowTesting::GameWindowTest {
protected:
    bool BootToMenu() {
        // Steps before it looks, so at least one frame has run when this returns true.
        for (int frame = 0; frame < 900; ++frame) {
            scene->Step();
            if (GameStartup::Report(*scene).mode == "MenuMode") return true;
        }
        return false;
    }

    // Into the week's game as the weekly screen starts it. The how-to-play pictures count as seen:
    // these pictures are of the game itself.
    bool Enter(ChallengeType type, const char* goalRecord, const char* ownFlag) {
        // Both flags are set before the mode changes, so they are in place when the game starts.
        // `ownFlag` is the key of the single game, next to the one shared by the weekly games.
        PrefsStore& prefs = *scene->FindService<PrefsStore>();
        prefs.SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
        prefs.SetInt(ownFlag, 1);
        auto goal = ChallengeGoalData::Load(goalRecord);
        // A record that does not load stops here, before the goal is used and before the mode is
        // changed.
        if (!goal) return false;
        goal->assignedChallengeType = type;
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, type});
        return true;
    }

    ChallengeController* Controller() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<ChallengeController*>(mode->Controller()) : nullptr;
    }
    // Null until the game mode and its controller exist, so the waits for Ready test it before
    // asking for the state.
    ChallengeLogicBase* Logic() const {
        ChallengeController* controller = Controller();
        return controller ? controller->logicBase() : nullptr;
    }

    bool StepUntil(const std::function<bool()>& done, int frames) {
        // The condition is tested before each step and once more after the last, so a state
        // reached on the final frame still counts. With 0 frames it is tested once. A condition
        // that sets input, as the giant game's does, therefore acts on the step that follows it.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            scene->Step();
        }
        return done();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene->Step();
    }

    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
        return frame;
    }

    // A timed game from its countdown through four seconds of running a circle, pressing the power
    // button now and then. `typeName` names its goal record and its own how-to-play flag.
    void PicturesOfATimedGame(ChallengeType type, const std::string& typeName, const std::string& name) {
        // A failed assertion leaves only this function, not the test that called it, so callers
        // should have nothing after the call that relies on it.
        ASSERT_TRUE(BootToMenu());
        ASSERT_TRUE(Enter(type, ("WeeklyChallenges/Challenges/" + typeName).c_str(), typeName.c_str()));
        // Logic() is tested first because the controller may not be there yet on the early frames.
        ASSERT_TRUE(StepUntil([this] { return Logic() && Logic()->state() == GameState::Ready; }, 1800));
        Steps(60);
        EXPECT_TRUE(ShowsSomething(*Capture(name + "-countdown")));
        ASSERT_TRUE(StepUntil([this] { return Logic()->state() == GameState::InProgress; }, 300));
        PlayACircle(name);
    }

    void PlayACircle(const std::string& name) {
        for (int frame = 0; frame < 4 * 60; ++frame) {
            // One lap of 240 frames in four legs of 60: (1, 1), (1, -1), (-1, -1), (-1, 1). The
            // loop runs exactly one lap.
            Input::Of(*scene).SetAxis("Horizontal", frame % 240 < 120 ? 1.0f : -1.0f);
            Input::Of(*scene).SetAxis("Vertical", frame % 240 < 60 || frame % 240 >= 180 ? 1.0f : -1.0f);
            // Down for 3 frames in every 10, which gives 24 separate presses over the lap.
            Input::Of(*scene).SetButton("Fire1", frame % 10 < 3);
            scene->Step();
            if (frame == 2 * 60) Capture(name + "-play");
        }
        // The input would otherwise stay as the last frame left it, at (-1, 1), through whatever
        // is stepped next.
        Input::Of(*scene).SetAxis("Horizontal", 0.0f);
        Input::Of(*scene).SetAxis("Vertical", 0.0f);
        Input::Of(*scene).SetButton("Fire1", false);
        EXPECT_TRUE(ShowsSomething(*Capture(name + "-later")));
    }

    // Not blank: a picture of one colour shows nothing.
    static bool ShowsSomething(const Texture2D& frame) {
        // Every eighth pixel each way is compared with the one at (0, 0), 14400 samples at 1280 x
        // 720, and the first that differs by more than 40 settles it. Something smaller than 8
        // pixels can be stepped over.
        const Color32 first = frame.GetPixel32(0, 0);
        for (int y = 0; y < frame.Height(); y += 8)
            for (int x = 0; x < frame.Width(); x += 8)
                if (WindowTesting::Distance(frame.GetPixel32(x, y), first) > 40) return true;
        return false;
    }
};

// The type name serves twice, as the end of the goal record's path and as the preference key; the
// last name is only for the pictures.
TEST_P(TimedWeeklyGamesInWindow, FlamingFootballMayhemIsDrawnFromItsCountdownThroughItsPlay) {
    PicturesOfATimedGame(ChallengeType::FlamingFootballMayhem, "FlamingFootballMayhem", "flaming-football-mayhem");
}

TEST_P(TimedWeeklyGamesInWindow, FrozenTeammateFireballIsDrawnFromItsCountdownThroughItsPlay) {
    PicturesOfATimedGame(ChallengeType::FrozenTeammateFireball, "FrozenTeammateFireball", "frozen-teammate-fireball");
}

TEST_P(TimedWeeklyGamesInWindow, GiantKnockdownShowsItsGiantsWalkingFallingAndTheEnd) {
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(Enter(ChallengeType::GiantKnockdown, "WeeklyChallenges/Challenges/GiantKnockdown", "GiantKnockdown"));
    ASSERT_TRUE(StepUntil([this] { return Logic() && Logic()->state() == GameState::Ready; }, 1800));
    Steps(60);
    Capture("giant-knockdown-countdown");
    // The lanes, the arrow and the knockdown event belong to this game's own logic, so the base
    // pointer is narrowed once it is Ready.
    auto* logic = dynamic_cast<GiantKnockdownLogic*>(Logic());
    ASSERT_NE(logic, nullptr);
    // Looks at the last giant of each lane only, left lane first, and returns the first that is
    // walking. The cast on the null gives both returns the same type, which the lambda needs.
    const auto walking = [logic] {
        for (const auto lane : {GiantKnockdownFieldSection::LeftField, GiantKnockdownFieldSection::MiddleField,
                                GiantKnockdownFieldSection::RightField})
            if (!logic->Lane(lane).empty() && logic->Lane(lane).back()->IsWalking()) return logic->Lane(lane).back().Get();
        return static_cast<GiantKnockdownPlayerController*>(nullptr);
    };
    ASSERT_TRUE(StepUntil([&] { return walking() != nullptr; }, 10 * 60));
    Steps(60);
    Capture("giant-knockdown-walking");
    // Kick whenever the arrow is over the nearest giant's lane, till one falls.
    GiantKnockdownPlayerController* fallen = nullptr;
    // The handler holds a reference to the local and is not removed, so `fallen` must live as long
    // as giants can still fall; it keeps the latest one.
    logic->OnGiantKnockeddown += [&fallen](GiantKnockdownPlayerController* giant) { fallen = giant; };
    ASSERT_TRUE(StepUntil(
        [&] {
            const GiantKnockdownPlayerController* next = walking();
            // Set on every frame, not only when true, so the button comes up as soon as the arrow
            // leaves the lane or no kick is possible, and the next kick is a new press.
            Input::Of(*scene).SetButton("Fire1", next && logic->CanKickBall() && logic->Indicator()->Section == next->Section);
            // Game over ends the wait too, so it does not run to its limit when the clock runs out
            // first.
            return fallen != nullptr || logic->IsGameOver();
        },
        20 * 60));
    // Let go so that no more kicks are made while the rest of the game runs out.
    Input::Of(*scene).SetButton("Fire1", false);
    Steps(20);
    Capture("giant-knockdown-falling");
    ASSERT_TRUE(StepUntil([&] { return logic->IsGameOver(); }, 60 * 60));
    Steps(30);
    EXPECT_TRUE(ShowsSomething(*Capture("giant-knockdown-end")));
}

// Names each run by its size, as in 1280x720, the same form the picture names end in.
INSTANTIATE_TEST_SUITE_P(Window, TimedWeeklyGamesInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

} // namespace
