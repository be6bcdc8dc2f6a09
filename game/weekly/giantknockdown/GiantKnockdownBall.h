#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

// The kicked ball's contact (on the giant knockdown formation's football): armed by a kick, it knocks
// down the first giant it touches that can still fall, and disarms, so one kick fells one giant.
class GiantKnockdownBall : public Engine::Component, public Engine::ITriggerReceiver {
public:
    GiantKnockdownBall();
    ~GiantKnockdownBall() override;

    void SetParts(Engine::TrailRenderer* trail, Engine::ParticleSystem* burst);
    Engine::TrailRenderer* Trail() const;
    bool IsKicked() const { return _isKicked; }

    void Kick() { _isKicked = true; }
    // Empties the trail: its time below 0 for the rest of this frame.
    void ClearTrails();
    // Plays the ball's burst, when it has one.
    void ToggleBurstColors();

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine ResetTrails();

    bool _isKicked = false;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::Ref<Engine::ParticleSystem> _burstParticles;
    std::unique_ptr<Tandrel::RoutineHandler> _resetTrails;
    float _trailTime = 0.0f;
};

} // namespace Zorvex::Project
