#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where quick passing's pieces stand, relative to the logic at the field's middle: the hidden
// ball the camera is placed behind, the quarterback in front of it at the bottom of the picture,
// and the points on the two sidelines between which the receivers run (their pause points fall
// between 30 and 70 % of the way across, in the middle of the picture, where a child's finger
// finds them).
struct QuickPassingFormationLayout {
    glm::vec3 quarterback{0.0f, 0.0f, -3.0f};
    glm::vec3 ball{0.0f, 1.2f, -7.6f};
    float sideline = 35.625f;
    float lowerZ = 2.0f;
    float upperZ = 18.0f;
};

// "Games/QuickPassing/QuickPassingFormation": the quick-passing logic with the quarterback (the
// player's team), the hidden ball, the input controller, the four sideline bounds and the
// templates of the receivers ("Games/QuickPassing/QuickPassingReceiver") and the thrown balls.
Engine::SceneObject& BuildQuickPassingFormation(Engine::Scene& scene);
Engine::SceneObject& BuildQuickPassingFormation(Engine::Scene& scene, const QuickPassingFormationLayout& layout);

} // namespace Zorvex::Project::Templates
