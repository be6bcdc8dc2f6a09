#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/games/RunningPlayLogic.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Zorvex::Project::Templates {

// Where a running formation's figures and spots stand, relative to the logic (on the line of
// scrimmage, x across the field, z toward the goal being attacked); 1.5 units a yard.
struct RunningFormationLayout {
    glm::vec3 runner{0.0f, 0.0f, -9.0f};
    glm::vec3 quarterback{0.0f, 0.0f, -4.5f};
    // Far left, left, centre, right, far right.
    std::array<glm::vec3, 5> linemen{{{-6, 0, -1.5f}, {-3, 0, -1.5f}, {0, 0, -1.5f}, {3, 0, -1.5f}, {6, 0, -1.5f}}};
    // Linebacker far left, left, centre, right, far right; cornerback left, right; line of
    // scrimmage far left, left, centre, right, far right.
    std::array<glm::vec3, 12> spots{{{-15, 0, 10.5f}, {-7.5f, 0, 9}, {0, 0, 9}, {7.5f, 0, 9}, {15, 0, 10.5f},
                                     {-21, 0, 18}, {21, 0, 18},
                                     {-6, 0, 1.5f}, {-3, 0, 1.5f}, {0, 0, 1.5f}, {3, 0, 1.5f}, {6, 0, 1.5f}}};
    glm::vec3 ball{0.0f, 0.25f, -0.6f};
};

// Who plays the formation's roles: each builds the figure of its role under the formation (a game
// gives its own figure classes here; the runner's must be a Runningback).
struct RunningFormationCast {
    using Build = std::function<Player&(Engine::Scene&, const std::string& name, Engine::Transform* parent)>;
    // The defender's index (0 to 6) comes too, for a game whose defenders differ.
    using BuildDefender = std::function<Player&(Engine::Scene&, const std::string& name, Engine::Transform* parent, int index)>;

    template <class T>
    static Build Plain() {
        return [](Engine::Scene& scene, const std::string& name, Engine::Transform* parent) -> Player& {
            return BuildPlayerFigure<T>(scene, name, parent);
        };
    }
    template <class T>
    static BuildDefender PlainDefender() {
        return [](Engine::Scene& scene, const std::string& name, Engine::Transform* parent, int) -> Player& {
            return BuildPlayerFigure<T>(scene, name, parent);
        };
    }

    Build runner = Plain<Runningback>();
    Build quarterback = Plain<Quarterback>();
    Build lineman = Plain<Blocker>();
    BuildDefender defender = PlainDefender<Player>();
};

namespace RunningPlayFormationDetail {
// The twelve spots of the run defence under the logic, handed to its formation handler.
void PlaceSpots(Engine::Scene& scene, RunningPlayLogic& logic, const RunningFormationLayout& layout);
}

// A run play's formation with the logic TLogic (a RunningPlayLogic) on its root, named `name`: the
// runner, the quarterback and five linemen of the player's team, seven defenders of the opponent,
// the twelve spots of the run defence and the ball; then `extraRoles` (a game's own figures). The
// logic's players are the figures in that order.
template <class TLogic>
    requires std::is_base_of_v<RunningPlayLogic, TLogic>
TLogic& BuildRunningPlayFormation(Engine::Scene& scene, std::string_view name, const RunningFormationLayout& layout = {},
                                  const RunningFormationCast& cast = {}, std::span<const FormationRole<TLogic>> extraRoles = {}) {
    using Role = FormationRole<TLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    constexpr auto Visitor = Character::PlayerTeam::Visitor;
    TLogic& logic = StartFormation<TLogic>(scene, name);

    std::vector<Role> roles;
    roles.push_back(Role{"Runningback", layout.runner, Home, cast.runner, [](TLogic& l, Player& figure) {
                             auto* runner = dynamic_cast<Runningback*>(&figure);
                             if (!runner) return;
                             // A scorer dances his touchdown in front of the celebration cameras.
                             runner->GetSceneObject().template AddComponent<PlayerTouchdownCelebration>();
                             l.runner = runner;
                             l.formationHandler->runningback = runner;
                         }});
    roles.push_back(Role{"Quarterback", layout.quarterback, Home, cast.quarterback,
                         [](TLogic& l, Player& qb) { l.formationHandler->quarterback = &qb; }});
    static constexpr std::array<const char*, 5> LineNames{"FarLeft", "Left", "Centre", "Right", "FarRight"};
    static constexpr std::array<Engine::Ref<Player> RunFormationHandler::*, 5> Line{
        &RunFormationHandler::scrimmageFarLeft, &RunFormationHandler::scrimmageLeft, &RunFormationHandler::scrimmageCentre,
        &RunFormationHandler::scrimmageRight, &RunFormationHandler::scrimmageFarRight};
    for (size_t i = 0; i < Line.size(); ++i)
        roles.push_back(Role{std::string("Lineman") + LineNames[i], layout.linemen[i], Home, cast.lineman,
                             [slot = Line[i]](TLogic& l, Player& blocker) { (*l.formationHandler).*slot = &blocker; }});
    // They start on the default formation's spots until the first play places them.
    for (int i = 0; i < RunFormationHandler::REQUIRED_DEFENDER_REFERENCES; ++i) {
        const auto build = cast.defender;
        roles.push_back(Role{"Defender" + std::to_string(i + 1), layout.spots[static_cast<size_t>(i + 5)], Visitor,
                             [build, i](Engine::Scene& s, const std::string& n, Engine::Transform* parent) -> Player& {
                                 return build(s, n, parent, i);
                             },
                             [](TLogic& l, Player& defender) { l.formationHandler->defenders.emplace_back(&defender); }});
    }
    roles.insert(roles.end(), extraRoles.begin(), extraRoles.end());
    PlaceFigures<TLogic>(scene, logic, roles);
    RunningPlayFormationDetail::PlaceSpots(scene, logic, layout);
    PlaceBall(scene, logic, layout.ball);
    return logic;
}

} // namespace Zorvex::Project::Templates
