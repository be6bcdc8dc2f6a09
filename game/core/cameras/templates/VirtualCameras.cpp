/*
 * Builds the camera rig from a table: a root object with the rig component, and under it one
 * inactive child per table row. Each child carries an engine camera and the typed component
 * through which the rig finds and switches it.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/cameras/VirtualCamera.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/cameras/templates/CamerasTemplates.h"

#include <fmt/format.h>

#include <array>

namespace Zorvex::Project {

namespace {

struct CameraPlacement {
    // Has to be unique in the table, since UseCamera stops at the first camera of a type.
    UserDefines::VirtualCameraTypes type;
    const char* name;
    glm::vec3 offset;  // from the dancer, on the field side of him
};

// The default view (DanceCreator) comes first: the random pick never takes the first camera.
constexpr std::array<CameraPlacement, 11> Placements{{
    {UserDefines::VirtualCameraTypes::DanceCreator, "DanceCreator", {0.0f, 2.5f, -7.0f}},
    {UserDefines::VirtualCameraTypes::AirGuitar, "AirGuitar", {-3.0f, 1.5f, -5.0f}},
    {UserDefines::VirtualCameraTypes::BalanceBall, "BalanceBall", {3.0f, 2.0f, -5.0f}},
    {UserDefines::VirtualCameraTypes::BigSpike, "BigSpike", {0.0f, 6.0f, -4.0f}},
    {UserDefines::VirtualCameraTypes::Dab, "Dab", {-5.0f, 2.0f, -3.0f}},
    {UserDefines::VirtualCameraTypes::HammerDance, "HammerDance", {5.0f, 2.0f, -3.0f}},
    {UserDefines::VirtualCameraTypes::Windmill, "Windmill", {0.0f, 1.0f, -6.0f}},
    {UserDefines::VirtualCameraTypes::Splits, "Splits", {-2.0f, 0.8f, -4.0f}},
    {UserDefines::VirtualCameraTypes::Crane, "Crane", {0.0f, 8.0f, -8.0f}},
    {UserDefines::VirtualCameraTypes::Celebrate, "Celebrate", {4.0f, 3.0f, -6.0f}},
    {UserDefines::VirtualCameraTypes::Throw, "Throw", {-4.0f, 3.0f, -6.0f}},
}};

} // namespace

Engine::SceneObject& CamerasTemplates::VirtualCameras(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("VirtualCameras");
    auto* rig = root.AddComponent<Project::VirtualCameras>();
    for (const CameraPlacement& placement : Placements) {
        Engine::SceneObject& object = scene.CreateObject(fmt::format("VCam_{0}", placement.name), &root.GetTransform());
        // Placed above the end zone until a dancer is given to follow.
        object.GetTransform().SetPosition(glm::vec3(0.0f, 3.0f, 70.0f) + placement.offset);
        auto* camera = object.AddComponent<Engine::VirtualCamera>();
        camera->SetFollowOffset(placement.offset);
        camera->SetFieldOfView(VirtualCameras::PlayFieldOfView);
        auto* typed = object.AddComponent<VirtualCamera>();
        // Replaces the component's default type; without this each camera would count as
        // DanceCreator.
        typed->cameraType = placement.type;
        // Adding in table order keeps DanceCreator at index 0, the one UseRandomCamera leaves out.
        rig->AddCamera(typed);
        // All start off; UseCamera or UseVirtualCameras turns them on later.
        object.SetActive(false);
    }
    return root;
}

} // namespace Zorvex::Project
