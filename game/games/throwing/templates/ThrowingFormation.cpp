/*
 * Assembles the throwing scene's objects in code. The formation is built around its logic object:
 * the figures are first collected as roles, each with a place, a team and a callback that stores
 * the created player in the logic, and are then placed together. The pull-back arrow comes
 * afterwards, because it hangs under the quarterback. The throw target is a separate small tree of
 * two flat discs.
 */
#include "game/games/throwing/templates/ThrowingFormation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/ScrimmageData.h"
#include "game/core/players/templates/Formation.h"
#include "game/games/throwing/PullbackArrow.h"
#include "game/games/throwing/ThrowingLogic.h"

#include <glm/gtc/matrix_transform.hpp>

#include <span>
#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

namespace {

// Creates a new material on each call, so recolouring one marker does not affect the others.
std::shared_ptr<Engine::Material> Flat(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Unlit/Color");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    // See-through colours have to be drawn after the opaque grass to blend with it. All three
    // colours used here have an alpha below 1.
    if (color.a < 1.0f) material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    return material;
}

} // namespace

// An arrow lying on the grass, pointing back (toward -z), under the quarterback's feet.
Engine::SceneObject& BuildPullbackArrow(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::SceneObject& holder = scene.CreateObject("PullbackArrow", parent);
    auto controller = std::make_shared<Engine::AnimatorController>("PullbackArrow");
    // The parameter takes its name from the logic's constant, so the builder and the code that
    // sets it cannot drift apart.
    controller->AddParameter(ThrowingLogic::ARROW_ANIMATION_PARAMETER, Engine::AnimatorControllerParameterType::Bool);
    controller->AddClip("arrow_idle", 1.0f, true);
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Idle", "arrow_idle");
    auto* animator = holder.AddComponent<Engine::Animator>(controller);

    Engine::SceneObject& arrow = scene.CreateObject("Arrow", &holder.GetTransform());
    // Raised 0.04 so that the flat mesh does not flicker against the grass, and set back along -z,
    // behind the quarterback.
    arrow.GetTransform().SetLocalPosition({0.0f, 0.04f, -1.6f});
    using Engine::MeshPrimitives;
    const auto shaft = MeshPrimitives::Box({0.25f, 0.02f, 1.4f});
    const auto head = MeshPrimitives::Box({0.55f, 0.02f, 0.55f});
    // The translation comes first in the matrix, so the head is turned about its own centre and
    // then moved. The 45 degree turn brings a corner of the square to the front as the arrow's
    // point, centred at z = -1.6 - 0.75 = -2.35 under the holder.
    glm::mat4 tip = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.75f});
    tip = glm::rotate(tip, glm::radians(45.0f), glm::vec3(0, 1, 0));
    auto* renderer = arrow.AddComponent<Engine::MeshRenderer>();
    // Shaft and head are baked into one mesh, so a single renderer and material draw the whole
    // arrow.
    renderer->SetSharedMesh(MeshPrimitives::Merge({{shaft, glm::mat4(1.0f)}, {head, tip}}, "PullbackArrow"));
    renderer->SetSharedMaterial(Flat("PullbackArrow", Engine::Color(1.0f, 1.0f, 1.0f, 0.8f)));
    // The animator sits on the holder and the mesh on its child, so the component is given both
    // parts.
    holder.AddComponent<PullbackArrow>()->SetParts(animator, &arrow);
    return holder;
}

Engine::SceneObject& BuildThrowingFormation(Engine::Scene& scene) { return BuildThrowingFormation(scene, ThrowingFormationLayout{}); }

