/*
 * Draws the ball in flight, a landing target, a bullseye and a kicking meter over a patch of grass
 * in a hidden window, and judges the frame by its pixels. The fixture hands the window to the
 * scene, registers the templates and lays out the props; a test then switches the trail on, starts
 * the motion and steps the scene. World points are projected through the fixture's camera to find
 * the pixel to read. A second test flies the ball again to count allocations once the trail has
 * filled.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/window/WindowService.h"
#include "game/core/players/templates/PlayersTemplates.h"
#include "game/core/props/Ball.h"
#include "game/core/props/BullseyeTarget.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/LandingTarget.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "bench/AllocationCounter.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using WindowTesting::Distance;

namespace {

namespace Project = Zorvex::Project;
using Paths = Project::AssetPaths::Game::Props;

constexpr int Width = 960, Height = 540;
const Color Sky(0.45f, 0.65f, 0.9f, 1.0f);

// The props on a patch of grass, seen from behind and above as the game's camera sees the field.
class PropsInWindow : public ::testing::Test {
protected:
    // Skipping here also skips the test body, which would otherwise run with null pointers. The
    // window service and the templates come first because the objects below are loaded from those
    // templates by path.
    void SetUp() override {
        auto window = WindowTesting::OpenHiddenWindow(Width, Height);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        Scene& s = scene.GetScene();
        s.SetService(std::make_unique<WindowService>(s, std::move(window)));
        Project::PlayersTemplates::Register(s.Service<ResourceStore>());
        Project::PropsTemplates::Register(s.Service<ResourceStore>());

        SceneObject& eye = s.CreateObject("Main Camera");
        eye.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(50);
        // The eye looks 20 units ahead and 8 down, a pitch of about 22 degrees, which brings both
        // the near grass and the meter at z = 20 into view.
        eye.GetTransform().SetPosition({0, 9, -14});
        eye.GetTransform().LookAt(glm::vec3(0, 1, 6));

        auto grass = std::make_shared<Material>("Grass");
        grass->SetColor(Material::MAIN_COLOR, Color(0.2f, 0.55f, 0.2f, 1));
        auto* ground = s.CreateObject("Grass").AddComponent<MeshRenderer>();
        ground->SetSharedMesh(MeshPrimitives::Plane(60, 60));
        ground->SetSharedMaterial(grass);

        ball = s.Instantiate(Resources::LoadTemplate(Paths::Ball))->GetComponent<Project::Ball>();
        ball->GetTransform().SetLocalScale(glm::vec3(3.0f));  // big enough to see its laces here
        path = std::make_shared<Project::ObjectTrajectory>(&ball->GetSceneObject(), glm::vec3(-6, 1, -2),
                                                           glm::vec3(6, 1, 14), 5.0f, 2.0f);
        ball->SetTrajectory(path);

        // The target is turned flat and lifted 0.02 above the grass at y = 0; in the same plane
        // the two surfaces would fight for the same pixels. The bullseye and the meter are raised
        // for the same reason.
        SceneObject* landing = s.Instantiate(Resources::LoadTemplate(Paths::LandingTarget));
        landing->GetTransform().SetPosition({-5, 0.02f, 8});
        landing->GetTransform().SetEulerAngles({90, 0, 0});
        landingTarget = landing->GetComponent<Project::LandingTarget>();
        landingTarget->Initialize(Project::LandingTarget::Size::Large);

        SceneObject* bullseye = s.Instantiate(Resources::LoadTemplate(Paths::BullseyeTarget));
        bullseye->GetTransform().SetPosition({5, 0.25f, 8});
        bullseye->GetTransform().SetEulerAngles({90, 180, 0});
        bullseye->GetComponent<Project::BullseyeTarget>()->Initialize(Project::BullseyeTarget::TargetSize::Large, true);

        SceneObject* meter = s.Instantiate(Resources::LoadTemplate(Project::AssetPaths::Game::Kicking::EndZoneIndicator));
        meter->GetTransform().SetPosition({0, 0.03f, 20});
        meter->GetTransform().SetLocalScale({16, 4, 1});
    }

    // Reads whatever is drawn at the point's pixel, including something nearer that covers it. The
    // coordinates are cut to whole pixels without a range check, so the point must lie in front of
    // the camera and inside the frame.
    Color32 At(const Texture2D& frame, const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Declared first and so destroyed last: the path is released while the scene still stands. The
    // raw pointers below refer to components of this scene and are set by SetUp.
    TestSupport::TestScene scene;
    Camera* camera = nullptr;
    Project::Ball* ball = nullptr;
    Project::LandingTarget* landingTarget = nullptr;
    std::shared_ptr<Project::ObjectTrajectory> path;
};

TEST_F(PropsInWindow, TheBallFliesWithItsTrailOverTheTargetsAndTheMeter) {
    Scene& s = scene.GetScene();
    s.Step();  // the ball starts with its effects off
    ball->ToggleParticleTrail(Project::TrailColor::Gold);
    ball->StartMotion();
    landingTarget->SetColor(Color(1.0f, 0.2f, 0.2f, 0.8f));
    for (int i = 0; i < 45; ++i) s.Step();
    const auto frame = s.Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, "props-in-flight");

    // The ball is leather brown where it flies.
    const Color32 leather = At(*frame, ball->GetTransform().Position());
    // Red must lead blue by more than 30, which rules out the neighbours: the sky has far more
    // blue than red, and the grass colour has equal amounts of both.
    EXPECT_GT(leather.r, leather.b + 30) << "the ball is drawn brown where it is";
    // The gold ribbon behind it.
    int gold = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color32 p = frame->GetPixel32(x, y);
            // The condition adds 0 or 1. A pixel of (220, 180, 60) counts; the landing target's
            // red fails on green, and the sky fails on both red and blue.
            gold += p.r > 170 && p.g > 120 && p.b < 110 && p.r > p.g;
        }
    EXPECT_GT(gold, 150) << "the ball leaves its gold trail";
    // The landing target shows its colour on the grass.
    const Color32 landing = At(*frame, {-5, 0.05f, 8});
    // The grass colour has a red of 0.2, about 51 of 255, so bare grass would stay well below 150.
    EXPECT_GT(landing.r, 150) << "the landing target is tinted";
    EXPECT_GT(Distance(At(*frame, {0, 0.03f, 20}), At(*frame, {0, 0, 12})), 30) << "the meter stands out of the grass";
}

TEST_F(PropsInWindow, AFlightWithItsTrailAllocatesNothingPerFrame) {
    if (!AllocationCounter::Counted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    Scene& s = scene.GetScene();
    // Replaces the fixture's path with one whose last argument is 3 instead of 2; the flight has
    // to outlast the 90 steps after the start.
    path = std::make_shared<Project::ObjectTrajectory>(&ball->GetSceneObject(), glm::vec3(-6, 1, -2),
                                                       glm::vec3(6, 1, 14), 5.0f, 3.0f);
    ball->SetTrajectory(path);
    s.Step();
    ball->ToggleParticleTrail(Project::TrailColor::Blue);
    ball->StartMotion();
    int apexes = 0;
    // The handler refers to a local, so the path must not be stepped once the test body has ended.
    path->OnApexReached += [&apexes] { ++apexes; };
    for (int i = 0; i < 60; ++i) s.Step();  // the trail reaches its length
    // Read after the warm-up, so the growth of the trail is left out and the difference covers the
    // next 30 steps alone.
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < 30; ++i) s.Step();  // over the apex too
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    EXPECT_EQ(apexes, 1);
    // Still in motion at the end, so the counted frames were frames of flight and not of a ball at
    // rest.
    EXPECT_TRUE(path->IsInMotion());
}

} // namespace
