#include "game/core/field/templates/JumbotronVIPRoom.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/avatar/room/VIP_SuiteSpawner.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "game/core/field/screen/JumbotronVIPRoom.h"

#include <array>
#include <string>

#include <glm/vec3.hpp>

namespace Zorvex::Project::FieldTemplateBuilders {

namespace {

// Fans cheer on either side of the player and a step behind him, a second row higher up.
constexpr std::array<glm::vec3, 4> FanPlaces{{{-1.5f, 0.0f, 0.9f}, {1.5f, 0.0f, 0.9f}, {-0.8f, 0.35f, 1.9f}, {0.8f, 0.35f, 1.9f}}};
constexpr float FanScale = 0.9f;

// The room dresses the avatars itself once it knows the team: nothing spawns on its own.
AvatarSpawner& Spawner(Engine::Scene& scene, Engine::Transform& parent, const std::string& name) {
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto* spawner = object.AddComponent<AvatarSpawner>();
    spawner->autospawn = false;
    return *spawner;
}

} // namespace

Engine::SceneObject& BuildJumbotronVIPRoom(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("JumbotronVIPRoom");
    Engine::Transform& t = root.GetTransform();
    Engine::SceneObject& suite = scene.CreateObject("Suite", &t);
    suite.AddComponent<VIP_SuiteSpawner>()->suiteTemplate = Engine::Resources::LoadTemplate(AvatarRoomTemplates::SuitePath);
    for (size_t i = 0; i < FanPlaces.size(); ++i) {
        AvatarSpawner& fan = Spawner(scene, t, "FanSpawner" + std::to_string(i + 1));
        fan.GetTransform().SetLocalPosition(FanPlaces[i]);
        fan.GetTransform().SetLocalScale(glm::vec3(FanScale));
    }
    Spawner(scene, t, std::string(JumbotronVIPRoom::PLAYER_SPAWNER));
    return root;
}

} // namespace Zorvex::Project::FieldTemplateBuilders