Engine::SceneObject& BuildThrowingFormation(Engine::Scene& scene, const ThrowingFormationLayout& layout) {
    using Role = FormationRole<ThrowingLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    constexpr auto Visitor = Character::PlayerTeam::Visitor;
    ThrowingLogic& logic = StartFormation<ThrowingLogic>(scene, "ThrowingFormation");
    // Has to exist before the figures are placed, since the blockers' callbacks write into its
    // lists.
    logic._scrimmageData = logic.GetSceneObject().AddComponent<ScrimmageData>();

    std::vector<Role> roles;
    roles.push_back(Role::Of<Quarterback>("Quarterback", layout.quarterback, Home,
                                          [](ThrowingLogic& l, Quarterback& qb) { l._quarterback = &qb; }));
    // The layout has three places for receivers and three for cornerbacks, so the logic must not
    // have more matchups than that.
    for (size_t i = 0; i < logic._matchups.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The index is captured by value because the callback is used after this loop has ended.
        // It ties receiver i and cornerback i to the same matchup.
        roles.push_back(Role::Of<Receiver>("Receiver" + n, layout.receivers[i], Home, [i](ThrowingLogic& l, Receiver& receiver) {
            // A scorer dances his touchdown in front of the celebration cameras.
            receiver.GetSceneObject().AddComponent<PlayerTouchdownCelebration>();
            l._matchups[i]._receiver = &receiver;
        }));
        roles.push_back(Role::Of<Cornerback>("Cornerback" + n, layout.cornerbacks[i], Visitor,
                                             [i](ThrowingLogic& l, Cornerback& corner) { l._matchups[i]._cornerback = &corner; }));
    }
    // The pointer to member chooses which list of the scrimmage data a blocker joins, and the span
    // accepts both the row of five and the row of four. Names count from 1, as in
    // OffensiveBlocker1 to OffensiveBlocker5.
    const auto blockers = [&roles](const char* name, std::span<const glm::vec3> places, Character::PlayerTeam side,
                                   std::vector<Engine::Ref<Player>> ScrimmageData::*line) {
        for (size_t i = 0; i < places.size(); ++i)
            roles.push_back(Role::Of<Blocker>(name + std::to_string(i + 1), places[i], side,
                                              [line](ThrowingLogic& l, Blocker& b) { (l._scrimmageData.Get()->*line).emplace_back(&b); }));
    };
    blockers("OffensiveBlocker", layout.offensiveBlockers, Home, &ScrimmageData::offensiveBlocker);
    blockers("DefensiveBlocker", layout.defensiveBlockers, Visitor, &ScrimmageData::defensiveBlocker);
    // Until this call the roles are only descriptions; the player references in the logic are
    // filled from here on.
    PlaceFigures<ThrowingLogic>(scene, logic, roles);

    // Needs the quarterback reference that placing the figures has just set. As his child, the
    // arrow follows him when he moves.
    Engine::SceneObject& arrow = BuildPullbackArrow(scene, &logic._quarterback->GetTransform());
    // The animator is found because the builder returns the holder, not the mesh object below it.
    logic._pullbackArrow = arrow.GetComponent<Engine::Animator>();
    PlaceBall(scene, logic, layout.ball);
    return logic.GetSceneObject();
}

Engine::SceneObject& BuildThrowTarget(Engine::Scene& scene) {
    // The root carries no mesh, so moving it moves both discs together.
    Engine::SceneObject& root = scene.CreateObject("ThrowTarget");
    using Engine::MeshPrimitives;
    Engine::SceneObject& ring = scene.CreateObject("Ring", &root.GetTransform());
    auto* outer = ring.AddComponent<Engine::MeshRenderer>();
    outer->SetSharedMesh(MeshPrimitives::Cylinder(1.2f, 0.02f, 32));
    outer->SetSharedMaterial(Flat("ThrowTargetRing", Engine::Color(1.0f, 0.85f, 0.1f, 0.75f)));
    Engine::SceneObject& dot = scene.CreateObject("Centre", &root.GetTransform());
    // Both discs are 0.02 thick; lifting the small one by 0.01 keeps its top above the large one,
    // where it would otherwise coincide.
    dot.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    auto* inner = dot.AddComponent<Engine::MeshRenderer>();
    inner->SetSharedMesh(MeshPrimitives::Cylinder(0.35f, 0.02f, 16));
    inner->SetSharedMaterial(Flat("ThrowTargetCentre", Engine::Color(1.0f, 1.0f, 1.0f, 0.9f)));
    return root;
}

} // namespace Zorvex::Project::Templates
