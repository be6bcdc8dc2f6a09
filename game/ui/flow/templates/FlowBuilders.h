#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

// Builders of the game-flow templates, each named after its template path's last part.
namespace Zorvex::Project::UI::FlowBuilders {

Engine::SceneObject& TransitionOverlay(Engine::Scene& scene);
Engine::SceneObject& GameOverScreen(Engine::Scene& scene);
Engine::SceneObject& LeaderboardScreen(Engine::Scene& scene);
// One row of the board, copied by the board modal.
Engine::SceneObject& LeaderboardEntry(Engine::Scene& scene);
Engine::SceneObject& GamePauseOverlay(Engine::Scene& scene);
Engine::SceneObject& DrivePlaySelectionOverlay(Engine::Scene& scene);
Engine::SceneObject& TutorialOverlay(Engine::Scene& scene);

} // namespace Zorvex::Project::UI::FlowBuilders
