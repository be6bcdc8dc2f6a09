/*
 * Builds the ring as a flat textured plane with its own material and a RadarEffect that animates
 * it.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/invisibledefense/RadarEffect.h"
#include "game/weekly/invisibledefense/templates/InvisibleDefenseTemplates.h"

namespace Zorvex::Project {

// A bright ring just above the grass around the runner's feet.
Engine::SceneObject& InvisibleDefenseTemplates::BuildRadarEffect(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("RadarEffect");
    root.GetTransform().SetLocalPosition({0.0f, 0.08f, 0.0f});
    auto* ring = root.AddComponent<Engine::MeshRenderer>();
    // The plane measures 1 by 1, so its scale is also its width: at SCALED_UP_SIZE it is 50 units
    // across.
    ring->SetSharedMesh(Engine::MeshPrimitives::Plane(1.0f, 1.0f));
    auto material = std::make_shared<Engine::Material>("RadarRing", "Unlit/Texture");
    material->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(0.55f, 0.9f, 1.0f, 1.0f));
    material->SetMainTexture(Engine::Resources::Load<Engine::Texture2D>(AssetPaths::Game::InvisibleDefense::RadarRing));
    // Drawn in the transparent queue, as the effect fades the material's alpha.
    material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    ring->SetSharedMaterial(std::move(material));
    // Handing over the renderer here spares Initialize the search for it.
    root.AddComponent<RadarEffect>()->SetEffectImage(ring);
    return root;
}

} // namespace Zorvex::Project
