/*
 * Drives an on-screen joystick and an on-screen button with injected touches and checks what
 * reaches the input axes and named buttons. The fixtures put a control at a known spot, and their
 * Touch helpers inject one phase and run two frames before the test reads the input. The joystick
 * writes the same axes as an input script, so the tests also settle which of them stands before,
 * during and after a touch. The last test moves the button's rectangle with RectTween.
 */
#include "UiFixture.h"

#include "engine/input/InputScript.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTween.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using UiTest::UiFixture;

namespace {

// A joystick whose base covers (100, 100)..(300, 300) on screen (centre (200, 200), so a radius
// of 100) with its stick centred on it.
class Joystick : public UiFixture {
public:
    Canvas* canvas = nullptr;
    OnScreenJoystick* joystick = nullptr;
    Image* stick = nullptr;
    int pressed = 0;
    int released = 0;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        Events();
        Image& base = MakeImage("Joystick", canvas->GetTransform(), {100, 100}, {200, 200});
        SceneObject& stickObject = MakeRect("Stick", base.GetTransform());
        RectTransform& r = Rect(stickObject);
        // Anchors and pivot in the middle make the stick's anchored position its offset from the
        // base's centre, so it can be compared directly with the finger's offset.
        r.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        r.SetPivot(glm::vec2(0.5f));
        r.SetSizeDelta({80, 80});
        stick = stickObject.AddComponent<Image>();
        joystick = base.GetSceneObject().AddComponent<OnScreenJoystick>();
        joystick->SetGraphics(&base, stick);
        joystick->Pressed() += [this] { ++pressed; };
        joystick->Released() += [this] { ++released; };
    }

    // One frame with a touch change, then one without, so the axes written in the first frame
    // can be read (they take effect at the next frame's start, as every injection does).
    void Touch(TouchPhase phase, glm::vec2 at, int finger = 0) {
        input.InjectTouch(finger, phase, at);
        scene.Step();
        scene.Step();
    }

    glm::vec2 Axes() const { return {input.GetAxis("Horizontal"), input.GetAxis("Vertical")}; }
    glm::vec2 StickAt() const { return Rect(*stick).AnchoredPosition(); }
};

// Compares by distance, with room for rounding in values such as 3 / 100.
bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-4f; }

struct DragCase {
    const char* name;
    glm::vec2 to;      // screen point the finger moves to
    glm::vec2 axes;    // what the axes read
    glm::vec2 stick;   // the stick's anchored position
};

class JoystickDrags : public Joystick, public ::testing::WithParamInterface<DragCase> {};

} // namespace

// The finger's offset from the centre divided by the radius of 100 gives the axes: at (150, 200)
// that is -50 / 100 = -0.5, with the stick moved by the same -50. Lifting must zero the axes,
// bring the stick back to its rest and raise one event of each kind.
TEST_P(JoystickDrags, AxesAndStickFollowTheFingerWithinTheRadius) {
    const DragCase& c = GetParam();
    Touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(joystick->IsTouched());
    EXPECT_FALSE(joystick->IsDragged());
    Touch(TouchPhase::Moved, c.to);  // a small move is enough: no drag threshold
    EXPECT_TRUE(Near(Axes(), c.axes)) << Axes().x << ", " << Axes().y;
    EXPECT_TRUE(Near(joystick->StickPosition(), c.axes));
    EXPECT_TRUE(Near(StickAt(), c.stick));
    EXPECT_TRUE(joystick->IsDragged());

    Touch(TouchPhase::Ended, c.to);
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    EXPECT_EQ(StickAt(), joystick->StickRest());
    EXPECT_FALSE(joystick->IsTouched());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
}

