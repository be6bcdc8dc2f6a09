#pragma once

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the running formation's figures and spots stand, relative to the logic (on the line of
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

// "Games/Running/RunningFormation": the running logic with the runner, the quarterback, five
// offensive linemen (the player's team), seven defenders (the opponent), the twelve spots of the
// run defence and the ball.
Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene);
Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene, const RunningFormationLayout& layout);

} // namespace Zorvex::Project::Templates
