/*
 * Builds the aiming arrow as a single merged mesh of three boxes, a shaft and two slanted bars,
 * with one glowing material. The mesh sits on a child object that is passed to the indicator
 * component, so the arrow can be moved apart from its root.
 */
#include "game/weekly/giantknockdown/GiantKnockdownIndicator.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshPrimitives.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project {

Engine::SceneObject& GiantKnockdownTemplates::BuildIndicator(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("GiantKnockdownIndicator");
    // A broad arrow lying on the grass, pointing up the field at the giants.
    Engine::SceneObject& arrow = scene.CreateObject("Arrow", &root.GetTransform());
    arrow.GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    using Engine::MeshPrimitives;
    // Places one slanted bar: sign -1 gives x -1.6 and a turn of -45 degrees, +1 the mirror image.
    // Translating before rotating in the matrix turns each bar about its own origin, not the
    // shaft's.
    const auto head = [](float sign) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {sign * 1.6f, 0.0f, 2.6f});
        return glm::rotate(m, sign * 45.0f * Engine::Math::Deg2Rad, Engine::Math::Up);
    };
    auto mesh = MeshPrimitives::Merge({{MeshPrimitives::Box({1.6f, 0.08f, 6.0f}), glm::mat4(1.0f)},
                                       {MeshPrimitives::Box({1.6f, 0.08f, 5.0f}), head(-1.0f)},
                                       {MeshPrimitives::Box({1.6f, 0.08f, 5.0f}), head(1.0f)}},
                                      "GiantKnockdownArrow");
    EffectsBuild::AddMesh(arrow, std::move(mesh), EffectsBuild::Glow("GiantKnockdownArrow", Engine::Color(1.0f, 0.9f, 0.1f, 0.9f)));
    root.AddComponent<GiantKnockdownIndicator>()->SetArrow(&arrow);
    return root;
}

} // namespace Zorvex::Project
