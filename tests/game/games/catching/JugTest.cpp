/*
 * Checks one ball machine through its public calls: first the plain rules for countdowns and
 * colours, then whole shots on a bare scene, then that shots repeat from a seed. The fixture
 * builds a machine from its template, and a callback appends each landing report to a shared list.
 * A test launches, steps the scene frame by frame and waits for that list to grow or for the ball
 * to be gone. Since a launch is ignored while a ball is out, repeated shots have to wait for the
 * previous landing.
 */
#include "game/games/catching/Jug.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"
#include "game/core/GameplayTemplates.h"
#include "game/core/props/Ball.h"
#include "game/core/props/LandingTarget.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/catching/templates/CatchingTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace Zorvex::Project {
namespace {

// Seconds in a frame, to compare frame counts with the machine's timers: 255 frames are 4.25 s.
constexpr float Frame = 1.0f / 60.0f;

// One machine on a bare scene (no field: the box is the standard field's), aiming at a running
// back that is only a transform.
class JugTest : public ::testing::Test {
public:
    // The templates go into the scene's store before Machine() loads them by path. The seed fixes
    // the scene's random streams, so a failing shot comes back on the next run.
    explicit JugTest(uint64_t seed = 1) : scene(seed) {
        GameplayTemplates::Register(scene->Service<Engine::ResourceStore>());
        CatchingTemplates::Register(scene->Service<Engine::ResourceStore>());
        back = &scene->CreateObject("Runningback").GetTransform();
        back->SetPosition({0.0f, 0.0f, 50.0f});
    }

    // The 30.0f passed to Initialize is the starting line from which the tests build their
    // expected landing z. One frame has already run when the machine is handed over, so tests take
    // their own starting frame afterwards.
    Jug& Machine(const glm::vec3& at = {0.0f, 0.0f, 87.0f}) {
        Engine::SceneObject* object =
            scene->Instantiate(Engine::Resources::LoadTemplate(AssetPaths::Game::Catching::BallMachine));
        object->GetTransform().SetPosition(at);
        Jug& jug = *object->GetComponent<Jug>();
        jug.Initialize(nullptr, Engine::Resources::LoadTemplate(AssetPaths::Game::Props::Ball), 30.0f, back, "AMB");
        jug.OnBallReachedDestination += [this](glm::vec3 at, float radius, int points) {
            landings.push_back({at, radius, points, Engine::Time::FrameCount()});
        };
        scene.Step();
        return jug;
    }

    // One landing report, stamped with its frame so that a test can work out how long the shot
    // took.
    struct Landing {
        glm::vec3 at;
        float radius;
        int points;
        int64_t frame;
    };

