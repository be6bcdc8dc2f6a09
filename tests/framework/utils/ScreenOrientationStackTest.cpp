/*
 * Checks that the orientation on top of the stack is the one applied to the screen. Initialize
 * lays down a base setting, Push applies a new one, and Pop brings back the one below. The base is
 * never removed, and using Peek or Pop before Initialize throws.
 */
#include "framework/utils/ScreenOrientationStack.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "framework/Errors.h"

#include <gtest/gtest.h>

using namespace Zorvex::Tandrel;
using Engine::ScreenOrientation;

namespace {

// Compares the screen's orientation and its four autorotation flags with a setting, so a setting
// applied only in part is noticed.
class ScreenOrientationStackTest : public ::testing::Test {
protected:
    void ExpectApplied(const ScreenOrientationSettings& s) {
        EXPECT_EQ(screen.Orientation(), s.orientation);
        EXPECT_EQ(screen.autorotateToPortrait, s.autoRotateToPortrait);
        EXPECT_EQ(screen.autorotateToPortraitUpsideDown, s.autoRotateToPortraitUpsideDown);
        EXPECT_EQ(screen.autorotateToLandscapeLeft, s.autoRotateToLandscapeLeft);
        EXPECT_EQ(screen.autorotateToLandscapeRight, s.autoRotateToLandscapeRight);
    }

    Engine::Scene scene;
    // Refers to a service obtained from the scene, so the scene must be declared first.
    Engine::Screen& screen = scene.Service<Engine::Screen>();
};

const ScreenOrientationSettings PortraitOnly{ScreenOrientation::Portrait, true, false, false, false};

} // namespace

TEST_F(ScreenOrientationStackTest, InitializeTurnsBetweenTheLandscapeSidesOnly) {
    ScreenOrientationStack::Initialize();
    ExpectApplied({ScreenOrientation::AutoRotation, false, false, true, true});
    EXPECT_EQ(ScreenOrientationStack::Peek(), ScreenOrientationStack::LandscapeOnly);

    // Portrait is not among the allowed sides, so turning the device that way leaves the picture
    // at LandscapeLeft. LandscapeRight is allowed and is followed.
    screen.SetDeviceOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeLeft);
    screen.SetDeviceOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(ScreenOrientationStackTest, PoppingNeverRemovesTheBaseSetting) {
    ScreenOrientationStack::Initialize();
    ScreenOrientationStack::Push(PortraitOnly);
    ExpectApplied(PortraitOnly);
    EXPECT_EQ(ScreenOrientationStack::Peek(), PortraitOnly);

    // Two pops answer a single push: the first removes PortraitOnly, the second finds only the
    // base and leaves it, so the count stays at 1.
    ScreenOrientationStack::Pop();
    ScreenOrientationStack::Pop();
    EXPECT_EQ(ScreenOrientationStack::Count(), 1);
    EXPECT_EQ(ScreenOrientationStack::Peek(), ScreenOrientationStack::LandscapeOnly);
    ExpectApplied(ScreenOrientationStack::LandscapeOnly);
}

TEST_F(ScreenOrientationStackTest, PeekAndPopBeforeInitializeAreMisuse) {
    // Initialize has not been called in this test, so there is no base setting to return or to
    // keep.
    EXPECT_THROW(ScreenOrientationStack::Peek(), InvalidOperationError);
    EXPECT_THROW(ScreenOrientationStack::Pop(), InvalidOperationError);
}
