/*
 * Checks a ball built from its real template: which trails and bursts are emitting, how it spins,
 * and how it drives the path it has been given. The fixture registers the templates, instantiates
 * the ball and runs one frame, so a test begins with a ball that has already been stepped. Tests
 * about flight hand the ball an ObjectTrajectory first, add their handlers, call StartMotion and
 * then step the scene, which is what moves time on. Effects are read from the particle systems
 * themselves and not only from the colour the ball reports.
 */
#include "game/core/props/Ball.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

class BallTest : public ::testing::Test {
protected:
    BallTest() {
        // The templates must be registered before LoadTemplate can find the ball by its asset
        // path.
        PropsTemplates::Register(scene->Service<Engine::ResourceStore>());
        Engine::SceneObject* object =
            scene->Instantiate(Engine::Resources::LoadTemplate(AssetPaths::Game::Props::Ball));
        ball = object->GetComponent<Ball>();
        scene.Step();
    }

    // Gives one flag for each trail, indexed by the TrailColor value, so a whole state can be
    // compared in one line. Each call also checks that the ribbons agree with the sparks.
    std::array<bool, Ball::TrailCount> Playing() const {
        std::array<bool, Ball::TrailCount> playing{};
        for (int i = 0; i < Ball::TrailCount; ++i) {
            Engine::ParticleSystem* trail = ball->ParticleTrail(static_cast<TrailColor>(i));
            playing[static_cast<size_t>(i)] = trail->IsEmitting();
            // The ribbon beside the sparks goes on and off with them.
            const auto* ribbon = trail->GetSceneObject().GetComponent<Engine::TrailRenderer>();
            EXPECT_TRUE(ribbon && ribbon->emitting == trail->IsEmitting()) << i;
        }
        return playing;
    }
    // Sets a path 20 units along z on the ball and returns it, so that a test can add handlers
    // before the start or look at the path after the ball is gone.
    std::shared_ptr<ObjectTrajectory> Flight(float time = 1.0f) {
        auto path = std::make_shared<ObjectTrajectory>(&ball->GetSceneObject(), glm::vec3(0, 1, 0),
                                                       glm::vec3(0, 1, 20), 5.0f, time);
        ball->SetTrajectory(path);
        return path;
    }

    // The scene is declared first because the constructor body needs it to create the ball. The
    // ball pointer does not own anything and must not be used after DestroyBall and the frames
    // that follow.
    TestSupport::TestScene scene;
    Ball* ball = nullptr;
};

TEST_F(BallTest, TheTemplateHasFiveTrailsAndABurstAllStoppedAtStart) {
    ASSERT_NE(ball, nullptr);
    for (int i = 0; i < Ball::TrailCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ball->ParticleTrail(static_cast<TrailColor>(i)), nullptr);
        EXPECT_FALSE(ball->ParticleTrail(static_cast<TrailColor>(i))->IsEmitting());
    }
    ASSERT_NE(ball->BurstEffect(), nullptr);
    EXPECT_FALSE(ball->BurstEffect()->IsEmitting());
    // Blue is the reported colour from the start, although no trail is playing yet.
    EXPECT_EQ(ball->CurrentTrailColor(), TrailColor::Blue);
}

TEST_F(BallTest, EachTrailColourPlaysOnlyItsTrail) {
    for (int chosen = 0; chosen < Ball::TrailCount; ++chosen) {
        SCOPED_TRACE(chosen);
        // The trail of the pass before is still on here, so the check covers both switching the
        // new one on and switching the old one off.
        ball->ToggleParticleTrail(static_cast<TrailColor>(chosen));
        const auto playing = Playing();
        for (int i = 0; i < Ball::TrailCount; ++i) EXPECT_EQ(playing[static_cast<size_t>(i)], i == chosen) << i;
        EXPECT_EQ(ball->CurrentTrailColor(), static_cast<TrailColor>(chosen));
        EXPECT_FALSE(ball->BurstEffect()->IsEmitting());
    }
}

TEST_F(BallTest, DefaultChangesNoTrailAndBurstPutsEveryTrailOffLeavingTheBurst) {
    ball->ToggleParticleTrail(TrailColor::Red);
    const auto before = Playing();
    ball->ToggleParticleTrail(TrailColor::Default);
    EXPECT_EQ(Playing(), before);
    EXPECT_EQ(ball->CurrentTrailColor(), TrailColor::Red);

    // The interception game bursts the ball where the player touched it: the trail ends there.
    ball->ToggleBurstColors(Engine::Color(0, 1, 0, 1));
    ball->ToggleParticleTrail(TrailColor::Burst);
    // A value-initialised array is all false, meaning that no trail is emitting.
    EXPECT_EQ(Playing(), (std::array<bool, 5>{}));
    EXPECT_EQ(ball->CurrentTrailColor(), TrailColor::Burst);
    EXPECT_TRUE(ball->BurstEffect()->IsEmitting());
}

