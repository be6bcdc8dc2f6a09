/*
 * Builds a dance tile by hand on the booted home screen, with a celebration figure beneath it, and
 * raises the menu's shown and closed events to see the tile follow them. The figure is created
 * before the tile because SetElements needs the celebration.
 */
#include "engine/core/Scene.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/celebration/TouchdownCelebrationDanceTile.h"
#include "game/ui/home/MainMenuEvents.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

using namespace FlowTesting;

namespace {

class DanceTileTest : public FlowFixture {};

// The tile follows the home screen: shown, it dances the player's sequence; closed, it hides.
TEST_F(DanceTileTest, DancesWhileTheHomeScreenIsShown) {
    BootToHome();
    Engine::SceneObject& tileObject = Scene().CreateObject("DanceTile");
    Engine::SceneObject& figure = Scene().CreateObject("Dancer", &tileObject.GetTransform());
    auto* celebration = figure.AddComponent<PlayerTouchdownCelebration>();
    celebration->SetControlsVirtualCameras(false);
    auto* tile = tileObject.AddComponent<TouchdownCelebrationDanceTile>();
    tile->SetElements(celebration, nullptr);
    // The home screen is already up, yet the tile stays hidden until the event is raised.
    EXPECT_FALSE(tileObject.IsActiveSelf());

    auto& events = Scene().Service<Zorvex::Project::UI::MainMenuEvents>();
    events.OnMainMenuShown.Raise();
    testScene->Step(2);
    EXPECT_TRUE(tileObject.IsActiveSelf());
    EXPECT_TRUE(celebration->IsAnimationPlaying());
    EXPECT_TRUE(celebration->Graph().IsPlaying());

    // Checked without a step, so hiding happens inside the raise.
    events.OnMainMenuClosed.Raise();
    EXPECT_FALSE(tileObject.IsActiveSelf());

    Scene().Destroy(&tileObject);
    testScene->Step();
    events.OnMainMenuShown.Raise();  // nobody left to hear it
    testScene->Step();
}

} // namespace
