#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

// Builders of this folder's templates, each in the source named after its template.
namespace Zorvex::Project::UI::HomeBuilders {

Engine::SceneObject& BuildVIPCheckinOverlay(Engine::Scene& scene);
Engine::SceneObject& BuildRequestPermissionOverlay(Engine::Scene& scene);
Engine::SceneObject& BuildBackgroundView(Engine::Scene& scene);
Engine::SceneObject& BuildMainMenuScreen(Engine::Scene& scene);

} // namespace Zorvex::Project::UI::HomeBuilders
