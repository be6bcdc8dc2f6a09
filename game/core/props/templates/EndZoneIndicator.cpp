/*
 * Builds the end zone meter as a small tree: a root carrying EndzoneIndicator and, below it, thin
 * boxes for the meter, the success zone and the arrow bar. Quad makes each box from a mesh and a
 * tinted material. The builder then hands the component what it works on; the zone material is the
 * same object the meter's renderer draws with.
 */
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/templates/PropsBuilders.h"

#include <memory>

namespace Zorvex::Project {

namespace {

std::shared_ptr<Engine::Material> Tinted(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    return material;
}

// `lift` runs along local -z, which points up once the root is turned 90 degrees about x. The
// lifts 0.001, 0.003 and 0.005 are one box thickness (0.002) apart, so the visible faces lie at
// different heights and do not fight for depth.
Engine::MeshRenderer& Quad(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec3 size, float lift,
                           std::shared_ptr<Engine::Material> material) {
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -lift));
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(Engine::MeshPrimitives::Box(size));
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

} // namespace

// A unit strip in its own x-y plane (x across the meter, y along the end zone's depth), laid flat on
// the field; the kicking logic scales it to the end zone and places it.
Engine::SceneObject& PropsBuilders::EndZoneIndicator(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("EndZoneIndicator");
    root.GetTransform().SetRotation(Engine::Math::Euler(glm::vec3(90.0f, 0.0f, 0.0f)));
    auto* meter = root.AddComponent<EndzoneIndicator>();

    auto zone = Tinted("EndZoneMeter", Engine::Color(0.85f, 0.15f, 0.1f, 0.45f));
    // The success and fail colours repeat the tints of the success quad and of the meter itself,
    // so each pair has to be changed together to stay matched.
    zone->SetColor("_SuccessColor", Engine::Color(0.2f, 0.9f, 0.3f, 0.8f));
    zone->SetColor("_FailColor", Engine::Color(0.85f, 0.15f, 0.1f, 0.45f));
    zone->SetFloat("_LeftBound", 0.45f);
    zone->SetFloat("_RightBound", 0.55f);
    Quad(scene, "Meter", root.GetTransform(), glm::vec3(1.0f, 1.0f, 0.002f), 0.001f, zone);
    meter->SetZoneMaterial(zone);
    Engine::MeshRenderer& success = Quad(scene, "SuccessZone", root.GetTransform(), glm::vec3(1.0f, 1.0f, 0.002f),
                                         0.003f, Tinted("EndZoneSuccess", Engine::Color(0.2f, 0.9f, 0.3f, 0.8f)));
    meter->SetSuccessZone(&success.GetSceneObject());

    // The arrow is an empty pivot with the bar below it, so moving the pivot along the meter
    // leaves the bar's own 0.005 lift alone.
    Engine::SceneObject& arrow = scene.CreateObject("Arrow", &root.GetTransform());
    Quad(scene, "ArrowBar", arrow.GetTransform(), glm::vec3(0.02f, 1.1f, 0.002f), 0.005f,
         Tinted("EndZoneArrow", Engine::Color::White()));
    meter->SetArrow(&arrow);
    return root;
}

} // namespace Zorvex::Project
