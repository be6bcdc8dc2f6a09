#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class FlamingFootball;

// The blast where a flaming football lands: a sphere (the danger zone) swelling to the explosion's
// size in 0.2 s, with its flame burst, gone 1 s later.
class FlamingFootballExplosion : public Engine::Component {
public:
    static constexpr glm::vec3 INITIAL_SCALE_SIZE{10.0f, 10.0f, 10.0f};
    static constexpr float SCALE_TO_RADIUS_RATIO = 0.2f;
    static constexpr float EXPAND_TIME = 0.2f;
    static constexpr float AFTER_EXPLODE_LIFETIME = 1.0f;
    static constexpr float EXPLOSION_HEIGHT = -0.2f;

    FlamingFootballExplosion();
    ~FlamingFootballExplosion() override;

    void SetParts(Engine::SceneObject* sphere, Engine::ParticleSystem* particles);
    Engine::SceneObject* Sphere() const { return _sphere.Get(); }

    void Initialize(const FlamingFootball& football);
    // Sphere gone, inactive.
    void Reset();

    void OnCreate() override;

private:
    Engine::Routine ExpandSphere(glm::vec3 targetScale, float duration);
    Engine::Routine WaitForLifetime();

    Engine::Ref<Engine::SceneObject> _sphere;
    Engine::Ref<Engine::ParticleSystem> _explosionParticles;
    std::unique_ptr<Tandrel::RoutineHandler> _expand;
    std::unique_ptr<Tandrel::RoutineHandler> _lifetime;
};

} // namespace Zorvex::Project
