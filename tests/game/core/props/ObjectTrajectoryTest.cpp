/*
 * Checks a flight path: where it lands, in which frame its apex and landing events come, and what
 * happens when it is stopped, aimed anew or loses its object or its owner. StartTrajectoryMotion
 * makes the first advance itself, and each scene step makes one more, so frame counts here start
 * at 0 inside that call. Tests subscribe before starting, because a flight with no duration is
 * over before the call returns. A path may have no object to move; it then only reports positions
 * and events.
 */
#include "game/core/props/ObjectTrajectory.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// Records the events of one path with the frame they came in.
struct Recorder {
    struct Entry {
        std::string what;
        int64_t frame;
    };
    std::vector<Entry> events;
    // Positions as reported by the path, so they can be checked even for a path without an object.
    std::vector<glm::vec3> positions;

    // The handlers keep a pointer to this recorder, so it must not move and must outlive the
    // path's flight. Subscriptions last through Retarget and Reaim, so one call covers all flights
    // of a path and the counts add up over them.
    void Watch(ObjectTrajectory& path) {
        path.OnTrajectoryChanged += [this](glm::vec3 p) { positions.push_back(p); };
        path.OnApexReached += [this] { events.push_back({"apex", Engine::Time::FrameCount()}); };
        path.OnApexReachedWithTrajectory += [this](ObjectTrajectory&) {
            events.push_back({"apexPath", Engine::Time::FrameCount()});
        };
        path.OnDestinationReached += [this](Engine::SceneObject*) {
            events.push_back({"land", Engine::Time::FrameCount()});
        };
        path.OnDestinationReachedWithTrajectory += [this](ObjectTrajectory&) {
            events.push_back({"landPath", Engine::Time::FrameCount()});
        };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e.what == what;
        return n;
    }
    // Gives the frame of the first such event, or -1 if there was none.
    int64_t FrameOf(const std::string& what) const {
        for (const auto& e : events)
            if (e.what == what) return e.frame;
        return -1;
    }
};

class ObjectTrajectoryTest : public ::testing::Test {
protected:
    // Runs one frame before each test.
    ObjectTrajectoryTest() { scene.Step(); }  // the clock has a frame behind it: the first step adds 1/60 s

    TestSupport::TestScene scene;
    // A fixture member, and so destroyed after the paths that the tests create as locals.
    Recorder recorder;
};

// One flight time with the frames its events are due in. After the start call a path has made one
// advance, so n frames later it has made n + 1.
struct TimingCase {
    const char* name;
    float flightTime;
    // Frames after the start (0 = inside StartTrajectoryMotion) of the apex and the landing.
    int apexAfter;
    int landAfter;
};

// Joins the stepped scene and recorder of the fixture with a parameter, so that each flight time
// runs as a test of its own.
class FlightTiming : public ObjectTrajectoryTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FlightTiming, ApexAndLandingComeOnceEachAtTheirFrames) {
    const TimingCase& c = GetParam();
    // No object is given, so only the timing and the reported positions are under test.
    ObjectTrajectory path(nullptr, glm::vec3(0, 1, 0), glm::vec3(0, 1, 20), 5.0f, c.flightTime);
    recorder.Watch(path);
    const int64_t start = Engine::Time::FrameCount();
    path.StartTrajectoryMotion();
    // Five frames past the landing, so that an event raised a second time would be counted.
    scene.Step(c.landAfter + 5);

    EXPECT_EQ(recorder.Count("apex"), 1);
    EXPECT_EQ(recorder.Count("apexPath"), 1);
    EXPECT_EQ(recorder.Count("land"), 1);
    EXPECT_EQ(recorder.Count("landPath"), 1);
    EXPECT_EQ(recorder.FrameOf("apex") - start, c.apexAfter);
    EXPECT_EQ(recorder.FrameOf("land") - start, c.landAfter);
    EXPECT_FALSE(path.IsInMotion());
    for (const glm::vec3& p : recorder.positions) {
        // A flight time of 0 would make elapsed / total 0 / 0. One NaN passed on would spoil the
        // object's position, so each reported point is checked.
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    }
    ASSERT_FALSE(recorder.positions.empty());
    EXPECT_NEAR(recorder.positions.back().z, 20.0f, 1e-4f);
}