    TestSupport::TestScene scene;
    Engine::Transform* back = nullptr;
    std::vector<Landing> landings;
};

// The rule is 4.25 - difficulty / 15: at 15 a full second is gone, and at 20 it gives 2.9167,
// within 0.005 of 2.92.
TEST(JugRules, TheCountdownShortensWithDifficulty) {
    struct Case {
        float difficulty;
        float countdown;
    };
    for (const Case& c : {Case{0.0f, 4.25f}, Case{15.0f, 3.25f}, Case{20.0f, 4.25f - 20.0f / 15.0f}}) {
        EXPECT_FLOAT_EQ(Jug::CountdownFor(c.difficulty), c.countdown) << c.difficulty;
    }
    EXPECT_NEAR(Jug::CountdownFor(20.0f), 2.92f, 0.005f);
}

// Each pair of hex digits is a byte divided by 255, so 8D is 8 * 16 + 13 = 141. Six digits leave
// alpha at 1, a leading # or 0x is skipped, and small letters count as digits too.
TEST(JugRules, ColourTextsReadAsBytesWithOptionalAlpha) {
    struct Case {
        const char* text;
        Engine::Color color;
    };
    const Case cases[] = {
        {"00FF0C8D", {0.0f, 1.0f, 12.0f / 255.0f, 141.0f / 255.0f}},
        {"E0DD60FF", {224.0f / 255.0f, 221.0f / 255.0f, 96.0f / 255.0f, 1.0f}},
        {"FF00008D", {1.0f, 0.0f, 0.0f, 141.0f / 255.0f}},
        {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"0x00ff00", {0.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const Engine::Color color = Jug::HexToRGB(c.text);
        EXPECT_FLOAT_EQ(color.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.color.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.color.a) << c.text;
    }
}

// A shot lands near the back in the box past the starting line, fired so that its 0.03 s a unit
// flight ends exactly with the countdown; the target goes green, yellow, red on the way.
TEST_F(JugTest, AShotIsFiredToLandAsTheCountdownEnds) {
    Jug& jug = Machine();
    // Taken before the launch, because the delay and the landing are both measured from here.
    const int64_t loaded = Engine::Time::FrameCount();
    jug.LaunchBall();
    ASSERT_TRUE(jug.IsBallOut());
    const glm::vec3 landing = jug.LandingPoint();
    EXPECT_LT(glm::length(glm::vec2(landing.x, landing.z - 50.0f)), Jug::PLAYER_RANGE);
    EXPECT_GE(landing.z, 30.0f + Jug::BOX_START + Jug::BOX_MARGIN);
    EXPECT_FLOAT_EQ(landing.y, Jug::TARGET_HEIGHT);
    const float flight = ObjectTrajectory::PassFlightTime(glm::distance(jug.LaunchPosition()->Position(), landing));
    EXPECT_FLOAT_EQ(jug.timeToHit(), 4.25f);
    // The wait is what the flight leaves of the countdown: 60 units take 1.8 s, so the ball would
    // be fired after 2.45 s.
    EXPECT_NEAR(jug.launchDelay(), 4.25f - flight, 1e-4f);
    LandingTarget* target = jug.CurrentTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->GetSceneObject().IsActiveInHierarchy());

    Ball* ball = jug.CurrentBall();
    // Runs at once and gives the frames from loading to the first motion. The limit of 400 frames
    // is well past the 255 of the countdown, so an empty result means the ball was never fired.
    const auto firedAt = [&]() -> std::optional<int64_t> {
        for (int i = 0; i < 400; ++i) {
            if (ball->Trajectory() && ball->Trajectory()->IsInMotion()) return Engine::Time::FrameCount() - loaded;
            scene.Step();
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(firedAt.has_value());
    EXPECT_NEAR(static_cast<float>(*firedAt) * Frame, jug.launchDelay(), 2.5f * Frame);
    ASSERT_TRUE(scene.RunUntil([&] { return !landings.empty(); }, 300, "the landing"));
    EXPECT_NEAR(static_cast<float>(landings[0].frame - loaded) * Frame, 4.25f, 3.0f * Frame);
    EXPECT_NEAR(glm::length(glm::vec2(landings[0].at.x - landing.x, landings[0].at.z - landing.z)), 0.0f, 1e-3f);
    EXPECT_FALSE(jug.IsBallOut());
    EXPECT_FALSE(target->GetSceneObject().IsActiveInHierarchy()) << "the target goes with the ball";
    EXPECT_FALSE(ball->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(jug.canShoot());
    // One frame more than a second, so that rounding in the summed frame times can't leave the
    // reload just short.
    scene.Step(61);
    EXPECT_TRUE(jug.canShoot()) << "reloaded a second after the landing";
}

TEST_F(JugTest, TheTargetTurnsFromGreenToYellowToRed) {
    Jug& jug = Machine();
    jug.LaunchBall();
    const auto tint = [&] { return jug.CurrentTarget()->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>()->GetColor(); };
    EXPECT_EQ(tint(), Jug::HexToRGB(Jug::GreenText));
    // The colour is sampled about 102 frames in, 40% of the 255, and again at about 191, or 75%.
    // The ball is still out both times.
    scene.Step(static_cast<int>(4.25f * 0.4f * 60.0f));
    EXPECT_EQ(tint(), Jug::HexToRGB(Jug::YellowText));
    scene.Step(static_cast<int>(4.25f * 0.35f * 60.0f));
    EXPECT_EQ(tint(), Jug::HexToRGB(Jug::RedText));
}

// A flight longer than the countdown fires at once and lands late, the target red.
TEST_F(JugTest, AFlightLongerThanTheCountdownFiresOnTheNextFrame) {
    // From z = -60 the ball has about 90 units or more to fly, some 2.7 s, while the countdown
    // rule gives 4.25 - 60 / 15 = 0.25 s. The delay therefore comes out negative.
    Jug& jug = Machine({0.0f, 0.0f, -60.0f});
    jug.SetDifficulty(60.0f);
    jug.LaunchBall();
    ASSERT_LT(jug.launchDelay(), 0.0f);
    Ball* ball = jug.CurrentBall();
    scene.Step();
    EXPECT_TRUE(ball->Trajectory()->IsInMotion());
    scene.Step(static_cast<int>(ball->Trajectory()->FlightTime() * 60.0f) + 3);
    ASSERT_EQ(landings.size(), 1u);
}

TEST_F(JugTest, LaunchingWhileABallIsOutChangesNothing) {
    Jug& jug = Machine();
    jug.LaunchBall();
    const glm::vec3 landing = jug.LandingPoint();
    scene.Step(30);
    const float left = jug.hitTimer();
    // Difficulty 15 would mean 3.25 s, so a countdown still at 4.25 shows that it was fixed at the
    // first launch.
    jug.SetDifficulty(15.0f);
    jug.LaunchBall();
    EXPECT_EQ(jug.LandingPoint(), landing);
    EXPECT_FLOAT_EQ(jug.hitTimer(), left);
    EXPECT_FLOAT_EQ(jug.timeToHit(), 4.25f);
    // Long enough for the first ball to land, and for a second one to show up if the ignored
    // launch had queued it.
    scene.Step(300);
    EXPECT_EQ(landings.size(), 1u);
}

// Shot after shot with the one reused target: a target still sliding when its ball lands is worth
// double, a still one its size's points, and the radius is the size's.
TEST_F(JugTest, AMovingTargetReportsDoublePoints) {
    Jug& jug = Machine();
    int moving = 0;
    int still = 0;
    // Size and sliding are drawn at random, so it shoots until both kinds have been seen, at most
    // 12 times.
    for (int shot = 0; shot < 12 && (moving == 0 || still == 0); ++shot) {
        jug.LaunchBall();
        LandingTarget* target = jug.CurrentTarget();
        ASSERT_NE(target, nullptr);
        // Sliding, size and radius are read while the ball is out, since the target is switched
        // off at the landing and reused for the next shot.
        const bool slides = target->IsMoving();
        const int base = target->size() == LandingTarget::Size::Large    ? LandingTarget::LARGE_TARGET_POINTS
                         : target->size() == LandingTarget::Size::Medium ? LandingTarget::MEDIUM_TARGET_POINTS
                                                                          : LandingTarget::SMALL_TARGET_POINTS;
        const float radius = target->maxDistance();
        const size_t before = landings.size();
        ASSERT_TRUE(scene.RunUntil([&] { return landings.size() > before; }, 400, "the landing"));
        EXPECT_EQ(landings.back().points, slides ? 2 * base : base) << "shot " << shot;
        EXPECT_FLOAT_EQ(landings.back().radius, radius);
        (slides ? moving : still) += 1;
    }
    EXPECT_GT(moving, 0);
    EXPECT_GT(still, 0);
}

// A back out of reach of the whole box does not keep the machine drawing: after its draws it takes
// the box's point nearest him.
TEST_F(JugTest, ABackOutOfReachGetsTheNearestPointOfTheBox) {
    back->SetPosition({50.0f, 0.0f, -80.0f});
    Jug& jug = Machine();
    // A copy of the generator from before the launch, which can be advanced by hand without
    // touching the scene's own.
    Engine::Random drawn = scene->GetRandom().Default();
    jug.LaunchBall();
    // Two numbers a draw, the machine's whole allowance of draws and not one more (and a sliding
    // target's start).
    const int draws = Jug::MaxPositionDraws + (jug.CurrentTarget()->IsMoving() ? 1 : 0);
    for (int i = 0; i < 2 * draws; ++i) drawn.Value();
    // Equal next numbers mean that both generators stand at the same place; one draw too many or
    // too few would set them apart.
    EXPECT_EQ(drawn.NextUInt(), scene->GetRandom().Default().NextUInt());
    ASSERT_TRUE(jug.IsBallOut());
    const glm::vec3 landing = jug.LandingPoint();
    // The back is beyond the box's side in x and short of its start in z, so the nearest point is
    // a corner: the largest x and the smallest z, each a margin inside.
    EXPECT_FLOAT_EQ(landing.x, 35.625f - Jug::BOX_MARGIN);
    EXPECT_FLOAT_EQ(landing.z, 30.0f + Jug::BOX_START + Jug::BOX_MARGIN);
}

// The machine draws from the scene's seeded streams: the same seed, the same shots.
TEST(JugReplay, TheSameSeedShootsTheSameShots) {
    struct Shot {
        glm::vec3 landing;
        LandingTarget::Size size;
        bool moving;
    };
    const auto play = [](uint64_t seed) {
        // A fixture built by hand needs a TestBody, which is pure virtual in the base class. Each
        // call gets a new scene, so nothing carries over from one run to the next.
        struct Seeded : JugTest {
            explicit Seeded(uint64_t s) : JugTest(s) {}
            void TestBody() override {}
        } test(seed);
        Jug& jug = test.Machine();
        std::vector<Shot> shots;
        for (int i = 0; i < 4; ++i) {
            jug.LaunchBall();
            shots.push_back({jug.LandingPoint(), jug.CurrentTarget()->size(), jug.CurrentTarget()->IsMoving()});
            // Without this wait the next launch would be ignored and the same shot recorded again.
            test.scene.RunUntil([&] { return !jug.IsBallOut(); }, 400);
        }
        return shots;
    };
    const std::vector<Shot> first = play(42);
    const std::vector<Shot> again = play(42);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].landing, again[i].landing) << i;
        EXPECT_EQ(first[i].size, again[i].size) << i;
        EXPECT_EQ(first[i].moving, again[i].moving) << i;
    }
}

} // namespace
} // namespace Zorvex::Project
