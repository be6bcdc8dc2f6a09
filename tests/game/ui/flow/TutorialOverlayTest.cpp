/*
 * Checks the tutorial overlay's slideshow and its play button. Each test opens the overlay for a
 * tutorial type, then either reads the alpha of its two images while stepping frames or taps
 * PlayButton and looks at the Modals stack. The type decides whether the pictures cycle.
 */
#include "game/ui/flow/TutorialOverlay.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace FlowTesting;
using Zorvex::Project::UI::TutorialOverlay;
using TutorialType = TutorialOverlay::TutorialType;

namespace {

using TutorialOverlayTest = FlowFixture;

TEST_F(TutorialOverlayTest, TwoPicturesCrossFadeEveryFiftySixFrames) {
    BootToHome();
    TutorialOverlay* overlay = OpenTutorial(TutorialType::Kicking);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->SecondImage()->GetColor().a, 0.0f);
    // One change takes 56 frames and two bring the pair full circle: the second image is in at
    // frame 56, the first again at 112.
    testScene->Step(56);
    EXPECT_FLOAT_EQ(overlay->FirstImage()->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(overlay->SecondImage()->GetColor().a, 1.0f);
    testScene->Step(56);
    EXPECT_FLOAT_EQ(overlay->FirstImage()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(overlay->SecondImage()->GetColor().a, 0.0f);
}

TEST_F(TutorialOverlayTest, OnlySetsOfTwoOrThreePicturesCycle) {
    BootToHome();
    // The last case casts a bare number to the type: the overlay must open for it as well, without
    // cycling.
    const std::vector<std::pair<TutorialType, bool>> cases{
        {TutorialType::FrozenTeammateFireball, true}, {TutorialType::RunningbackBodyguard, true}, {TutorialType::Sprint, false},
        {static_cast<TutorialType>(42), false}};
    for (const auto& [type, cycles] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        TutorialOverlay* overlay = OpenTutorial(type);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->IsCycling(), cycles);
        if (!cycles) {
            EXPECT_FLOAT_EQ(overlay->SecondImage()->GetColor().a, TutorialOverlay::HIDDEN_COLOR.a) << "as the template has it";
        }
        // Takes the overlay away so the next type starts on an empty stack.
        Stack("Modals")->Clear();
    }
}

TEST_F(TutorialOverlayTest, PlayReportsOnceAndRemovesTheModalAtOnce) {
    BootToHome();
    TutorialOverlay* overlay = OpenTutorial(TutorialType::Throwing);
    ASSERT_NE(overlay, nullptr);
    int done = 0;
    overlay->DoneClicked += [&] { ++done; };
    ASSERT_TRUE(TapInTopModal("PlayButton"));
    EXPECT_EQ(done, 1);
    // Read without waiting, so a closing animation that kept the modal on the stack would fail
    // here.
    EXPECT_EQ(Stack("Modals")->TopView(), nullptr);
}

} // namespace
