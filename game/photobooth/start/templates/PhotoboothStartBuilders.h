#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

// Builders of this folder's templates, each in the source named after its template.
namespace Zorvex::Project::PhotoboothStartBuilders {

Engine::SceneObject& BuildPhotoboothScreen(Engine::Scene& scene);
Engine::SceneObject& BuildPortraitBackgroundScreen(Engine::Scene& scene);
Engine::SceneObject& BuildPhotoModeTile(Engine::Scene& scene);

} // namespace Zorvex::Project::PhotoboothStartBuilders
