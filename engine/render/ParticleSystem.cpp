/*
 * Simulates an effect as a clock and one fractional particle count instead of separate particles.
 * Play and Stop switch emission, while each update passes scaled frame time to Simulate, which
 * first lets particles die, then adds new ones. Tree-wide calls run the same action on this system
 * and on those below it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Goes on below children that have no system of their own, so a plain grouping object doesn't cut
// off the systems beneath it.
template <class F>
void VisitTree(Transform& transform, F& action) {
    for (Transform* child : transform.Children()) {
        if (auto* system = child->GetSceneObject().GetComponent<ParticleSystem>()) action(*system);
        VisitTree(*child, action);
    }
}

} // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    action(*this);
    if (withChildren) VisitTree(GetTransform(), action);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A system already emitting keeps its place in the cycle.
        if (!system._emitting) system._time = 0;
        system._emitting = true;
        system._started = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system._emitting = false;
        system._time = 0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system._alive = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system._alive = 0; });
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(std::floor(_alive)); }

float ParticleSystem::CurrentRate() const {
    const float cycle = duration > 0 ? std::clamp(_time / duration, 0.0f, 1.0f) : 0.0f;
    return std::max(rateOverTime.Evaluate(cycle), 0.0f);
}

void ParticleSystem::OnStart() {
    // An earlier Play, even one since stopped, keeps the automatic start from running.
    if (playOnAwake && !_started) Play(false);
}

void ParticleSystem::OnUpdate() { Simulate(GetScene().GetTime().deltaTime() * simulationSpeed); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Particles die at a steady pace over their lifetime; emission adds the rate's share.
    if (_alive > 0) _alive = startLifetime > 0 ? std::max(_alive - _alive * seconds / startLifetime, 0.0f) : 0.0f;
    // The shrinking share alone might never reach zero, and IsPlaying would stay true; the last
    // fraction is dropped once emission ends.
    if (_alive < 1.0f && !_emitting) _alive = 0;
    if (!_emitting) return;
    float left = seconds;
    while (left > 0 && _emitting) {
        // Time is cut at the cycle's end so the rate is sampled afresh there: at 4.9 of 5 s, a
        // looping step of 0.3 runs as 0.1, then 0.2 from the start.
        const float untilEnd = duration > 0 ? duration - _time : left;
        const float step = std::min(left, std::max(untilEnd, 0.0f));
        _alive = std::min(_alive + CurrentRate() * step, static_cast<float>(maxParticles));
        _time += step;
        left -= step;
        if (duration > 0 && _time >= duration) {
            if (loop) _time -= duration;
            else _emitting = false;
        }
        if (step <= 0 && !loop) break;
    }
}

} // namespace Engine
