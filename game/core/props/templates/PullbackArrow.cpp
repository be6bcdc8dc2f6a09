/*
 * Builds the drag-back hint as a holder with a child arrow. The holder carries the Animator and
 * the PullbackArrow component, the child carries the mesh, and SetParts joins them at the end,
 * once both exist. The offset backwards sits on the child, not on the holder.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"
#include "game/core/props/PullbackArrow.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace Zorvex::Project {

// An arrow lying on the grass, pointing back (toward -z), under the quarterback's feet.
Engine::SceneObject& PropsBuilders::PullbackArrow(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::SceneObject& holder = scene.CreateObject("PullbackArrow", parent);
    auto controller = std::make_shared<Engine::AnimatorController>("PullbackArrow");
    controller->AddParameter(Project::PullbackArrow::ANIMATION_PARAMETER, Engine::AnimatorControllerParameterType::Bool);
    controller->AddClip("arrow_idle", 1.0f, true);
    const int layer = controller->AddLayer("Base Layer");
    // The state finds its clip by name, so this text must match the one given to AddClip.
    controller->AddState(layer, "Idle", "arrow_idle");
    auto* animator = holder.AddComponent<Engine::Animator>(controller);

    Engine::SceneObject& arrow = scene.CreateObject("Arrow", &holder.GetTransform());
    arrow.GetTransform().SetLocalPosition({0.0f, 0.04f, -1.6f});
    using Engine::MeshPrimitives;
    const auto shaft = MeshPrimitives::Box({0.25f, 0.02f, 1.4f});
    const auto head = MeshPrimitives::Box({0.55f, 0.02f, 0.55f});
    // glm multiplies on the right, so the head is turned about its own origin first and moved to z
    // = -0.75 after that. With centred boxes, the 0.55 square on its corner reaches about 0.39
    // forward, to z = -1.14, past the shaft's end at -0.7.
    glm::mat4 tip = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.75f});
    tip = glm::rotate(tip, glm::radians(45.0f), glm::vec3(0, 1, 0));
    EffectsBuild::AddMesh(arrow, MeshPrimitives::Merge({{shaft, glm::mat4(1.0f)}, {head, tip}}, "PullbackArrow"),
                          EffectsBuild::Glow("PullbackArrow", Engine::Color(1.0f, 1.0f, 1.0f, 0.8f)));
    holder.AddComponent<Project::PullbackArrow>()->SetParts(animator, &arrow);
    return holder;
}

} // namespace Zorvex::Project
