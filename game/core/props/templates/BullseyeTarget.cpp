/*
 * Builds a bullseye target: a root with the BullseyeTarget component, a counter-turned content
 * object, and under that a figure and a flat ring. Both are handed to the component. TargetFactory
 * reaches them through it, to dress the figure and send it running, and to keep new targets clear
 * of the ring's bounds.
 */
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "game/core/props/BullseyeTarget.h"
#include "game/core/props/templates/PropsBuilders.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace Zorvex::Project {

namespace {

// The factory turns every target to Euler angles (90, 180, 0); the content turns back, so the
// figure stands and the ring lies on the grass.
const glm::vec3 SpawnAngles(90.0f, 180.0f, 0.0f);

// A flat ring round the figure's feet: an outer band over a faint inner disc.
std::shared_ptr<Engine::Mesh> RingMesh() {
    // The inner disc is thicker and raised by 0.01, so its top does not share a plane with the
    // outer one and flicker.
    return Engine::MeshPrimitives::Merge(
        {{Engine::MeshPrimitives::Cylinder(2.4f, 0.03f, 40), glm::mat4(1.0f)},
         {Engine::MeshPrimitives::Cylinder(1.2f, 0.05f, 32), glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.01f, 0))}},
        "BullseyeRing");
}

std::shared_ptr<Engine::Material> Tinted(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    return material;
}

} // namespace

Engine::SceneObject& PropsBuilders::BullseyeTarget(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("BullseyeTarget");
    auto* target = root.AddComponent<Project::BullseyeTarget>();
    Engine::SceneObject& content = scene.CreateObject("Content", &root.GetTransform());
    // The spawn turn times its inverse is no turn at all, so the ring's 0.03 offset points
    // straight up. If the angles in CreateRandomTarget change, SpawnAngles must change too, or
    // figure and ring tip over.
    content.GetTransform().SetLocalRotation(glm::inverse(Engine::Math::Euler(SpawnAngles)));

    Player& figure = Templates::BuildPlayerFigure<Player>(scene, "Figure", &content.GetTransform());
    target->SetFigure(&figure);

    Engine::SceneObject& ring = scene.CreateObject("Ring", &content.GetTransform());
    ring.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.03f, 0.0f));
    auto* renderer = ring.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(RingMesh());
    const Engine::Color green(0.0f, 1.0f, 12.0f / 255.0f, 141.0f / 255.0f);
    auto team = Tinted("BullseyeTeam", green);
    // Of the three ring materials only this one also carries _TeamColor.
    team->SetColor("_TeamColor", green);
    renderer->SetSharedMaterials({Tinted("BullseyeRing", green), Tinted("BullseyeRim", green), team});
    target->SetRing(&ring);
    return root;
}

} // namespace Zorvex::Project
