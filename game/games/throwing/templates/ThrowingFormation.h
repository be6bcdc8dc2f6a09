#pragma once

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project::Templates {

// Where the throwing formation's figures stand relative to the logic (on the line of scrimmage,
// z toward the goal being attacked). The receivers and cornerbacks move sideways to each play's
// routes; their depth stays.
struct ThrowingFormationLayout {
    glm::vec3 quarterback{0.0f, 0.0f, -4.5f};
    std::array<glm::vec3, 3> receivers{{{-15, 0, -0.9f}, {7.5f, 0, -0.9f}, {15, 0, -0.9f}}};
    std::array<glm::vec3, 3> cornerbacks{{{-15, 0, 15}, {7.5f, 0, 15}, {15, 0, 15}}};
    // Spaced so that a rusher who beats his block finds a gap to the quarterback.
    std::array<glm::vec3, 5> offensiveBlockers{{{-6, 0, -1.2f}, {-3, 0, -1.2f}, {0, 0, -1.2f}, {3, 0, -1.2f}, {6, 0, -1.2f}}};
    std::array<glm::vec3, 4> defensiveBlockers{{{-4.5f, 0, 1.2f}, {-1.5f, 0, 1.2f}, {1.5f, 0, 1.2f}, {4.5f, 0, 1.2f}}};
    glm::vec3 ball{0.0f, 0.25f, -0.6f};
};

// "Games/Throwing/ThrowingFormation": the throwing logic with the quarterback, three receivers
// each covered by a cornerback, the two blocker lines, the ball and the pull-back arrow.
Engine::SceneObject& BuildThrowingFormation(Engine::Scene& scene);
Engine::SceneObject& BuildThrowingFormation(Engine::Scene& scene, const ThrowingFormationLayout& layout);
// The pull-back hint: an arrow lying on the grass under `parent` (the quarterback), pointing back,
// with its animator (the bool "AnimateArrow").
Engine::SceneObject& BuildPullbackArrow(Engine::Scene& scene, Engine::Transform* parent);
// "Games/Throwing/ThrowTarget": the aim indicator, a ring on the grass.
Engine::SceneObject& BuildThrowTarget(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
