#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the drill's running back and machines stand, relative to the logic (which the drill puts
// at world z 30, the field's middle across): the back just past the landing box's start, the
// machines at the far end of the field, facing him.
struct CatchingFormationLayout {
    glm::vec3 runningback{0.0f, 0.0f, 14.0f};
    std::vector<glm::vec3> machines{{-18.0f, 0.0f, 54.0f}, {0.0f, 0.0f, 57.0f}, {18.0f, 0.0f, 54.0f}};
};

// "Games/Catching/CatchingFormation": the catching logic with the running back (the player's
// team), the machine spots, and the templates of the ball ("Games/Ball") and the ball machine
// ("Games/Catching/BallMachine").
Engine::SceneObject& BuildCatchingFormation(Engine::Scene& scene);
Engine::SceneObject& BuildCatchingFormation(Engine::Scene& scene, const CatchingFormationLayout& layout);

} // namespace Zorvex::Project::Templates
