#include "game/core/cameras/GameCameras.h"
#include "game/core/cameras/VirtualCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/resources/Resources.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/cameras/CameraTurnToFace.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/data/constants/AssetPaths.h"

namespace Zorvex::Project {

namespace {

// High over the bottom end of the stadium, looking up the field: where the fly-in begins.
const glm::vec3 IntroStartPosition(0.0f, 45.0f, -120.0f);
const glm::vec3 IntroStartAngles(25.0f, 0.0f, 0.0f);

} // namespace

void GameCameras::AddTo(Engine::SceneObject& mainCamera) {
    Engine::Scene& scene = mainCamera.GetScene();
    Engine::Transform& camera = mainCamera.GetTransform();

    Engine::SceneObject& start = scene.CreateObject("CameraIntroStart");
    start.GetTransform().SetPositionAndRotation(IntroStartPosition, Engine::Math::Euler(IntroStartAngles));
    // The end point is the camera's own resting pose until a game gives it the play's pose.
    Engine::SceneObject& end = scene.CreateObject("CameraIntroEnd");
    end.GetTransform().SetPositionAndRotation(camera.Position(), camera.Rotation());

    mainCamera.AddComponent<CameraIntroFlythrough>()->SetPoints(&start.GetTransform(), &end.GetTransform());
    mainCamera.AddComponent<CameraTurnToFace>();
    mainCamera.AddComponent<CameraFollow>();
    // The cinematic rig's brain stays off until a celebration turns the rig on.
    auto* brain = mainCamera.AddComponent<Engine::CameraBrain>();
    brain->SetDefaultBlendTime(1.0f);
    brain->SetEnabled(false);
}

VirtualCameras* GameCameras::AddVirtualCameras(Engine::Scene& scene) {
    Engine::TemplatePtr rigTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::Props::VirtualCameras);
    if (!rigTemplate) return nullptr;
    Engine::SceneObject* rig = scene.Instantiate(rigTemplate);
    auto* cameras = rig ? rig->GetComponent<VirtualCameras>() : nullptr;
    if (!cameras) {
        Engine::Log::Error("[GameCameras]AddVirtualCameras- The camera rig has no VirtualCameras");
        return nullptr;
    }
    Engine::Camera* main = Engine::Camera::Main();
    if (main) cameras->SetCameraBrain(main->GetSceneObject().GetComponent<Engine::CameraBrain>());
    // Off until a celebration asks for it; plays run on the game's own camera.
    Engine::CameraBrain* brain = cameras->CameraBrain();
    if (brain) brain->SetEnabled(false);
    rig->SetActive(false);
    return cameras;
}

} // namespace Zorvex::Project
