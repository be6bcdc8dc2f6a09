#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/props/templates/PropsBuilders.h"

namespace Zorvex::Project {

Engine::SceneObject& PropsBuilders::BullseyeTarget(Engine::Scene& scene) { return scene.CreateObject("BullseyeTarget"); }

} // namespace Zorvex::Project
