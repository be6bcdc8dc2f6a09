#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleCurve.h"

namespace Engine {

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

// A particle effect as state: what it emits and whether it plays. Headless nothing is drawn; the
// system keeps its clock, its emission and how many particles are alive (they die away over the
// start lifetime), so effects that wait for "no longer playing" behave as they will in a window.
//
// A system plays while it emits or has particles alive. Without looping it stops emitting after
// `duration` seconds. Play, Stop and Clear act on the systems of children too unless told not to.
class ParticleSystem : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _emitting || _alive > 0; }
    bool IsEmitting() const { return _emitting; }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds > 0 ? seconds : 0.0f; }
    int ParticleCount() const;

    // ---- main settings ----
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::White();
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;
    float simulationSpeed = 1.0f;
    // Scales the whole effect (sizes, speeds, shape), as the object's uniform scale would.
    float uniformScale = 1.0f;
    int maxParticles = 1000;
    // ---- emission and shape ----
    // Particles a second, over the cycle (evaluated at Time() / duration).
    ParticleCurve rateOverTime{10.0f};
    float shapeRadius = 1.0f;

    // Emission rate now.
    float CurrentRate() const;

    void OnStart() override;
    void OnUpdate() override;

    // Advances by `seconds` of scaled time (also what each step does).
    void Simulate(float seconds);

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);

    float _time = 0;
    float _alive = 0;      // particles alive, fractional as emission accrues
    bool _emitting = false;
    bool _started = false;
};

} // namespace Engine
