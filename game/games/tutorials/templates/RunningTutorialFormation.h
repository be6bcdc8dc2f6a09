#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// Where the running tutorial's figures stand, in world units on the stadium (the formation's root
// stays at the field's centre; z runs toward the end zone attacked, whose goal line is at 75).
struct RunningTutorialLayout {
    glm::vec3 stageOneRunner{0.0f, 0.0f, 40.0f};
    glm::vec3 stageTwoQuarterback{3.0f, 0.0f, 33.0f};
    glm::vec3 stageTwoRunner{0.0f, 0.0f, 30.0f};
    // The line, with a gap in the middle for the runner.
    std::vector<glm::vec3> offense{{-13.5f, 0, 36}, {-9, 0, 36}, {-4.5f, 0, 36}, {4.5f, 0, 36}, {9, 0, 36}};
    // The first and the last are the two tacklers, waiting downfield; the others face the line.
    std::vector<glm::vec3> defense{{-10, 0, 54},  {-13.5f, 0, 38.5f}, {-9, 0, 38.5f}, {-4.5f, 0, 38.5f},
                                   {4.5f, 0, 38.5f}, {9, 0, 38.5f},  {10, 0, 54}};
};

// "Games/Running/RunningTutorialFormation": the running tutorial's logic with its two stage groups:
// "Stage1" (the runner alone) and "Stage2" (quarterback and runner, the offensive line and the
// defence with its two tacklers), the second hidden.
Engine::SceneObject& BuildRunningTutorialFormation(Engine::Scene& scene);
Engine::SceneObject& BuildRunningTutorialFormation(Engine::Scene& scene, const RunningTutorialLayout& layout);

} // namespace Zorvex::Project::Templates
