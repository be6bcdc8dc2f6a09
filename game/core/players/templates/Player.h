#pragma once

#include "engine/core/SceneObject.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Zorvex::Project {
class DiegeticScoreText;
class Player;
}

namespace Zorvex::Project::Templates {

// The parts of a football figure that its role is wired to.
struct FigureParts {
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* indicator = nullptr;
    Engine::SceneObject* shadow = nullptr;
    Engine::SceneObject* physics = nullptr;
    Engine::SceneObject* ballAttach = nullptr;
};

// A figure without its role, standing with its feet at y = 0: the model (child "Player": jersey
// mesh with the three materials jersey, helmet, skin; helmet and skin parts drawing with the second
// and third), the navigation agent, the animator with the figures' controller ("Animators/Player"),
// the capsule collider on its physics child, an indicator ring, a shadow and a ball attach point.
FigureParts BuildFigure(Engine::Scene& scene, const std::string& name, Engine::Transform* parent = nullptr);
// Hands the parts to the role (indicator, shadow, physics object).
void WireFigure(Player& player, const FigureParts& parts);

// The floating score text over a figure ("Games/PlayNow/DiegeticScoreText" under it, above the
// helmet); none when that template is missing.
DiegeticScoreText* AttachScoreText(Engine::Scene& scene, Engine::Transform& figure);

// A figure with the role T (Player or one of its positions), its ball attach point wired when the
// role carries the ball.
template <class T>
T& BuildPlayerFigure(Engine::Scene& scene, const std::string& name, Engine::Transform* parent = nullptr) {
    const FigureParts parts = BuildFigure(scene, name, parent);
    T& player = *parts.root->AddComponent<T>();
    WireFigure(player, parts);
    if constexpr (requires { player.SetBallAttachPoint(parts.ballAttach); }) player.SetBallAttachPoint(parts.ballAttach);
    if constexpr (requires { player.SetScoreText(nullptr); }) player.SetScoreText(AttachScoreText(scene, parts.root->GetTransform()));
    return player;
}

// "Games/Player": a figure with the plain Player role.
Engine::SceneObject& BuildGamesPlayer(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
