#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::PropsBuilders {

Engine::SceneObject& Ball(Engine::Scene& scene);
Engine::SceneObject& BullseyeTarget(Engine::Scene& scene);
Engine::SceneObject& LandingTarget(Engine::Scene& scene);
Engine::SceneObject& LandingTargetArrow(Engine::Scene& scene);
Engine::SceneObject& EndZoneIndicator(Engine::Scene& scene);

} // namespace Zorvex::Project::PropsBuilders
