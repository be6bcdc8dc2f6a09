#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

// The burning ground a flaming football leaves: a hazard sphere (the danger zone) and a scorch mark
// as wide as the explosion, under fire particles. It burns for the particles' duration and dies
// down (hazard hidden, mark fading) the first time their emission rate falls to 0.3 or below.
class FlamingFootballGround : public Engine::Component {
public:
    static constexpr glm::vec3 INITIAL_SCALE_SIZE{10.0f, 10.0f, 10.0f};
    static constexpr float SPHERE_SCALE_TO_RADIUS_RATIO = 0.2f;
    static constexpr float PARTICLE_SCALE_TO_RADIUS_RATIO = 0.5f;
    static constexpr float DIE_DOWN_RATE = 0.3f;
    static constexpr float GROUND_HEIGHT = 0.5f;

    // The ground has burnt out.
    Engine::Event<void()> OnFinished;

    FlamingFootballGround();
    ~FlamingFootballGround() override;

    void SetParts(Engine::SceneObject* sphere, Engine::ParticleSystem* burning, Engine::Renderer* groundImage);
    Engine::SceneObject* Sphere() const { return _sphere.Get(); }
    Engine::ParticleSystem* BurningParticles() const { return _burningParticles.Get(); }
    Engine::Renderer* GroundImage() const { return _groundImage.Get(); }
    float GroundAlpha() const { return _groundAlpha; }
    bool HasDiedDown() const { return _diedDown; }

    void Initialize(const FlamingFootball& football);
    // Hazard hidden; the mark fades over `fadeDuration` seconds (at once for none).
    void DieDown(float fadeDuration);
    // OnFinished, then the sphere gone, the mark whole again and the ground inactive.
    void Reset();

    void OnCreate() override;

private:
    Engine::Routine WaitForLifetime(float lifetime);
    Engine::Routine FadeGroundImage(float duration);
    void SetGroundAlpha(float alpha);

    Engine::Ref<Engine::SceneObject> _sphere;
    Engine::Ref<Engine::ParticleSystem> _burningParticles;
    Engine::Ref<Engine::Renderer> _groundImage;
    std::unique_ptr<Tandrel::RoutineHandler> _lifetime;
    std::unique_ptr<Tandrel::RoutineHandler> _fade;
    float _groundAlpha = 1.0f;
    bool _diedDown = false;
};

} // namespace Zorvex::Project
