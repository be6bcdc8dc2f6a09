#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::FieldTemplateBuilders {

// "SetPieces/JumbotronVIPRoom": the set the stadium screen's VIP room draws: the suite in the team's
// colours, the player's avatar spawner ("PlayerSpawner") at the front and four fans' behind him.
Engine::SceneObject& BuildJumbotronVIPRoom(Engine::Scene& scene);

} // namespace Zorvex::Project::FieldTemplateBuilders
