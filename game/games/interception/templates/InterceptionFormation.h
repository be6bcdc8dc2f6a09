#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the interception formation stands relative to the logic (on the line of scrimmage; the
// offence attacks +z, so it stands at z < 0 and the defence beyond the line).
struct InterceptionFormationLayout {
    // Far left, left, right, far right.
    std::array<glm::vec3, 4> linemen{{{-6, 0, -1.2f}, {-3, 0, -1.2f}, {3, 0, -1.2f}, {6, 0, -1.2f}}};
    glm::vec3 quarterback{0.0f, 0.0f, -4.5f};
    glm::vec3 leftReceiver{-15.0f, 0.0f, -0.9f};
    glm::vec3 rightReceiver{15.0f, 0.0f, -0.9f};
    // The player's cornerback, across from the right receiver.
    glm::vec3 cornerback{13.0f, 0.0f, 9.0f};
    // Where the defenders stand before their first formation moves them onto its positions.
    std::vector<glm::vec3> defenders{{-12, 0, 8}, {6, 0, 1.2f}, {-6, 0, 1.2f}, {-3, 0, 1.2f}, {0, 0, 1.2f}, {3, 0, 1.2f}};
    // The twelve positions: linebackers far left to far right, cornerbacks left and right, the
    // line of scrimmage far left to far right.
    std::array<glm::vec3, 12> markers{{{-12, 0, 8},
                                       {-6, 0, 8},
                                       {0, 0, 8},
                                       {6, 0, 8},
                                       {12, 0, 8},
                                       {-15, 0, 12},
                                       {15, 0, 12},
                                       {-6, 0, 1.2f},
                                       {-3, 0, 1.2f},
                                       {0, 0, 1.2f},
                                       {3, 0, 1.2f},
                                       {6, 0, 1.2f}}};
    glm::vec3 ball{0.0f, 0.25f, -0.6f};
    // What the follow camera follows, on the player's cornerback (local to him): the camera rides
    // beside him to where the pass comes down (it adds this point's own offset again).
    glm::vec3 cameraSnapPoint{0.0f, 4.0f, 0.0f};
};

// "Games/Interception/InterceptionFormation": the interception logic with its formation handler's
// six defenders, the offence (four linemen, the quarterback, two receivers), the player's
// cornerback, the twelve position markers, the ball and the camera's snap point.
Engine::SceneObject& BuildInterceptionFormation(Engine::Scene& scene);
Engine::SceneObject& BuildInterceptionFormation(Engine::Scene& scene, const InterceptionFormationLayout& layout);

} // namespace Zorvex::Project::Templates
