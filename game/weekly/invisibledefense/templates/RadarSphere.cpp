/*
 * Builds the sphere that both shows and performs the radar's sweep, with collider, receiver and
 * shell on one object so that a single scale drives them all.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/weekly/invisibledefense/InvisibleDefenseRadar.h"
#include "game/weekly/invisibledefense/templates/InvisibleDefenseTemplates.h"

namespace Zorvex::Project {

// A faint sky-blue shell: the radar's reach as it grows over the field.
Engine::SceneObject& InvisibleDefenseTemplates::BuildRadarSphere(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("RadarSphere");
    auto* trigger = root.AddComponent<Engine::SphereCollider>();
    trigger->SetRadius(0.5f);
    // A trigger reports the bodies that enter it without pushing them, and InvisibleDefenseRadar
    // receives those reports.
    trigger->SetTrigger(true);
    root.AddComponent<InvisibleDefenseRadar>();
    auto* shell = root.AddComponent<Engine::MeshRenderer>();
    // The same radius as the collider's, so the visible edge stays at the detecting edge at any
    // scale.
    shell->SetSharedMesh(Engine::MeshPrimitives::Sphere(0.5f, 32));
    auto material = std::make_shared<Engine::Material>("RadarSphere", "Unlit/Color");
    material->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(0.35f, 0.8f, 1.0f, 0.14f));
    material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    shell->SetSharedMaterial(std::move(material));
    return root;
}

} // namespace Zorvex::Project
