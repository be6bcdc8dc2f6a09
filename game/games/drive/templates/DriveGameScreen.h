#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/Drive/DriveGameScreen": the shared HUD's pieces with the drive's view; the top bar's boxes
// read SCORE, PLAYS and GOAL.
Engine::SceneObject& BuildDriveGameScreen(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