// An apex and a landing are not raised in the same frame unless the flight time is 0: a flight of
// half a frame gives its apex at once and its landing a frame later. For one second, the 30th
// advance reaches t = 0.5, which is frame 29 counted from 0. The names in the table become part of
// the test names.
INSTANTIATE_TEST_SUITE_P(
    Flights, FlightTiming,
    ::testing::Values(
        // 60 frames: t passes 0.5 at frame 30 and reaches 1 at frame 60.
        TimingCase{"OneSecond", 1.0f, 29, 59},
        // Two frames: the first step lands exactly on t = 0.5, which is the apex.
        TimingCase{"ExactlyHalfOnAFrame", 2 * Frame, 0, 1},
        // Shorter than a frame: t jumps past 0.5 to 1; the landing follows in the next frame.
        TimingCase{"ShorterThanAFrame", Frame / 2, 0, 1},
        // No flight time at all: over inside the start call, with no NaN on the way.
        TimingCase{"NoTime", 0.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectTrajectoryTest, MovesItsObjectUpToTheApexAndDownToTheGround) {
    Engine::SceneObject& ball = scene->CreateObject("Ball");
    ObjectTrajectory path(&ball, glm::vec3(0, 1, 0), glm::vec3(6, 1, 20), 5.0f, 1.0f);
    float highest = 0;
    // Takes the highest reported point, since the object has already come down when the stepping
    // ends.
    path.OnTrajectoryChanged += [&](glm::vec3 p) { highest = std::max(highest, p.y); };
    path.StartTrajectoryMotion();
    scene.Step(70);

    EXPECT_NEAR(highest, 6.0f, 0.01f);  // start height 1 + apex height 5
    const glm::vec3 end = ball.GetTransform().Position();
    EXPECT_NEAR(end.x, 6.0f, 1e-4f);
    EXPECT_NEAR(end.z, 20.0f, 1e-4f);
    // The end point was given a height of 1, but the flight still comes down to about 0.
    EXPECT_NEAR(end.y, 0.0f, 0.05f);  // the baseline sinks from the start height to the ground
}

TEST_F(ObjectTrajectoryTest, AStoppedFlightResumesWhereItStopped) {
    ObjectTrajectory path(nullptr, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 1.0f);
    recorder.Watch(path);
    path.StartTrajectoryMotion();
    scene.Step(10);
    path.StopTrajectoryMotion();
    // The path has made about 11 of its 60 advances here, so neither event has come. The 100 idle
    // frames would be more than enough to finish the flight if it were still running.
    const float elapsed = path.ElapsedTime();
    scene.Step(100);
    EXPECT_FLOAT_EQ(path.ElapsedTime(), elapsed);
    EXPECT_EQ(recorder.Count("land"), 0);

    path.StartTrajectoryMotion();
    // Resuming leaves fewer than 60 frames to fly. A restart that lost the elapsed time would also
    // fit, which is why ElapsedTime is compared separately above.
    scene.Step(60);
    EXPECT_EQ(recorder.Count("apex"), 1);
    EXPECT_EQ(recorder.Count("land"), 1);
}

TEST_F(ObjectTrajectoryTest, APassTakesThreeHundredthsOfASecondAUnit) {
    // 30 × 0.03 = 0.9.
    EXPECT_FLOAT_EQ(ObjectTrajectory::PassFlightTime(30.0f), 0.9f);
    EXPECT_FLOAT_EQ(ObjectTrajectory::PassFlightTime(0.0f), 0.0f);
}

// A pooled ball flies again on the path it already has: the new flight starts from its beginning,
// to its own end and in its own time, and tells the same subscribers once more.
TEST_F(ObjectTrajectoryTest, ARetargetedPathFliesItsNewFlightFromTheStart) {
    Engine::SceneObject& ball = scene->CreateObject("Ball");
    ObjectTrajectory path(&ball, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 1.0f);
    recorder.Watch(path);
    path.StartTrajectoryMotion();
    scene.Step(70);
    ASSERT_EQ(recorder.Count("land"), 1);

    // The second flight is retargeted in the middle of a third one.
    path.Retarget(glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 1.0f);
    path.StartTrajectoryMotion();
    scene.Step(20);
    // About 21 of 60 advances are done, so the interrupted flight has raised neither its apex nor
    // its landing. That is why the totals below are 2 and not 3.
    path.Retarget(glm::vec3(5, 0, 0), glm::vec3(5, 0, -20), 4.0f, 0.5f);
    EXPECT_FALSE(path.IsInMotion());
    EXPECT_FLOAT_EQ(path.ElapsedTime(), 0.0f);
    const int64_t start = Engine::Time::FrameCount();
    path.StartTrajectoryMotion();
    scene.Step(40);
    EXPECT_EQ(recorder.Count("land"), 2) << "the interrupted flight never lands";
    EXPECT_EQ(recorder.Count("apex"), 2);
    // Half a second is 30 advances, the first of them inside the start call, so the landing comes
    // 29 frames later. Any time kept from the interrupted flight would bring it forward.
    EXPECT_EQ(recorder.events.back().frame - start, 29) << "half a second, from the start again";
    EXPECT_NEAR(ball.GetTransform().Position().z, -20.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 5.0f, 1e-4f);
}

TEST_F(ObjectTrajectoryTest, AFlightEndsSilentlyWhenItsObjectIsDestroyed) {
    Engine::SceneObject& ball = scene->CreateObject("Ball");
    ObjectTrajectory path(&ball, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 1.0f);
    recorder.Watch(path);
    path.StartTrajectoryMotion();
    // Ten frames is well before the apex at frame 29, so neither event has been raised when the
    // object goes. The path outlives its object and must notice the loss by itself.
    scene.Step(10);
    scene->Destroy(&ball);
    scene.Step(80);

    EXPECT_FALSE(path.IsInMotion());
    EXPECT_EQ(recorder.Count("apex"), 0);
    EXPECT_EQ(recorder.Count("land"), 0);
}

// A game's logic that listens to a flight and is gone when the game is quit mid-flight.
class FlightListener : public Engine::Component {
public:
    void OnLanded(Engine::SceneObject*) { ++landings; }
    // Static, so that the count can still be read after the component has been destroyed. It
    // outlives a test too, so the test sets it to 0 first.
    static inline int landings = 0;
};

TEST_F(ObjectTrajectoryTest, AListenerThatIsGoneIsNotCalled) {
    FlightListener::landings = 0;
    Engine::SceneObject& logic = scene->CreateObject("Logic");
    auto* listener = logic.AddComponent<FlightListener>();
    ObjectTrajectory path(nullptr, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 0.5f);
    // Bound as a component and its method instead of a lambda, which gives the event a target
    // whose end it can notice. A lambda with a captured pointer would hide that target.
    path.OnDestinationReached += Engine::Delegate<void(Engine::SceneObject*)>(listener, &FlightListener::OnLanded);
    path.StartTrajectoryMotion();
    scene.Step(5);
    // The path has no object of its own and flies on to its landing; only the listener is gone.
    scene->Destroy(&logic);
    scene.Step(60);
    EXPECT_EQ(FlightListener::landings, 0);
}

TEST_F(ObjectTrajectoryTest, DroppingThePathMidFlightOrInItsOwnLandingIsSafe) {
    auto path = std::make_shared<ObjectTrajectory>(nullptr, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 0.5f);
    path->StartTrajectoryMotion();
    scene.Step(5);
    // The path is destroyed while its routine still has 0.5 s of flight unfinished, and the frames
    // after it show that nothing goes on using it.
    path.reset();  // mid-flight: the flight routine ends with it
    scene.Step(60);

    auto dropped = std::make_shared<ObjectTrajectory>(nullptr, glm::vec3(0), glm::vec3(0, 0, 10), 2.0f, 0.5f);
    int landings = 0;
    // The pointer is captured by reference. A copy would make the path own a handler that owns the
    // path, and reset would then not let go of it. The test's only reference goes while the event
    // is still being raised, so the flight has to allow for that.
    dropped->OnDestinationReached += [&](Engine::SceneObject*) {
        ++landings;
        dropped.reset();  // the logic lets go of the path in its landing handler
    };
    dropped->StartTrajectoryMotion();
    scene.Step(60);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(dropped, nullptr);
}

TEST_F(ObjectTrajectoryTest, ConstructorsPlaceTheLanding) {
    struct Case {
        const char* name;
        std::unique_ptr<ObjectTrajectory> path;
        glm::vec3 landing;
        float apexHeight;
    };
    const glm::vec3 start(2, 0.5f, 10);
    // Without clamping, the landing mirrors the start about the apex: x = 2 + 2 × (4 - 2) = 6, z =
    // 10 + 2 × (20 - 10) = 30. With two apex points the second one counts. In the clamped rows x
    // agrees with start x + apex x: 2 - 10 = -8, and 2 - 40 = -38 is held at -36. The last
    // argument limits z, and -1 turns the clamping off, which leaves the mirrored 2 - 24 = -22.
    Case cases[] = {
        {"apex", std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(4, 7, 20), 1.0f), {6, 0.5f, 30}, 7},
        {"drifting apex",
         std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(2, 5, 20), glm::vec3(3, 6, 20), 1.0f),
         {4, 0.5f, 30},
         6},
        {"clamped inside", std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(-10, 6, 20), 1.0f, -36, 5, true, 60),
         {-8, 0.5f, 30},
         6},
        {"clamped at the side", std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(-40, 6, 20), 1.0f, -36, 5, true, 60),
         {-36, 0.5f, 30},
         6},
        {"clamped along", std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(0, 6, 40), 1.0f, -36, 5, true, 25),
         {2, 0.5f, 25},
         6},
        {"not clamped with z -1",
         std::make_unique<ObjectTrajectory>(nullptr, start, glm::vec3(-10, 6, 20), 1.0f, -36, 5, true, -1),
         {-22, 0.5f, 30},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only x and z are compared; the landing height in the table is not checked.
        EXPECT_NEAR(c.path->FinalLocation().x, c.landing.x, 1e-4f);
        EXPECT_NEAR(c.path->FinalLocation().z, c.landing.z, 1e-4f);
        EXPECT_FLOAT_EQ(c.path->ApexHeight(), c.apexHeight);
    }
}

