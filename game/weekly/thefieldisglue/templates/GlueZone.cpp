/*
 * Builds a glue patch from two objects: a root with the trigger and the zone component, and a flat
 * textured child that shows the goo. Both sizes come from the manager's half width and half
 * length, so a change there keeps picture and trigger in step.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/thefieldisglue/GlueZone.h"
#include "game/weekly/thefieldisglue/GlueZoneManager.h"
#include "game/weekly/thefieldisglue/templates/TheFieldIsGlueTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& TheFieldIsGlueTemplates::BuildGlueZone(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("GlueZone");
    // The trigger a little inside the puddle's edge, so a figure sticks where the glue shows.
    auto* trigger = root.AddComponent<Engine::BoxCollider>();
    // The 4 taken off is 2 on each side: a puddle of 23 by 22 gets a trigger of 19 by 18.
    trigger->SetSize({2.0f * GlueZoneManager::GLUE_ZONE_HALF_WIDTH - 4.0f, 1.2f, 2.0f * GlueZoneManager::GLUE_ZONE_HALF_LENGTH - 4.0f});
    // Half the height of 1.2, so the box stands on the root's ground level instead of sinking
    // halfway below it.
    trigger->SetCenter({0.0f, 0.6f, 0.0f});
    trigger->SetTrigger(true);
    Engine::SceneObject& puddle = scene.CreateObject("Puddle", &root.GetTransform());
    // Lifted slightly so the flat puddle does not share a plane with ground at the root's height.
    puddle.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    auto* renderer = puddle.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(
        Engine::MeshPrimitives::Plane(2.0f * GlueZoneManager::GLUE_ZONE_HALF_WIDTH, 2.0f * GlueZoneManager::GLUE_ZONE_HALF_LENGTH));
    // Honey-yellow goo; the manager fades its alpha in and out.
    auto material = std::make_shared<Engine::Material>("GlueZone", "Unlit/Texture");
    // Alpha starts at 0, so a new patch is invisible until it is faded in.
    material->SetColor(Engine::Material::MAIN_COLOR, {1.0f, 0.84f, 0.3f, 0.0f});
    material->SetMainTexture(Engine::Resources::Load<Engine::Texture2D>(AssetPaths::Game::TheFieldIsGlue::GlueSplatTexture));
    material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    renderer->SetSharedMaterial(std::move(material));
    root.AddComponent<GlueZone>();
    return root;
}

} // namespace Zorvex::Project
