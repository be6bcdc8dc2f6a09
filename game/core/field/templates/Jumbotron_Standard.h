#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::FieldTemplateBuilders {

// "SetPieces/Jumbotron_Standard": the stadium screen behind the top end zone, facing the field: a
// frame on two pillars and a world-space canvas with the resting, picture, video and avatar panels
// and the overlay (great job, try again, team icon, how-to-play with its skip button).
Engine::SceneObject& BuildJumbotronStandard(Engine::Scene& scene);

} // namespace Zorvex::Project::FieldTemplateBuilders
