#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Frozen teammate fireball's templates, each registered unless one is there already (tests register
// their variants first).
class FrozenTeammateFireballTemplates {
public:
    FrozenTeammateFireballTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/FrozenTeammateFireball/FrozenTeammateFireballFormation": the logic with its running back.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/FrozenTeammateFireball/FrozenTeammate": a teammate in four nested blocks of ice.
    static Engine::SceneObject& BuildFrozenTeammate(Engine::Scene& scene);
    // "Games/FrozenTeammateFireball/PowerUp": a turning fire orb on a ring.
    static Engine::SceneObject& BuildPowerUp(Engine::Scene& scene);
    // "FX/FrozenTeammateFireballProjectile": the fireball power's fireball ("FX/FrozenTeammateFireballExplosion"
    // is the fire-and-ice game's burst).
    static Engine::SceneObject& BuildFireballProjectile(Engine::Scene& scene);
};

} // namespace Zorvex::Project
