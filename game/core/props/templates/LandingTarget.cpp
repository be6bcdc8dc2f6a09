#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/props/templates/PropsBuilders.h"

namespace Zorvex::Project {

Engine::SceneObject& PropsBuilders::LandingTarget(Engine::Scene& scene) { return scene.CreateObject("LandingTarget"); }

} // namespace Zorvex::Project
