#include "game/powers/effects/templates/EffectsBuild.h"
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshPrimitives.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project {

Engine::SceneObject& EffectsTemplates::BuildFreezeIndicator(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FreezeIndicator");
    // The source turns the indicator by 90 degrees about x and scales x and y by its radius, so the
    // disc lies in the local x-y plane; half a unit wide, it marks where the ice slows a runner.
    const glm::mat4 flat = glm::rotate(glm::mat4(1.0f), -90.0f * Engine::Math::Deg2Rad, Engine::Math::Right);
    auto disc = Engine::MeshPrimitives::Merge(
        {{Engine::MeshPrimitives::Cylinder(0.5f, 0.02f, 32), flat},
         {Engine::MeshPrimitives::Cylinder(0.35f, 0.03f, 24), flat}},
        "FreezeIndicator");
    EffectsBuild::AddMesh(root, std::move(disc), EffectsBuild::Glow("Ice", Engine::Color(0.6f, 0.85f, 1.0f, 0.55f)));

    Engine::SceneObject& frost = scene.CreateObject("Frost", &root.GetTransform());
    EffectsBuild::AddParticles(frost, Engine::Color(0.85f, 0.95f, 1.0f, 0.8f), 12.0f * 0.38f, 0.5f, 0.3f, 15.0f, true, 2.0f);
    return root;
}

} // namespace Zorvex::Project
