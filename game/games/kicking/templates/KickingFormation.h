#pragma once

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the field-goal formation's figures and kick points stand, relative to the logic (on the
// line of scrimmage, x across the field, z toward the goal being attacked); 1.5 units a yard. The
// holder kneels seven yards back with the kicker's run-up behind him at an angle.
struct KickingFormationLayout {
    glm::vec3 ball{0.0f, 0.25f, -0.6f};
    glm::vec3 ballKickPoint{0.0f, 0.25f, -10.5f};
    glm::vec3 holder{1.1f, 0.0f, -10.5f};
    glm::vec3 kicker{-3.5f, 0.0f, -16.5f};
    glm::vec3 kickerKickPoint{-0.6f, 0.0f, -11.4f};
    // The offensive line, left to right.
    std::array<glm::vec3, 5> offensiveBlockers{{{-4, 0, -1.5f}, {-2, 0, -1.5f}, {0, 0, -1.5f}, {2, 0, -1.5f}, {4, 0, -1.5f}}};
    // The rush: five across the line, then the two outside rushers.
    std::array<glm::vec3, 7> defensiveBlockers{
        {{-4, 0, 1.5f}, {-2, 0, 1.5f}, {0, 0, 1.5f}, {2, 0, 1.5f}, {4, 0, 1.5f}, {-7, 0, 2.0f}, {7, 0, 2.0f}}};
};

// "Games/Kicking/KickingFormation": the kicking logic with the kicker and the holder and five
// offensive blockers (the player's team), seven defensive blockers (the opponent), the two kick
// points and the ball; the aim meter is made from its own template by the logic.
Engine::SceneObject& BuildKickingFormation(Engine::Scene& scene);
Engine::SceneObject& BuildKickingFormation(Engine::Scene& scene, const KickingFormationLayout& layout);

} // namespace Zorvex::Project::Templates
