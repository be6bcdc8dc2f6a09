#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/logic/GameState.h"
#include "game/core/players/Runningback.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsChunkController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsSegmentController.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::Distance;
using WindowTesting::WindowSize;

namespace {

// The conveyor belts game in the real game's window, from the snap to the post-weekly screen.
class ConveyorBeltsInWindow : public WindowTesting::GameWindowTest {
protected:
    ConveyorBeltsController* Game() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<ConveyorBeltsController*>(mode->Controller()) : nullptr;
    }
    ConveyorBeltsLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }

    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, "conveyorbelts-" + name + "-" + std::to_string(GetParam().width) + "x" +
                                                  std::to_string(GetParam().height));
        return frame;
    }

    // Pixels of the picture within `tolerance` of a belt's arrow colour, on a grid of 4.
    static int ArrowPixels(const Texture2D& frame, Color32 colour) {
        int count = 0;
        for (int y = 0; y < frame.Height(); y += 4)
            for (int x = 0; x < frame.Width(); x += 4) count += Distance(frame.GetPixel32(x, y), colour) < 40 ? 1 : 0;
        return count;
    }
};

TEST_P(ConveyorBeltsInWindow, TheBeltsShowOnTheFieldAndRunFromTheSnapToTheTackle) {
    ASSERT_TRUE(RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; }));
    GameController::Instance()->testTime = "2019-02-26 09:00";
    // The pictures were seen already: this is about the field.
    scene->FindService<PrefsStore>()->SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = ChallengeType::ConveyorBelts;
    goal->goalType = GoalType::Attempts;
    goal->attemptAmount = 1;
    goal->goalAmount = 1000;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::ConveyorBelts});
    ASSERT_TRUE(RunUntil([this] { return Logic() && Logic()->state() == GameState::Ready; }, 1800));
    const auto snap = Capture("snap");
    EXPECT_GT(ArrowPixels(*snap, {70, 205, 95, 255}) + ArrowPixels(*snap, {250, 185, 40, 255}) +
                  ArrowPixels(*snap, {235, 70, 60, 255}),
              40)
        << "no belt's arrows in sight";

    Input::Of(*scene).SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(RunUntil([this] { return Logic()->state() == GameState::InProgress; }, 120));
    for (int i = 0; i < 40; ++i) scene->Step();
    Capture("run");
    ASSERT_TRUE(RunUntil([this] { return Logic()->state() != GameState::InProgress; }, 60 * 30));
    Input::Of(*scene).SetAxis("Vertical", 0.0f);
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("tackle");

    ASSERT_TRUE(RunUntil(
        [] {
            const GameController* root = GameController::Instance();
            const auto* menu = dynamic_cast<const MenuMode*>(root->ModeManager()->CurrentMode());
            if (!menu || !menu->IsReady() || menu->Curtain()) return false;
            const Zorvex::Tandrel::IViewStack* screens = (*root->ViewManager())[UIConstants::Screens];
            return screens && dynamic_cast<UI::PostWeeklyChallengeScreen*>(screens->TopView()) != nullptr;
        },
        60 * 60));
    // The screen's scores count up first.
    for (int i = 0; i < 240; ++i) scene->Step();
    Capture("postweekly");
}

INSTANTIATE_TEST_SUITE_P(Window, ConveyorBeltsInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
