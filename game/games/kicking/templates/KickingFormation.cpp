/*
 * Builds the object tree for a field-goal kick and returns its root, which carries the kicking
 * logic. The figures are first listed as roles, each with a callback that hands the figure to the
 * logic or to its blocker lists, and are then placed together. The kick points and the ball
 * follow. The overload without a layout uses the layout's default positions.
 */
#include "game/games/kicking/templates/KickingFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/ScrimmageData.h"
#include "game/core/players/templates/Formation.h"
#include "game/games/kicking/KickingLogic.h"

#include <span>
#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildKickingFormation(Engine::Scene& scene) { return BuildKickingFormation(scene, KickingFormationLayout{}); }

Engine::SceneObject& BuildKickingFormation(Engine::Scene& scene, const KickingFormationLayout& layout) {
    using Role = FormationRole<KickingLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    constexpr auto Visitor = Character::PlayerTeam::Visitor;
    KickingLogic& logic = StartFormation<KickingLogic>(scene, "KickingFormation");
    // The blocker callbacks below reach their lists through blockerLines, so it has to be set
    // before the figures are placed.
    logic.blockerLines = logic.GetSceneObject().AddComponent<ScrimmageData>();

    std::vector<Role> roles;
    roles.push_back(Role::Of<Kicker>("Kicker", layout.kicker, Home, [](KickingLogic& l, Kicker& k) { l.kicker = &k; }));
    roles.push_back(Role::Of<Player>("Holder", layout.holder, Home, [](KickingLogic& l, Player& h) { l.holder = &h; }));
    const auto blockers = [&roles](const char* name, std::span<const glm::vec3> places, Character::PlayerTeam side,
                                   std::vector<Engine::Ref<Player>> ScrimmageData::*line) {
        // Names count from 1, so five places give OffensiveBlocker1 to OffensiveBlocker5. The
        // callback copies the member pointer, as it is used after this lambda has returned.
        for (size_t i = 0; i < places.size(); ++i)
            roles.push_back(Role::Of<Blocker>(name + std::to_string(i + 1), places[i], side,
                                              [line](KickingLogic& l, Blocker& b) { (l.blockerLines.Get()->*line).emplace_back(&b); }));
    };
    blockers("OffensiveBlocker", layout.offensiveBlockers, Home, &ScrimmageData::offensiveBlocker);
    blockers("DefensiveBlocker", layout.defensiveBlockers, Visitor, &ScrimmageData::defensiveBlocker);
    PlaceFigures<KickingLogic>(scene, logic, roles);

    // The positions are local to the logic's transform, so a point moves along with the formation.
    const auto point = [&](const char* name, const glm::vec3& at) {
        Engine::SceneObject& object = scene.CreateObject(name, &logic.GetTransform());
        object.GetTransform().SetLocalPosition(at);
        return &object;
    };
    logic.ballKickPoint = point("BallKickPoint", layout.ballKickPoint);
    logic.kickerKickPoint = point("KickerKickPoint", layout.kickerKickPoint);
    PlaceBall(scene, logic, layout.ball);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
