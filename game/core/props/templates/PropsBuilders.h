#pragma once

namespace Engine {
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project::PropsBuilders {

Engine::SceneObject& Ball(Engine::Scene& scene);
Engine::SceneObject& BullseyeTarget(Engine::Scene& scene);
Engine::SceneObject& LandingTarget(Engine::Scene& scene);
Engine::SceneObject& LandingTargetArrow(Engine::Scene& scene);
Engine::SceneObject& EndZoneIndicator(Engine::Scene& scene);
// The passing games' drag-back hint under `parent` (the quarterback), with its animator.
Engine::SceneObject& PullbackArrow(Engine::Scene& scene, Engine::Transform* parent);

} // namespace Zorvex::Project::PropsBuilders
