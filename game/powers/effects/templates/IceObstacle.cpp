/*
 * Builds an ice block from three merged boxes with a FreezeSource on the root; the game mode that
 * spawns it calls Init on each copy.
 */
#include "game/powers/effects/FreezeSource.h"
#include "game/powers/effects/templates/EffectsBuild.h"
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshPrimitives.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project {

Engine::SceneObject& EffectsTemplates::BuildIceObstacle(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("IceObstacle");
    Engine::SceneObject& block = scene.CreateObject("Block", &root.GetTransform());
    // Each box is raised by half its height, 2.8 by 1.4 for the tallest, so all stand on the
    // root's ground level.
    auto mesh = Engine::MeshPrimitives::Merge(
        {{Engine::MeshPrimitives::Box({2.4f, 2.0f, 2.4f}), glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, 0.0f})},
         {Engine::MeshPrimitives::Box({1.4f, 1.2f, 1.4f}), glm::translate(glm::mat4(1.0f), {0.9f, 0.6f, 1.0f})},
         {Engine::MeshPrimitives::Box({1.0f, 2.8f, 1.0f}), glm::translate(glm::mat4(1.0f), {-0.6f, 1.4f, -0.5f})}},
        "IceBlock");
    EffectsBuild::AddMesh(block, std::move(mesh), EffectsBuild::Glow("IceBlock", Engine::Color(0.7f, 0.9f, 1.0f, 0.85f)));

    auto* source = root.AddComponent<FreezeSource>();
    // The flag makes the game mode use the obstacle maximum and leave removal to the obstacles'
    // parent.
    source->SetIsObstacle(true);
    source->AddCollider();
    return root;
}

} // namespace Zorvex::Project
