/*
 * Boots the whole game through the shell fixture until the menu has settled, then checks how two
 * props are wired into the scene. One test looks at the components on the main camera and at the
 * rig that drives it, the other at where a landing target's arrow hangs and how long it lives.
 * Each test calls Boot first, because the camera, the rig and the UI container are reached through
 * root right afterwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/cameras/CameraTurnToFace.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/props/LandingTarget.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace ShellTesting;

class PropsInTheGameScene : public ShellFixture {
protected:
    void Boot() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu"));
    }
};

TEST_F(PropsInTheGameScene, TheMainCameraCarriesTheGameCamerasAndTheControllerTheRig) {
    Boot();
    Engine::Camera* camera = root->mainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<CameraIntroFlythrough>(), nullptr);
    EXPECT_NE(camera->GetComponent<CameraTurnToFace>(), nullptr);
    EXPECT_NE(camera->GetComponent<CameraFollow>(), nullptr);
    ASSERT_NE(camera->GetComponent<Engine::CameraBrain>(), nullptr);
    // The menus keep their own view: the brain and the rig stay off until a celebration.
    EXPECT_FALSE(camera->GetComponent<Engine::CameraBrain>()->IsEnabled());
    auto* rig = dynamic_cast<VirtualCameras*>(root->VirtualCameras());
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(rig->CameraBrain(), camera->GetComponent<Engine::CameraBrain>());
    EXPECT_EQ(rig->Cameras().size(), 11u);
}

TEST_F(PropsInTheGameScene, ALandingTargetsArrowLivesUnderTheUiContainerAndGoesWithIt) {
    Boot();
    Engine::SceneObject* object =
        Scene().Instantiate(Engine::Resources::LoadTemplate(AssetPaths::Game::Props::LandingTarget));
    auto* target = object->GetComponent<LandingTarget>();
    target->Initialize(LandingTarget::Size::Small);
    // The arrow hangs under the UI container and not under its target, so the hierarchy alone
    // would not take it along. A Ref is held because it turns false once the object is gone, where
    // a raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> arrow(target->Arrow());
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetTransform().Parent(), root->ViewManager()->Container());
    testScene->Step(2);
    Scene().Destroy(object);
    testScene->Step(3);
    EXPECT_FALSE(arrow);
}

} // namespace
