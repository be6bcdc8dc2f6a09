#pragma once

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the throwing tutorial's figures stand, in world units: the line of scrimmage at the
// field's middle (yard 50, where its routes start), the offence below it.
struct ThrowingTutorialLayout {
    glm::vec3 quarterback{0.0f, 0.0f, -4.5f};
    glm::vec3 center{0.0f, 0.0f, -1.2f};
    glm::vec3 ball{0.0f, 0.25f, -0.6f};
    // The receivers move sideways to their routes; their depth stays.
    std::array<glm::vec3, 3> receivers{{{-15, 0, -0.9f}, {12, 0, -0.9f}, {15, 0, -0.9f}}};
    // Deep enough that the receivers are open for a while: the tutorial's throw should be caught.
    std::array<glm::vec3, 3> cornerbacks{{{-15, 0, 32}, {12, 0, 32}, {15, 0, 32}}};
};

// "Games/Throwing/ThrowingTutorialFormation": the throwing tutorial's logic with the quarterback and
// his pull-back hint, the center holding the ball, and three receivers each with a cornerback.
Engine::SceneObject& BuildThrowingTutorialFormation(Engine::Scene& scene);
Engine::SceneObject& BuildThrowingTutorialFormation(Engine::Scene& scene, const ThrowingTutorialLayout& layout);

} // namespace Zorvex::Project::Templates