TEST_F(BallTest, TrailsDrawnWiderComeBackToTheirBuiltWidth) {
    // The widths are saved before the first scaling, as sparks' start size and ribbon's start
    // width, because the later checks need the untouched values. A size of 0.2, say, must read 0.6
    // after both calls with 3, not 1.8, and 0.2 again after the call with 1.
    std::vector<std::pair<float, float>> built;
    for (int i = 0; i < Ball::TrailCount; ++i) {
        Engine::ParticleSystem* trail = ball->ParticleTrail(static_cast<TrailColor>(i));
        built.emplace_back(trail->startSize, trail->GetSceneObject().GetComponent<Engine::TrailRenderer>()->startWidth);
    }
    ball->SetTrailWidthScale(3.0f);
    ball->SetTrailWidthScale(3.0f);  // from the built widths, not thrice thrice
    for (int i = 0; i < Ball::TrailCount; ++i) {
        Engine::ParticleSystem* trail = ball->ParticleTrail(static_cast<TrailColor>(i));
        EXPECT_FLOAT_EQ(trail->startSize, built[static_cast<size_t>(i)].first * 3.0f);
        EXPECT_FLOAT_EQ(trail->GetSceneObject().GetComponent<Engine::TrailRenderer>()->startWidth, built[static_cast<size_t>(i)].second * 3.0f);
    }
    ball->SetTrailWidthScale(1.0f);
    for (int i = 0; i < Ball::TrailCount; ++i) {
        Engine::ParticleSystem* trail = ball->ParticleTrail(static_cast<TrailColor>(i));
        EXPECT_FLOAT_EQ(trail->startSize, built[static_cast<size_t>(i)].first);
    }
}

TEST_F(BallTest, BlueAndGoldTogglesSwapThoseTwoOnly) {
    ball->ToggleParticleTrail(TrailColor::Green);
    ball->ToggleGoldParticleTrail();
    // Green is the last flag and stays on throughout. The gold toggle sets flag 1 and clears flag
    // 0, the blue toggle does the reverse, and neither changes the reported colour.
    EXPECT_EQ(Playing(), (std::array<bool, 5>{false, true, false, false, true}));
    ball->ToggleBlueParticleTrail();
    EXPECT_EQ(Playing(), (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_EQ(ball->CurrentTrailColor(), TrailColor::Green);
}

TEST_F(BallTest, TheBurstFlashesInTheGivenColourAndKeepsItsOrientation) {
    const glm::quat upright = ball->BurstEffect()->GetTransform().Rotation();
    Flight();
    ball->StartMotion();
    ball->ToggleBurstColors(Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(ball->BurstEffect()->IsEmitting());
    EXPECT_EQ(ball->BurstEffect()->startColor, Engine::Color(1, 0, 0, 1));
    scene.Step(5);  // the ball spins; the burst does not spin with it
    const glm::quat now = ball->BurstEffect()->GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no
    // turn. Had the burst followed the ball through 5 frames of 24 degrees, the dot product would
    // be cos(60°) = 0.5.
    EXPECT_NEAR(std::fabs(glm::dot(now, upright)), 1.0f, 1e-4f);
}

TEST_F(BallTest, StartingTwiceSpinsOnce) {
    Flight();
    ball->StartMotion();
    ball->StartMotion();
    const glm::quat before = ball->GetTransform().Rotation();
    scene.Step(3);
    // 1440 degrees a second for three frames of 1/60 s: 72 degrees about x.
    const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(before, ball->GetTransform().Rotation())))));
    EXPECT_NEAR(turned, 72.0f, 0.5f);
}

TEST_F(BallTest, StoppingWithoutAPathStillStopsEveryEffect) {
    ball->ToggleParticleTrail(TrailColor::Yellow);
    ball->ToggleBurstColors(Engine::Color::White());
    // No trajectory was set, so stopping the effects must not depend on there being one.
    ball->StopMotion();
    EXPECT_EQ(Playing(), (std::array<bool, 5>{}));
    EXPECT_FALSE(ball->BurstEffect()->IsEmitting());
}

TEST_F(BallTest, RemoveAllListenersKeepsTheHandlersThatTakeThePath) {
    auto path = Flight(0.2f);
    int plain = 0;
    int withPath = 0;
    path->OnDestinationReached += [&](Engine::SceneObject*) { ++plain; };
    path->OnApexReached += [&] { ++plain; };
    path->OnDestinationReachedWithTrajectory += [&](ObjectTrajectory&) { ++withPath; };
    // The handlers are removed before the start, and the 0.2 s flight is over well within the 30
    // frames, so a plain handler left behind would have been called.
    ball->RemoveAllListeners();
    ball->StartMotion();
    scene.Step(30);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(withPath, 1);
}

TEST_F(BallTest, ABallDestroyedInFlightEndsItsFlight) {
    auto path = Flight();
    int landings = 0;
    path->OnDestinationReached += [&](Engine::SceneObject*) { ++landings; };
    ball->StartMotion();
    scene.Step(10);
    ball->DestroyBall();
    // The flight would have landed after 60 frames. Stepping 80 more goes past that point, and the
    // test's own shared_ptr keeps the path readable after the ball is gone.
    scene.Step(80);
    EXPECT_FALSE(path->IsInMotion());
    EXPECT_EQ(landings, 0);
}

TEST_F(BallTest, ABounceClimbsAQuarterOfTheApexForHalfTheDistance) {
    auto path = std::make_shared<ObjectTrajectory>(&ball->GetSceneObject(), glm::vec3(0, 0, 0), glm::vec3(0, 0, 40),
                                                   8.0f, 1.0f);
    ball->SetTrajectory(path);
    ball->Bounce();
    const auto& bounce = ball->BouncePath();
    ASSERT_NE(bounce, nullptr);
    // The apex is 8 / 4 = 2. The first flight covers 40 units, so the bounce goes 20 further from
    // the landing at z = 40 and ends at z = 60.
    EXPECT_FLOAT_EQ(bounce->ApexHeight(), 2.0f);
    EXPECT_NEAR(bounce->FlightTime(), 0.64f, 1e-5f);
    EXPECT_NEAR(bounce->FinalLocation().z, 60.0f, 1e-4f);
    EXPECT_TRUE(bounce->IsInMotion());
}

} // namespace
} // namespace Zorvex::Project