// Beyond the rim the offset keeps its direction and is shortened to the radius. (200, 500) is 300
// above the centre and counts as (0, 100); (400, 0) is off by (200, -200), about 283 long, and
// becomes (70.71, -70.71), so a diagonal does not reach 1 on both axes.
INSTANTIATE_TEST_SUITE_P(
    OnScreen, JoystickDrags,
    ::testing::Values(DragCase{"SmallRight", {203, 200}, {0.03f, 0}, {3, 0}},
                      DragCase{"HalfLeft", {150, 200}, {-0.5f, 0}, {-50, 0}},
                      DragCase{"PastTheRimUp", {200, 500}, {0, 1}, {0, 100}},
                      DragCase{"DiagonalOutside", {400, 0}, {0.70710678f, -0.70710678f}, {70.710678f, -70.710678f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Joystick, LeavesScriptedAxesAloneWhileNobodyTouchesIt) {
    input.Script().At(scene.GetTime().frameCount() + 1).Axis("Horizontal", 0.8f).Axis("Vertical", -0.4f);
    scene.RunFrames(5);
    EXPECT_TRUE(Near(Axes(), {0.8f, -0.4f}));

    // A touch elsewhere is not the joystick's.
    Touch(TouchPhase::Began, {1000, 1000});
    Touch(TouchPhase::Moved, {1100, 1000});
    Touch(TouchPhase::Ended, {1100, 1000});
    EXPECT_TRUE(Near(Axes(), {0.8f, -0.4f}));

    // Holding it takes the axes over; letting go writes 0 once, after which the script's next
    // value stands again.
    Touch(TouchPhase::Began, {200, 200});
    Touch(TouchPhase::Moved, {200, 250});
    // Both axes are taken over: the scripted 0.8 gives way to 0 although the finger moved only
    // upwards, by 50 / 100.
    EXPECT_TRUE(Near(Axes(), {0, 0.5f}));
    Touch(TouchPhase::Ended, {200, 250});
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    // The frame number is read afresh, as the touches above have used up many frames.
    input.Script().At(scene.GetTime().frameCount() + 1).Axis("Horizontal", -1);
    scene.RunFrames(5);
    EXPECT_TRUE(Near(Axes(), {-1, 0}));
}

TEST_F(Joystick, ReleaseLetsGoWithoutAnEventAndIgnoresTheLaterLift) {
    Touch(TouchPhase::Began, {200, 200});
    Touch(TouchPhase::Moved, {250, 200});
    joystick->Release();
    scene.Step();
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    EXPECT_FALSE(joystick->IsTouched());
    // A lifted finger raises this event once, as the drag cases show; Release() does not.
    EXPECT_EQ(released, 0);
    // The finger still moves and then lifts: nothing follows it any more.
    Touch(TouchPhase::Moved, {280, 200});
    Touch(TouchPhase::Ended, {280, 200});
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    EXPECT_EQ(released, 0);
}

TEST_F(Joystick, DeactivatingItWhileHeldLetsGo) {
    Touch(TouchPhase::Began, {200, 200});
    Touch(TouchPhase::Moved, {200, 150});
    EXPECT_TRUE(Near(Axes(), {0, -0.5f}));
    joystick->Hide();
    // No lift is injected, so the zeros can only come from the joystick letting go when it is
    // hidden.
    scene.Step();
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    EXPECT_FALSE(joystick->IsTouched());
    joystick->Show();
    EXPECT_TRUE(joystick->GetSceneObject().IsActiveSelf());
}

TEST_F(Joystick, TaggedSoATouchOnItIsNotOverAButton) {
    EXPECT_EQ(joystick->GetSceneObject().Tag(), OnScreenJoystick::DefaultHitTag);
    EXPECT_EQ(stick->GetSceneObject().Tag(), OnScreenJoystick::DefaultHitTag);
    results.clear();
    Events().RaycastAll({200, 200}, results);
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(results.empty());
    for (const RaycastResult& hit : results) EXPECT_TRUE(hit.Object()->CompareTag("GameplayUI"));

    joystick->SetBaseColor(Color(1, 0, 0, 1));
    joystick->SetStickColor(Color(0, 0, 1, 0.5f));
    EXPECT_EQ(joystick->Base()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(stick->GetColor(), Color(0, 0, 1, 0.5f));
}

namespace {

class ScreenButton : public UiFixture {
public:
    Canvas* canvas = nullptr;
    OnScreenButton* button = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        Events();
        Image& face = MakeImage("Power", canvas->GetTransform(), {500, 100}, {100, 100});
        button = face.GetSceneObject().AddComponent<OnScreenButton>();
    }

    void Touch(TouchPhase phase) {
        // The finger id must be the same in every phase, so that Ended lifts the finger that Began
        // put down. The point is the middle of the face, which covers (500, 100) to (600, 200).
        input.InjectTouch(3, phase, {550, 150});
        scene.Step();
        scene.Step();
    }
};

} // namespace

TEST_F(ScreenButton, HoldsItsNamedButtonWhilePressed) {
    EXPECT_EQ(button->ButtonName(), "Fire1");
    button->SetButtonName("Power");
    Touch(TouchPhase::Began);
    EXPECT_TRUE(input.GetButton("Power"));
    EXPECT_FALSE(input.GetButton("Fire1"));
    // No touch is injected in these frames: the hold must last without new events.
    scene.RunFrames(3);
    EXPECT_TRUE(input.GetButton("Power"));
    Touch(TouchPhase::Ended);
    EXPECT_FALSE(input.GetButton("Power"));
}

TEST_F(ScreenButton, NotInteractableTakesNoPressAndLetsGoOfAHeldOne) {
    Touch(TouchPhase::Began);
    ASSERT_TRUE(input.GetButton("Fire1"));
    button->SetInteractable(false);
    scene.Step();
    EXPECT_FALSE(input.GetButton("Fire1"));
    // The held finger lifts first, so that the Began after it is a new press, which must be
    // refused.
    Touch(TouchPhase::Ended);
    Touch(TouchPhase::Began);
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ScreenButton, AnchoredPositionTweensReadTheirStartWhenTheyStart) {
    RectTransform& rect = Rect(*button);
    const glm::vec2 start = rect.AnchoredPosition();
    ASSERT_TRUE(RectTween::AnchoredMove(rect, {0, 125}, 1.0f).IsAlive());
    for (int i = 0; i < 2; ++i) scene.Step(0.25);
    // Two steps of 0.25 are half of the 1 second, and the tween runs evenly, so the rectangle is
    // midway between its start and the target.
    EXPECT_TRUE(Near(rect.AnchoredPosition(), (start + glm::vec2(0, 125)) * 0.5f));
    for (int i = 0; i < 2; ++i) scene.Step(0.25);
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {0, 125}));

    // One axis only: y stays free for someone else meanwhile.
    RectTween::AnchoredMoveX(rect, 40, 0.5f);
    scene.Step(0.25);
    // Written in the middle of the tween, with x passed through unchanged. A tween that wrote both
    // axes would undo the 7 in the next step.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 7});
    scene.Step(0.25);
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {40, 7}));
}
