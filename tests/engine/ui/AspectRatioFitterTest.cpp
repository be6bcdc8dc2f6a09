/*
 * Checks how the fitter sizes a child rectangle from its ratio, its mode and its parent. A helper
 * builds parent, child and fitter, and the tests compare the child's size right after a setting
 * changes or, when the parent changes, after a frame.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace UiTest {
namespace {

using Mode = Engine::AspectRatioFitter::AspectMode;

class AspectRatioFitterTest : public UiFixture {
protected:
    // A 1000 x 500 parent with a 200 x 300 child under it.
    Engine::AspectRatioFitter& Fitted(Mode mode, float ratio) {
        Engine::Canvas& canvas = MakeCanvas("Canvas");
        Engine::SceneObject& parent = MakeRect("Parent", canvas.GetTransform());
        // With both anchors at one point the size delta is the full size, so the numbers below are
        // the real sizes of parent and child.
        Rect(parent).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Rect(parent).SetSizeDelta({1000, 500});
        child = &MakeRect("Child", parent.GetTransform());
        Rect(*child).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Rect(*child).SetSizeDelta({200, 300});
        auto* fitter = child->AddComponent<Engine::AspectRatioFitter>();
        fitter->SetAspectRatio(ratio);
        fitter->SetAspectMode(mode);
        return *fitter;
    }
    glm::vec2 ChildSize() const { return Rect(*child).RectSize(); }

    // Set by `Fitted`, so `ChildSize` may be called only after it.
    Engine::SceneObject* child = nullptr;
};

TEST_F(AspectRatioFitterTest, EachModeKeepsTheRatio) {
    const struct {
        Mode mode;
        float ratio;
        glm::vec2 size;
    } cases[] = {
        {Mode::None, 2.0f, {200, 300}},
        {Mode::WidthControlsHeight, 2.0f, {200, 100}},
        {Mode::HeightControlsWidth, 2.0f, {600, 300}},
        {Mode::FitInParent, 4.0f, {1000, 250}},   // wider than the parent: width-bound
        {Mode::FitInParent, 0.5f, {250, 500}},    // taller: height-bound
        {Mode::EnvelopeParent, 4.0f, {2000, 500}},
        {Mode::EnvelopeParent, 0.5f, {1000, 2000}},
    };
    // Each row builds a new canvas and child. For ratio 4, fitting takes the full width, 1000 / 4
    // = 250 high, and enveloping the full height, 500 * 4 = 2000 wide.
    for (const auto& c : cases) {
        Fitted(c.mode, c.ratio);
        EXPECT_EQ(ChildSize(), c.size) << static_cast<int>(c.mode) << " at " << c.ratio;
    }
}

TEST_F(AspectRatioFitterTest, FollowsTheParentAndStopsWhenSwitchedOff) {
    Engine::AspectRatioFitter& fitter = Fitted(Mode::FitInParent, 1.0f);
    EXPECT_EQ(ChildSize(), glm::vec2(500, 500));
    Engine::RectTransform* parent = Rect(*child).ParentRect();
    parent->SetSizeDelta({400, 800});
    scene.RunFrames(1);
    EXPECT_EQ(ChildSize(), glm::vec2(400, 400));

    // Neither the new ratio nor the new parent size may reach the child while the fitter is off.
    // Switching it on applies both at once, without a frame: 300 wide, 300 / 2 = 150 high.
    fitter.SetEnabled(false);
    fitter.SetAspectRatio(2.0f);
    parent->SetSizeDelta({300, 300});
    scene.RunFrames(1);
    EXPECT_EQ(ChildSize(), glm::vec2(400, 400));
    fitter.SetEnabled(true);
    EXPECT_EQ(ChildSize(), glm::vec2(300, 150));
}

TEST_F(AspectRatioFitterTest, RefusesRatiosThatAreNotPositive) {
    Engine::AspectRatioFitter& fitter = Fitted(Mode::WidthControlsHeight, 2.0f);
    // A refused ratio keeps the last good one, so the size stays as well.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        fitter.SetAspectRatio(bad);
        EXPECT_EQ(fitter.AspectRatio(), 2.0f) << bad;
    }
    EXPECT_EQ(ChildSize(), glm::vec2(200, 100));
}

} // namespace
} // namespace UiTest
