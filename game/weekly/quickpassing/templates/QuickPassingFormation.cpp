/*
 * Assembles the quick passing scene in code: the logic object comes first, and the quarterback,
 * ball, input controller and sideline points are then attached and stored in its fields. The
 * layout supplies the positions, so another arrangement needs no change here. The receivers and
 * thrown balls are handed over as templates and not created at this stage.
 */
#include "game/weekly/quickpassing/templates/QuickPassingFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/templates/Formation.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/quickpassing/QuickPassingInputController.h"
#include "game/weekly/quickpassing/QuickPassingLogic.h"

#include <vector>

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildQuickPassingFormation(Engine::Scene& scene) {
    return BuildQuickPassingFormation(scene, QuickPassingFormationLayout{});
}

Engine::SceneObject& BuildQuickPassingFormation(Engine::Scene& scene, const QuickPassingFormationLayout& layout) {
    using Role = FormationRole<QuickPassingLogic>;
    QuickPassingLogic& logic = StartFormation<QuickPassingLogic>(scene, "QuickPassingFormation");
    std::vector<Role> roles;
    // The callback stores the placed quarterback in the logic.
    roles.push_back(Role::Of<Quarterback>("Quarterback", layout.quarterback, Character::PlayerTeam::Home,
                                          [](QuickPassingLogic& l, Quarterback& qb) { l.quarterback = &qb; }));
    PlaceFigures<QuickPassingLogic>(scene, logic, roles);
    PlaceBall(scene, logic, layout.ball);

    Engine::SceneObject& input = scene.CreateObject("InputController", &logic.GetTransform());
    logic.inputController = input.AddComponent<QuickPassingInputController>();

    // Groups the four points; it gets no offset of its own, so their coordinates are relative to
    // the logic.
    Engine::SceneObject& bounds = scene.CreateObject("SpawningBounds", &logic.GetTransform());
    const auto bound = [&](const char* name, float x, float z) {
        Engine::SceneObject& point = scene.CreateObject(name, &bounds.GetTransform());
        point.GetTransform().SetLocalPosition({x, 0.0f, z});
        return Engine::Ref<Engine::Transform>(&point.GetTransform());
    };
    // The sideline distance is mirrored about x = 0: the default layout gives left points at x =
    // -35.625 and right ones at 35.625, with z = 18 for upper and z = 2 for lower.
    logic.leftUpperBound = bound("LeftUpperBound", -layout.sideline, layout.upperZ);
    logic.leftLowerBound = bound("LeftLowerBound", -layout.sideline, layout.lowerZ);
    logic.rightUpperBound = bound("RightUpperBound", layout.sideline, layout.upperZ);
    logic.rightLowerBound = bound("RightLowerBound", layout.sideline, layout.lowerZ);

    logic.receiverTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::QuickPassing::Receiver);
    logic.ballTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::Props::Ball);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
