#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/players/Character.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"

#include <glm/vec3.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The pieces a game's formation template is made of: its logic on the root object, a table of
// roles (who stands where, on which side, and how the logic takes him) and the ball.
namespace Zorvex::Project::Templates {

// Stands the figure at `at` (local) on `side`: the offence (Home) faces the goal it attacks (+z),
// the defence faces the offence.
void PlaceFigure(Player& player, const glm::vec3& at, Character::PlayerTeam side);

// A figure of role T standing at `at` under `parent`, placed as PlaceFigure places it.
template <class T>
T& Figure(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& at,
          Character::PlayerTeam side) {
    T& player = BuildPlayerFigure<T>(scene, name, parent);
    PlaceFigure(player, at, side);
    return player;
}

// One place of a formation: the figure factory of its role, where it stands and on which side,
// and how the logic takes the figure (none: it is only one of the logic's players).
template <class TLogic>
struct FormationRole {
    using Factory = std::function<Player&(Engine::Scene&, const std::string& name, Engine::Transform* parent)>;
    using Wiring = std::function<void(TLogic&, Player&)>;

    std::string name;
    glm::vec3 at{0.0f};
    Character::PlayerTeam side = Character::PlayerTeam::Home;
    Factory figure;
    Wiring wire;

    // A football figure of role T (a Player or one of its positions); `wire(logic, T&)` hands it
    // to the logic.
    template <class T, class Wire>
    static FormationRole Of(std::string name, const glm::vec3& at, Character::PlayerTeam side, Wire wire) {
        return {std::move(name), at, side,
                [](Engine::Scene& scene, const std::string& n, Engine::Transform* parent) -> Player& {
                    return BuildPlayerFigure<T>(scene, n, parent);
                },
                [wire = std::move(wire)](TLogic& logic, Player& player) { wire(logic, static_cast<T&>(player)); }};
    }
};

// The formation's root object, named `name`, with its logic.
template <class TLogic>
TLogic& StartFormation(Engine::Scene& scene, std::string_view name) {
    return *scene.CreateObject(std::string(name)).AddComponent<TLogic>();
}

// The figures of `roles` in order under the logic's object, each placed as PlaceFigure places it
// and handed to the logic; the logic gets them all, in that order, as its players.
template <class TLogic>
void PlaceFigures(Engine::Scene& scene, TLogic& logic, std::span<const FormationRole<TLogic>> roles) {
    Engine::Transform* root = &logic.GetTransform();
    std::vector<Engine::Ref<Player>> players;
    players.reserve(roles.size());
    for (const FormationRole<TLogic>& role : roles) {
        Player& player = role.figure(scene, role.name, root);
        PlaceFigure(player, role.at, role.side);
        if (role.wire) role.wire(logic, player);
        players.emplace_back(&player);
    }
    logic.SetPlayers(std::move(players));
}

// The formation's ball at `at` (local to the logic), handed to the logic.
void PlaceBall(Engine::Scene& scene, ChallengeLogicBase& logic, const glm::vec3& at);

} // namespace Zorvex::Project::Templates
