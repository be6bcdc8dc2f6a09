#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double FRAME = 0.1;

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        auto& main = scene.CreateObject("Main Camera");
        main.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = main.AddComponent<Camera>();
        brain = main.AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(1.0f);
    }
    VirtualCamera& MakeVirtual(const char* name, int priority, const glm::vec3& position) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto* v = o.AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return *v;
    }
    glm::vec3 CameraPosition() const { return camera->GetTransform().Position(); }

    LogCapture log;
    Scene scene;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

} // namespace

// Which virtual camera the brain takes, step by step: priorities, ties to the one made live last,
// going back when the winner is switched off or deactivated.
TEST_F(VirtualCameraTest, TheBestLiveCameraWins) {
    brain->SetDefaultBlendTime(0);
    VirtualCamera& wide = MakeVirtual("wide", 10, {0, 20, -40});
    VirtualCamera& close = MakeVirtual("close", 10, {0, 3, -6});
    VirtualCamera& replay = MakeVirtual("replay", 20, {10, 5, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        VirtualCamera* expected;
    };
    const std::vector<Step> steps = {
        {"highest priority", [] {}, &replay},
        {"winner switched off", [&] { replay.SetEnabled(false); }, &close},
        {"tie goes to the one live last", [&] {
             wide.SetEnabled(false);
             wide.SetEnabled(true);
         }, &wide},
        {"priority raised", [&] { close.SetPriority(11); }, &close},
        {"winner's object inactive", [&] { close.GetSceneObject().SetActive(false); }, &wide},
        {"none live", [&] { wide.SetEnabled(false); }, nullptr},
    };
    for (const Step& step : steps) {
        step.change();
        scene.Step(FRAME);
        EXPECT_EQ(brain->ActiveVirtualCamera(), step.expected) << step.what;
        if (step.expected) {
            EXPECT_EQ(CameraPosition(), step.expected->GetTransform().Position()) << step.what;
        }
    }
    // With none live the camera stays where the last one left it.
    EXPECT_EQ(CameraPosition(), wide.GetTransform().Position());
}

TEST_F(VirtualCameraTest, FollowsWithOffsetAndLooksAtItsTarget) {
    auto& carrier = scene.CreateObject("carrier");
    auto& ball = scene.CreateObject("ball");
    VirtualCamera& chase = MakeVirtual("chase", 10, {0, 0, 0});
    chase.SetFollow(&carrier.GetTransform());
    chase.SetFollowOffset({0, 4, -8});
    chase.SetLookAt(&ball.GetTransform());
    chase.SetFieldOfView(40);
    carrier.GetTransform().SetPosition({5, 0, 10});
    ball.GetTransform().SetPosition({5, 4, 30});
    scene.Step(FRAME);
    EXPECT_EQ(CameraPosition(), glm::vec3(5, 4, 2));
    const glm::vec3 forward = camera->GetTransform().Forward();
    EXPECT_NEAR(glm::dot(forward, glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);

    carrier.GetTransform().SetPosition({-5, 0, 10});
    scene.Step(FRAME);
    EXPECT_EQ(CameraPosition(), glm::vec3(-5, 4, 2));
    EXPECT_EQ(chase.GetTransform().Position(), glm::vec3(-5, 4, 2));  // the virtual camera moved too
}

// The first camera is taken at once; a change blends, eased, over the blend time on scaled time,
// and a disabled brain leaves the camera alone.
TEST_F(VirtualCameraTest, ChangesBlendOverTheBlendTime) {
    VirtualCamera& a = MakeVirtual("a", 10, {0, 0, 0});
    scene.Step(FRAME);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera& b = MakeVirtual("b", 20, {10, 0, 0});
    scene.Step(FRAME);  // the change is seen: still where it was
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(CameraPosition().x, 0);
    std::vector<float> xs;
    for (int i = 0; i < 11; ++i) {
        scene.Step(FRAME);
        xs.push_back(CameraPosition().x);
    }
    EXPECT_NEAR(xs[4], 5.0f, 1e-4f);  // half way at half the time
    EXPECT_LT(xs[0], 1.0f);           // eased: slow to start
    for (size_t i = 1; i < 10; ++i) EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_NEAR(xs[9], 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(xs.back(), 10);
    EXPECT_FALSE(brain->IsBlending());

    brain->SetEnabled(false);
    a.SetPriority(30);
    scene.Step(FRAME);
    EXPECT_EQ(CameraPosition(), b.GetTransform().Position());
    // Switched back on, it takes the best camera at once.
    brain->SetEnabled(true);
    scene.Step(FRAME);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f));
}