TEST_F(ObjectTrajectoryTest, AReaimedPathFliesTheNewFlightFromItsStartAsANewPathWould) {
    Engine::SceneObject& ball = scene->CreateObject("Ball");
    ObjectTrajectory kept(&ball, glm::vec3(0, 0, 0), glm::vec3(10, 20, 30), glm::vec3(10, 20, 30), 1.0f);
    recorder.Watch(kept);
    kept.StartTrajectoryMotion();
    // The apex came at frame 29, so the first flight has already raised it but has not landed.
    scene.Step(30);  // stopped half-way by the new aim
    const glm::vec3 start(-5, 0.25f, -2);
    const glm::vec3 apex(25, 20, 60);
    kept.Reaim(start, apex, apex, 1.8f);
    EXPECT_FALSE(kept.IsInMotion());
    kept.StartTrajectoryMotion();
    std::vector<glm::vec3> reaimed;
    // 1.8 s is 108 advances. The start call makes the first one, so the object has landed before
    // the loop ends.
    for (int i = 0; i < 108; ++i) {
        scene.Step();
        reaimed.push_back(ball.GetTransform().Position());
    }
    EXPECT_EQ(recorder.Count("land"), 1) << "only the new flight lands";
    EXPECT_EQ(recorder.Count("apex"), 2) << "the first flight's and the new one's";

    Engine::SceneObject& other = scene->CreateObject("Other");
    // The same flight on a path without a past. Comparing frame by frame catches leftover time or
    // a leftover curve that the end point alone would not show.
    ObjectTrajectory fresh(&other, start, apex, apex, 1.8f);
    fresh.StartTrajectoryMotion();
    for (int i = 0; i < 108; ++i) {
        scene.Step();
        EXPECT_NEAR(glm::distance(other.GetTransform().Position(), reaimed[static_cast<size_t>(i)]), 0.0f, 1e-3f) << "frame " << i;
    }
    // The landing mirrors the start about the apex: x = -5 + 2 × 30 = 55 and z = -2 + 2 × 62 =
    // 122.
    EXPECT_NEAR(reaimed.back().x, start.x + 2.0f * (apex.x - start.x), 0.2f);
    EXPECT_NEAR(reaimed.back().z, start.z + 2.0f * (apex.z - start.z), 0.2f);
}

} // namespace
} // namespace Zorvex::Project
