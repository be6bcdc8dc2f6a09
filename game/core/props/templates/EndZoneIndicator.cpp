#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/props/templates/PropsBuilders.h"

namespace Zorvex::Project {

Engine::SceneObject& PropsBuilders::EndZoneIndicator(Engine::Scene& scene) { return scene.CreateObject("EndZoneIndicator"); }

} // namespace Zorvex::Project
