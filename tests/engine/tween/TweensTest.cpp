/*
 * Steps a scene by hand and checks the values that tweens leave on transforms, components and
 * callbacks. The fixture holds the scene, one object and the scene's tween service; a test starts
 * a tween through the Tween front or the service, runs a number of frames and compares the state
 * after them. Tables of cases cover the transform kinds, the value types and the loop modes, and
 * single tests cover delays, cancelling, pausing, completion and lifetimes. Many comparisons of
 * floats are exact, which holds because a step of 0.25 s and the chosen end values have exact
 * binary forms.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Frames of a quarter second: exact in binary, so a 1 s tween ends on the fourth frame.
constexpr double Quarter = 0.25;

// The fields are public so that a test can set the start value and read the result directly. The
// tweens reach the same values through the two target interfaces.
struct Panel : Component, IAlphaTarget, ISizeTarget {
    float alpha = 1.0f;
    glm::vec2 size{10, 10};
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    glm::vec2 GetSize() const override { return size; }
    void SetSize(const glm::vec2& s) override { size = s; }
};

// A receiver with a member function, so that a delegate can be built from object and method. Two
// delegates built from the same pair compare equal, which removing a callback by value needs.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
};

class TweensTest : public ::testing::Test {
protected:
    // Four calls at the default step make one second of scene time. A test that needs a finer look
    // at the curve passes its own step.
    void Frames(int count, double seconds = Quarter) {
        for (int i = 0; i < count; ++i) scene.Step(seconds);
    }

    // Members are built in this order and destroyed in reverse, so the log is in place before the
    // scene exists and until after it is gone. The references below it need the scene, and
    // `transform` needs `object`, so the order must stay.
    LogCapture log;
    Scene scene;
    SceneObject& object = scene.CreateObject("object");
    Transform& transform = object.GetTransform();
    Tweens& tweens = scene.Service<Tweens>();
};

// World values go through the parent's scale and offset and path points through a curve, so these
// cases allow a small rounding error instead of asking for equality.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

// End values of the transform kinds; each case also checks the halfway point of a 1 s linear tween.

struct TransformCase {
    const char* name;
    // Each row brings its own way to start the tween and to read the result, so a single test body
    // serves world position, local position and scale alike.
    std::function<TweenHandle(SceneObject&)> start;
    std::function<glm::vec3(const Transform&)> read;
    // Given in the space that `read` returns, after two of the four frames.
    glm::vec3 half;
    glm::vec3 end;
};

class TransformTweens : public TweensTest, public ::testing::WithParamInterface<TransformCase> {};

} // namespace

TEST_P(TransformTweens, HalfwayAndEnd) {
    const TransformCase& c = GetParam();
    // A moved, scaled parent, so world and local values differ.
    SceneObject& parent = scene.CreateObject("parent");
    // World position is (10,0,0) + 2 * local. A tween that mixed up the two spaces would miss both
    // the halfway and the end values.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    transform.SetParent(&parent.GetTransform(), false);
    // Set after the change of parent, so the start is local (1,1,1) whatever the new parent did to
    // the old position.
    transform.SetLocalPosition({1, 1, 1});

    const TweenHandle handle = c.start(object);
    // Without a running tween the checks below would say nothing, so the test stops here.
    ASSERT_TRUE(handle.IsAlive());
    Frames(2);
    EXPECT_TRUE(Near(c.read(transform), c.half)) << c.name;
    Frames(2);
    EXPECT_TRUE(Near(c.read(transform), c.end)) << c.name;
    // The handle dies in the same frame that writes the end value, not one frame later.
    EXPECT_FALSE(handle.IsAlive());
}

// Halfway values are the mean of start and end in the space that is read: LocalMove goes from
// (1,1,1) to (3,1,-1) and passes (2,1,0). The single-axis kinds must leave the other axes alone,
// so MoveX goes from 12 to 20 through 16 while y and z stay 2. The row names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tween, TransformTweens,
    ::testing::Values(
        // World position starts at parent (10,0,0) + 2 * (1,1,1) = (12,2,2).
        TransformCase{"Move", [](SceneObject& o) { return Tween::Move(o, {0, 0, 0}, 1.0f); },
                      [](const Transform& t) { return t.Position(); }, {6, 1, 1}, {0, 0, 0}},
        TransformCase{"LocalMove", [](SceneObject& o) { return Tween::LocalMove(o, {3, 1, -1}, 1.0f); },
                      [](const Transform& t) { return t.LocalPosition(); }, {2, 1, 0}, {3, 1, -1}},
        TransformCase{"MoveX", [](SceneObject& o) { return Tween::MoveX(o, 20.0f, 1.0f); },
                      [](const Transform& t) { return t.Position(); }, {16, 2, 2}, {20, 2, 2}},
        TransformCase{"MoveZ", [](SceneObject& o) { return Tween::MoveZ(o, -2.0f, 1.0f); },
                      [](const Transform& t) { return t.Position(); }, {12, 2, 0}, {12, 2, -2}},
        TransformCase{"LocalMoveY", [](SceneObject& o) { return Tween::LocalMoveY(o, 5.0f, 1.0f); },
                      [](const Transform& t) { return t.LocalPosition(); }, {1, 3, 1}, {1, 5, 1}},
        TransformCase{"Scale", [](SceneObject& o) { return Tween::Scale(o, {3, 1, 5}, 1.0f); },
                      [](const Transform& t) { return t.LocalScale(); }, {2, 1, 3}, {3, 1, 5}},
        TransformCase{"Path",
                      [](SceneObject& o) {
                          // Four points make one cubic Bezier curve: start, two control points,
                          // end. At its middle the weights are 1/8, 3/8, 3/8, 1/8, so x = 3/8 * 2
                          // + 1/8 * 2 = 1 and y = 3/8 * 4 + 3/8 * 4 = 3.
                          return Tween::Path(o, {{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}}, 1.0f);
                      },
                      [](const Transform& t) { return t.Position(); }, {1, 3, 0}, {2, 0, 0}},
        // The same curve read as local positions; the scaled, moved parent would double and shift it
        // if it were taken as world positions.
        TransformCase{"LocalPath",
                      [](SceneObject& o) {
                          // Taken as a world position, the halfway point (1,3,0) would read back
                          // as local ((1 - 10) / 2, 3 / 2, 0) = (-4.5, 1.5, 0).
                          return Tween::LocalPath(o, {{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}}, 1.0f);
                      },
                      [](const Transform& t) { return t.LocalPosition(); }, {1, 3, 0}, {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, RotateTakesTheShortWayRound) {
    // From 350 to 10 degrees is 20 forward across zero or 340 back. Both ways end alike, so only
    // the halfway frame can tell them apart.
    transform.SetEulerAngles({0, 350, 0});
    Tween::Rotate(object, glm::vec3(0, 10, 0), 1.0f);
    Frames(2);
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::Euler(0, 0, 0)));  // not through 180
    Frames(2);
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::Euler(0, 10, 0)));
}

TEST_F(TweensTest, LocalRotateEndsOnTheLocalRotation) {
    SceneObject& parent = scene.CreateObject("parent");
    // The turned parent makes local and world rotation differ: the local pitch of 30 under a yaw
    // of 90 must come out as Euler(30, 90, 0) in the world.
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    transform.SetParent(&parent.GetTransform());
    Tween::LocalRotate(object, glm::vec3(30, 0, 0), 1.0f);
    Frames(4);
    EXPECT_TRUE(Math::ApproxEqual(transform.LocalRotation(), Math::Euler(30, 0, 0)));
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::Euler(30, 90, 0)));
}

TEST_F(TweensTest, RotateByTurnsTheWholeAngle) {
    // The pitch makes the world's up axis differ from the object's own. For a turn in world space
    // the added rotation stands on the left of the product; about the object's own axis it would
    // stand on the right.
    transform.SetEulerAngles({20, 0, 0});
    Tween::RotateBy(object, Math::Up, 360.0f, 1.0f, Space::World);
    // A full turn ends where it began, so a blend between the start and end rotations would not
    // move at all. The stops at 90 and 180 degrees show that the angle itself is what advances.
    Frames(1);
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::AngleAxis(90, Math::Up) * Math::Euler(20, 0, 0)));
    Frames(1);
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::AngleAxis(180, Math::Up) * Math::Euler(20, 0, 0)));
    Frames(2);
    EXPECT_TRUE(Math::ApproxEqual(transform.Rotation(), Math::Euler(20, 0, 0)));
    EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweensTest, AlphaAndSizeDriveTheirComponent) {
    Panel* panel = object.AddComponent<Panel>();
    // Replaces the default of 1, so that alpha runs from 0 to 0.8 and is 0.4 halfway. Size runs
    // from the default (10,10) to (30,50) and passes (20,30).
    panel->alpha = 0.0f;
    Tween::Alpha(*panel, 0.8f, 1.0f);
    Tween::Size(*panel, {30, 50}, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(panel->alpha, 0.4f);
    EXPECT_EQ(panel->size, glm::vec2(20, 30));
    EXPECT_TRUE(tweens.IsTweening(*panel));
    EXPECT_FALSE(tweens.IsTweening(object));  // the component is the target, not its object
    Frames(2);
    EXPECT_FLOAT_EQ(panel->alpha, 0.8f);
    EXPECT_EQ(panel->size, glm::vec2(30, 50));
}

// Value tweens: every type reaches its end value and passes the middle on the way.

namespace {

struct ValueCase {
    const char* name;
    // Starts a 1 s tween from "zero" to "two" owned by `owner`; `seen` gets each step as x, y, z, w.
    std::function<TweenHandle(Object& owner, std::vector<glm::vec4>& seen)> start;
    // Also gives the expected middle: as each tween starts from zero, half of `end` is the value
    // at 0.5 s.
    glm::vec4 end;
};

class ValueTweens : public TweensTest, public ::testing::WithParamInterface<ValueCase> {};

} // namespace

TEST_P(ValueTweens, StepsThroughToTheEnd) {
    // The step callbacks hold this vector by reference, so it has to live until the last step.
    // Five frames see the 1 s tween finished before the body returns.
    std::vector<glm::vec4> seen;
    GetParam().start(object, seen);
    Frames(5);
    ASSERT_EQ(seen.size(), 4u);  // four steps, then nothing once complete
    // Index 1 is the second frame, 0.5 s in. For the Vec2 row that is (1, -2), half of (2, -4).
    EXPECT_EQ(seen[1], GetParam().end * 0.5f);
    EXPECT_EQ(seen[3], GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, ValueTweens,
    ::testing::Values(
        ValueCase{"Float",
                  [](Object& o, std::vector<glm::vec4>& seen) {
                      // Unused components are filled with zeros, so that results of every type can
                      // be compared as a vec4.
                      return Tween::Value(o, 0.0f, 2.0f, 1.0f, [&seen](float v) { seen.emplace_back(v, 0, 0, 0); });
                  },
                  {2, 0, 0, 0}},
        ValueCase{"Vec2",
                  [](Object& o, std::vector<glm::vec4>& seen) {
                      return Tween::Value(o, glm::vec2(0), glm::vec2(2, -4), 1.0f,
                                          [&seen](glm::vec2 v) { seen.emplace_back(v, 0, 0); });
                  },
                  {2, -4, 0, 0}},
        ValueCase{"Vec3",
                  [](Object& o, std::vector<glm::vec4>& seen) {
                      return Tween::Value(o, glm::vec3(0), glm::vec3(2, 4, 6), 1.0f,
                                          [&seen](glm::vec3 v) { seen.emplace_back(v, 0); });
                  },
                  {2, 4, 6, 0}},
        ValueCase{"Color",
                  [](Object& o, std::vector<glm::vec4>& seen) {
                      // Alpha is interpolated like the other channels, so the middle is (0.5,
                      // 0.25, 0, 0.5).
                      return Tween::Value(o, Color::Clear(), Color(1, 0.5f, 0, 1), 1.0f,
                                          [&seen](Color c) { seen.emplace_back(c.r, c.g, c.b, c.a); });
                  },
                  {1, 0.5f, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, EasedValuesAreNotClamped) {
    float peak = 0.0f;
    // OutBack runs past the end value before it settles. Clamping the eased progress to 1 would
    // hold the peak at 1.
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { peak = std::max(peak, v); }).SetEase(Ease::OutBack);
    // Small frames sample the curve closely around its peak. 1/40 has no exact binary form, which
    // does no harm here as only a lower bound is checked.
    Frames(40, 1.0 / 40);
    EXPECT_GT(peak, 1.05f);
}

TEST_F(TweensTest, BadArgumentsAreLogged) {
    // A path takes a first point and then three for each curve, so 4 or 7 points fit and 3 do not.
    // A refused tween gives back a handle that is not alive.
    EXPECT_FALSE(Tween::Path(object, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.0f).IsAlive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 + 3n"));
    EXPECT_FALSE(Tween::RotateBy(object, glm::vec3(0), 90.0f, 1.0f).IsAlive());
    EXPECT_FALSE(Tween::Value(object, 0.0f, 1.0f, 1.0f, Delegate<void(float)>()).IsAlive());
    // One error each for the path, the zero axis and the empty callback. None of the three may
    // leave a tween behind in the service.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(tweens.Count(), 0);

    // A bad time is an error too, but the tween still runs, as an instant one.
    const TweenHandle instant = Tween::MoveX(object, 3.0f, -1.0f).SetLoops(0);
    // The counts run on through the test: the negative time adds the fourth error, and the loop
    // count of zero gives the one warning.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Frames(1);
    EXPECT_EQ(transform.Position().x, 3.0f);
    EXPECT_FALSE(instant.IsAlive());
}

TEST_F(TweensTest, ZeroTimeEndsOnTheNextPhaseEvenWhenTimeStandsStill) {
    int completed = 0;
    Tween::Move(object, {5, 0, 0}, 0.0f).OnComplete([&] { ++completed; });
    // Starting a tween writes nothing, not even one of zero length. The value arrives with the
    // next step.
    EXPECT_EQ(transform.Position(), glm::vec3(0));
    // With a time scale of 0 the scaled step is zero as well, so a tween that waited for time to
    // pass would not end.
    scene.GetTime().setTimeScale(0.0f);
    scene.Step();
    EXPECT_EQ(transform.Position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(completed, 1);
}

// Delay and start values.

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
    Tween::MoveX(object, 10.0f, 1.0f).SetDelay(0.5f);
    Frames(1);
    transform.SetPosition({6, 0, 0});  // moved while the tween waits
    // This frame uses up the 0.5 s of delay exactly, so no time is left over to move the object
    // and x is still 6.
    Frames(1);
    EXPECT_EQ(transform.Position().x, 6.0f);
    Frames(2);
    EXPECT_EQ(transform.Position().x, 8.0f);  // half of the way from 6
    Frames(2);
    EXPECT_EQ(transform.Position().x, 10.0f);
}

TEST_F(TweensTest, PropertyReadsItsStartWhenTheDelayEnds) {
    // The getter and the setter work on this local by reference, so the tween may not be stepped
    // after it is gone.
    glm::vec2 value{0, 0};
    const TweenHandle handle =
        tweens.Property(object, [&] { return value; }, [&](glm::vec2 v) { value = v; }, {10, -4}, 1.0f)
            .SetDelay(0.5f);
    ASSERT_TRUE(handle.IsAlive());
    Frames(1);
    value = {2, 0};  // changed while the tween waits
    // The first of these frames ends the delay and the other two make half of the tween: (2,0) to
    // (10,-4) passes (6,-2).
    Frames(3);
    EXPECT_EQ(value, glm::vec2(6, -2));  // half of the way from (2, 0)
    Frames(2);
    EXPECT_EQ(value, glm::vec2(10, -4));
    EXPECT_FALSE(handle.IsAlive());
    // Without a getter there is no start value to read, so the tween is refused.
    EXPECT_FALSE(tweens.Property(object, nullptr, [&](glm::vec2 v) { value = v; }, {0, 0}, 1.0f).IsAlive());
}

TEST_F(TweensTest, ChainedTweensStartFromWhereTheLastEnded) {
    std::vector<float> xs;
    Tween::MoveX(object, 4.0f, 1.0f).OnComplete([&] {
        // The update callback runs once the step's value is on the transform. If it ran before,
        // the first entry would be 4 and not 3.
        Tween::MoveX(object, 0.0f, 1.0f).OnUpdate([&] { xs.push_back(transform.Position().x); });
    });
    // Two tweens of four frames each. The second is started inside the completion of the first and
    // finds x at 4, so it comes down through 3, 2 and 1.
    Frames(8);
    EXPECT_EQ(xs, (std::vector<float>{3, 2, 1, 0}));
}

// Loops: the value after each quarter-second frame of a 0 -> 1 tween of 1 s.

namespace {

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // One entry for each frame the tween lives, so the length of the list also sets how long the
    // test runs.
    std::vector<float> values;
};

class TweenLoops : public TweensTest, public ::testing::WithParamInterface<LoopCase> {};

} // namespace

TEST_P(TweenLoops, PlayInOrderAndCompleteOnce) {
    const LoopCase& c = GetParam();
    std::vector<float> values;
    int completed = 0;
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { values.push_back(v); })
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completed; });
    // Two frames more than there are values, so that an extra step or a second completion would
    // show up.
    Frames(static_cast<int>(c.values.size()) + 2);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(completed, 1);
}

// At the border between two Restart loops the frame shows 0, the start of the next loop; 1 is seen
// just at the very end. With PingPong the border shows the turning point itself, so an even count
// ends on 0 and an odd one on 1.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1}},
                      LoopCase{"RestartTwice", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
                      LoopCase{"PingPongThereAndBack", 2, LoopType::PingPong,
                               {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
                      LoopCase{"PingPongThree", 3, LoopType::PingPong,
                               {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, ForeverLoopsNeverComplete) {
    int completed = 0;
    float last = -1.0f;
    const TweenHandle handle = Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { last = v; })
                                   .SetLoops(-1, LoopType::PingPong)
                                   .OnComplete([&] { ++completed; });
    // A round trip takes eight frames, so frame 41 is the first step of the eleventh.
    Frames(41);  // ten round trips and a quarter
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(last, 0.25f);
}

// Cancelling.

TEST_F(TweensTest, CancelByObjectEndsOnlyItsTweens) {
    SceneObject& other = scene.CreateObject("other");
    int completed = 0;
    Tween::MoveX(object, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween::Scale(object, 2.0f, 1.0f).OnComplete([&] { ++completed; });
    const TweenHandle survivor = Tween::MoveX(other, 4.0f, 1.0f);
    Frames(1);
    // Returns how many tweens it ended. A plain cancel writes no end value and runs no completion,
    // so x keeps the 1 it reached after one frame of the way to 4.
    EXPECT_EQ(Tween::Cancel(transform), 2);  // a transform counts as its object
    EXPECT_FALSE(tweens.IsTweening(object));
    EXPECT_TRUE(tweens.IsTweening(other));
    // The tween on the other object needs just three more of these frames, so cancelling has not
    // disturbed it.
    Frames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(transform.Position().x, 1.0f);  // left where the cancel found it
    EXPECT_EQ(other.GetTransform().Position().x, 4.0f);
    EXPECT_FALSE(survivor.IsAlive());
}

TEST_F(TweensTest, CancelWithCompletionJumpsToTheEnd) {
    int completed = 0;
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { transform.SetPosition({v, 0, 0}); })
        .SetLoops(2, LoopType::PingPong)
        .OnComplete([&] { ++completed; });
    Tween::Move(object, {0, 9, 0}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completed; });
    Frames(1);
    // At this point x is 0.25 and the move is still in its delay of 5 s. Cancelling with
    // completion gives each tween its final value and runs its callback, so both are counted.
    EXPECT_EQ(tweens.Cancel(object, true), 2);
    EXPECT_EQ(completed, 2);
    // The ping-pong ends back at its start; the delayed move read its start, then jumped.
    EXPECT_EQ(transform.Position(), glm::vec3(0, 9, 0));
}

TEST_F(TweensTest, CancelById) {
    int completed = 0;
    const TweenHandle a = Tween::MoveX(object, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    const TweenHandle b = Tween::MoveY(object, 4.0f, 1.0f);
    EXPECT_NE(a.Id(), b.Id());
    // Automatic ids start at this bound, so an id chosen below it cannot meet one of them.
    EXPECT_GE(a.Id(), Tweens::FirstAutomaticId);
    EXPECT_EQ(tweens.Cancel(a.Id()), 1);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
    // The id went with its tween, so a second cancel finds nothing to end.
    EXPECT_EQ(tweens.Cancel(a.Id()), 0);

    // A chosen id groups tweens.
    Tween::Scale(object, 2.0f, 1.0f).SetId(7);
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [](float) {}).SetId(7);
    EXPECT_TRUE(tweens.IsTweening(7));
    EXPECT_EQ(Tween::Cancel(7), 2);
    EXPECT_FALSE(tweens.IsTweening(7));
    // Five frames would have finished all the cancelled tweens. As they were ended before their
    // first step, the scale is still 1.
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
}

TEST_F(TweensTest, HandleCancelAndCancelAll) {
    int completed = 0;
    TweenHandle a = Tween::MoveX(object, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween::MoveY(object, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    a.Cancel(true);
    // The end value is written inside the cancel, without any frame having run.
    EXPECT_EQ(transform.Position().x, 4.0f);
    EXPECT_EQ(completed, 1);
    a.Cancel(true);  // already gone: nothing
    EXPECT_EQ(completed, 1);
    // Only the MoveY is left to count. It is dropped without completion, so `completed` stays at
    // 1.
    EXPECT_EQ(tweens.CancelAll(), 1);
    EXPECT_EQ(tweens.Count(), 0);
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, StaleHandleLeavesTheSlotsNextTweenAlone) {
    // A time of zero ends this tween on the first frame and frees its slot for the next one.
    TweenHandle old = Tween::MoveX(object, 1.0f, 0.0f);
    Frames(1);
    ASSERT_FALSE(old.IsAlive());
    const TweenHandle fresh = Tween::MoveY(object, 1.0f, 1.0f);  // reuses the freed slot
    // One slot has served both tweens, so the old handle points at the slot that now belongs to
    // the new one. The slot alone cannot tell them apart.
    EXPECT_EQ(tweens.SlotCount(), 1);
    // Each of these calls has to do nothing. Reaching the new tween, they would hold it, delay it,
    // loop it forever or end it, and y would not be 1 after four frames.
    old.Pause();
    old.SetDelay(3.0f).SetLoops(-1);
    old.Cancel();
    // The callback list of a dead handle can still be asked for and added to, but what is added
    // must not run when the new tween completes.
    old.Completed() += [] { FAIL() << "added through a stale handle"; };
    EXPECT_TRUE(fresh.IsAlive());
    Frames(4);
    EXPECT_EQ(transform.Position().y, 1.0f);
}

// Pause and time.

TEST_F(TweensTest, PauseHoldsAndResumeGoesOn) {
    TweenHandle handle = Tween::MoveX(object, 4.0f, 1.0f);
    Frames(1);
    handle.Pause();
    EXPECT_TRUE(handle.IsPaused());
    EXPECT_TRUE(handle.IsAlive());
    // These frames do not count for the tween. It runs for one frame before the pause and three
    // after, four in all, and the first one after the resume gives 2.
    Frames(3);
    EXPECT_EQ(transform.Position().x, 1.0f);
    handle.Resume();
    Frames(1);
    EXPECT_EQ(transform.Position().x, 2.0f);
    Frames(2);
    EXPECT_EQ(transform.Position().x, 4.0f);
}

TEST_F(TweensTest, UnscaledTweenRunsWhileTimeStandsStill) {
    SceneObject& modal = scene.CreateObject("modal");
    Tween::MoveX(object, 4.0f, 1.0f);
    Tween::MoveX(modal, 4.0f, 1.0f).SetIgnoreTimeScale();
    scene.GetTime().setTimeScale(0.0f);
    // One second of unscaled time: the modal's tween is done, while the other one has not moved
    // and is still alive for the check at double speed.
    Frames(4);
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_EQ(modal.GetTransform().Position().x, 4.0f);
    scene.GetTime().setTimeScale(2.0f);  // 0.5 s of scaled time a frame
    Frames(1);
    EXPECT_EQ(transform.Position().x, 2.0f);
}

// Completion.

TEST_F(TweensTest, CompletionAddedAndRemovedByIdentity) {
    Counter kept, removed;
    // Both delegates use the same method and differ only in the object, so the removal below must
    // compare the object too.
    const TweenHandle::Callback keptHit(&kept, &Counter::Hit);
    const TweenHandle::Callback removedHit(&removed, &Counter::Hit);
    TweenHandle handle = Tween::MoveX(object, 4.0f, 1.0f);
    handle.Completed() += keptHit;
    handle.Completed() += removedHit;
    handle.Completed() -= TweenHandle::Callback(&removed, &Counter::Hit);  // an equal delegate removes it
    EXPECT_TRUE(handle.Completed().Contains(keptHit));
    EXPECT_FALSE(handle.Completed().Contains(removedHit));
    // Two frames past the end, so a completion raised more than once would be counted.
    Frames(6);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(removed.calls, 0);
}

TEST_F(TweensTest, CompletionRunsAfterTheFinalValue) {
    float xAtCompletion = -1.0f;
    // OutElastic swings around the end value before it settles. The callback must read exactly 4,
    // so the final value is written before the completion runs.
    Tween::MoveX(object, 4.0f, 1.0f).SetEase(Ease::OutElastic).OnComplete([&] {
        xAtCompletion = transform.Position().x;
    });
    Frames(4);
    EXPECT_EQ(xAtCompletion, 4.0f);
}

TEST_F(TweensTest, CompletionMayRemoveALaterCallback) {
    Counter later;
    const TweenHandle::Callback laterHit(&later, &Counter::Hit);
    TweenHandle handle = Tween::MoveX(object, 4.0f, 1.0f);
    // Added first, so it runs while `laterHit` still waits for its turn. The removal must take
    // effect in the round of calls already under way.
    handle.OnComplete([&] { handle.Completed() -= laterHit; });
    handle.Completed() += laterHit;
    Frames(4);
    EXPECT_EQ(later.calls, 0);
}

TEST_F(TweensTest, CompletionMayStartATweenOnTheSameObjectAndCancelOthers) {
    SceneObject& other = scene.CreateObject("other");
    // Covers 25 a second and is stepped before the other tween in the fourth frame, so it stands
    // at 25 when that one's completion cancels it.
    Tween::MoveX(other, 100.0f, 4.0f);
    int secondCompleted = 0;
    Tween::MoveX(object, 4.0f, 1.0f).OnComplete([&] {
        Tween::Cancel(other);
        Tween::Cancel(object);  // the finishing tween is past cancelling; the new one is started after
        Tween::MoveY(object, 2.0f, 0.5f).OnComplete([&] { ++secondCompleted; });
    });
    Frames(4);
    EXPECT_TRUE(tweens.IsTweening(object));
    EXPECT_FALSE(tweens.IsTweening(other));
    // The tween started in the callback lasts 0.5 s, so two more frames bring y to 2 while x stays
    // where the first tween left it.
    Frames(2);
    EXPECT_EQ(transform.Position(), glm::vec3(4, 2, 0));
    EXPECT_EQ(secondCompleted, 1);
    EXPECT_EQ(other.GetTransform().Position().x, 25.0f);
}

TEST_F(TweensTest, StepCallbackMayCancelItsOwnTween) {
    std::vector<float> seen;
    int completed = 0;
    // Declared before the tween is started, because the callback refers to it and the assignment
    // happens only after the whole chain has returned.
    TweenHandle handle;
    const std::string label = "a capture the callback reads after cancelling";
    // `label` is captured by value and so lives inside the callback. Cancelling from within must
    // not destroy the callback until it returns, or the read on the next line would touch a dead
    // string.
    handle = Tween::Value(object, 0.0f, 1.0f, 1.0f, [&, label](float v) {
                 if (v >= 0.5f) handle.Cancel();
                 if (!label.empty()) seen.push_back(v);
             }).OnComplete([&] { ++completed; });
    Frames(4);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(TweensTest, CallbackThatThrowsIsLoggedAndOthersGoOn) {
    // The exception is caught around the callback and logged with its text, so the move on the
    // same object still reaches 4.
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("bad step"); });
    Tween::MoveX(object, 4.0f, 1.0f);
    Frames(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad step"));
    EXPECT_EQ(transform.Position().x, 4.0f);
}

// Lifetimes.

TEST_F(TweensTest, DestroyedTargetDropsTheTweenQuietly) {
    SceneObject& doomed = scene.CreateObject("doomed");
    Panel* panel = object.AddComponent<Panel>();
    int completed = 0;
    int steps = 0;
    // Two kinds of target go away here: a whole object and a single component on an object that
    // stays.
    const TweenHandle move = Tween::Move(doomed, {1, 1, 1}, 1.0f).OnComplete([&] { ++completed; });
    Tween::Alpha(*panel, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween::Value(*panel, 0.0f, 1.0f, 1.0f, [&](float) { ++steps; }).OnComplete([&] { ++completed; });
    Frames(1);
    // Destroying only marks the target. It still lives through the next frame, so the value tween
    // makes its second step there, which is why `steps` ends at 2.
    scene.Destroy(doomed);
    scene.Destroy(panel);
    Frames(1);  // destroyed at the end of this frame
    EXPECT_FALSE(move.IsAlive());
    Frames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tweens.Count(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TweensTest, SlotsAreReusedOnceTweensEnd) {
    for (int round = 0; round < 3; ++round) {
        // Thirty tweens in all, but no more than ten at a time. Each round must take over the ten
        // slots that the last one freed.
        for (int i = 0; i < 10; ++i) Tween::MoveX(object, static_cast<float>(i), 0.5f);
        Frames(2);
        EXPECT_EQ(tweens.Count(), 0);
    }
    EXPECT_EQ(tweens.SlotCount(), 10);
}

TEST(TweensLifetimeTest, HandleOutlivingItsSceneIsInert) {
    LogCapture log;
    // Declared outside the block, so that it outlives the scene and the tween service with it.
    TweenHandle handle;
    {
        Scene scene;
        SceneObject& object = scene.CreateObject("object");
        handle = Tween::MoveX(object, 1.0f, 1.0f);
        EXPECT_TRUE(handle.IsAlive());
    }
    EXPECT_FALSE(handle.IsAlive());
    // With the service gone these calls must do nothing. The handle has to know this without
    // touching the service.
    handle.Cancel(true);
    handle.Pause();
    EXPECT_FALSE(handle.IsPaused());
}

TEST(TweensLifetimeTest, FrontUsesTheTargetsScene) {
    LogCapture log;
    Scene first;
    SceneObject& object = first.CreateObject("object");
    Scene second;  // now the active scene
    // The tween belongs to the scene of its target, not to the active one, so frames of `second`
    // leave it where it is and frames of `first` move it.
    Tween::MoveX(object, 4.0f, 1.0f);
    EXPECT_TRUE(first.Service<Tweens>().IsTweening(object));
    second.RunFrames(300);
    EXPECT_EQ(object.GetTransform().Position().x, 0.0f);
    for (int i = 0; i < 4; ++i) first.Step(0.25);
    EXPECT_EQ(object.GetTransform().Position().x, 4.0f);
}
