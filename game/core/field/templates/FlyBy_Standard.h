#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::FieldTemplateBuilders {

// "SetPieces/FlyBy_Standard": five jets in a V with smoke trails, coming in low behind the bottom
// end zone and climbing over the field to the far end.
Engine::SceneObject& BuildFlyByStandard(Engine::Scene& scene);

} // namespace Zorvex::Project::FieldTemplateBuilders
