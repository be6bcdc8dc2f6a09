#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The fireball, explosion and ice templates of the power games, each registered unless one is
// registered there already (tests register their variants first).
class EffectsTemplates {
public:
    EffectsTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "FX/FireballProjectile": a glowing ball with a trigger, a fire trail and flame particles.
    static Engine::SceneObject& BuildFireballProjectile(Engine::Scene& scene);
    // "FX/FireballExplosion": a one-shot burst of flame particles.
    static Engine::SceneObject& BuildFireballExplosion(Engine::Scene& scene);
    // "FX/FreezeIndicator": an icy ground disc (unit scale = the ice's slow-down reach at radius 1)
    // with frost particles; its source lays it on the ground and scales it.
    static Engine::SceneObject& BuildFreezeIndicator(Engine::Scene& scene);
    // "FX/IceObstacle": an ice block on the field with its ice field.
    static Engine::SceneObject& BuildIceObstacle(Engine::Scene& scene);
};

} // namespace Zorvex::Project
