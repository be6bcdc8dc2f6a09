#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
}

namespace Zorvex::Project {

// A pooled thing lying on the field that turns about its own up axis and is picked up by a body
// entering its trigger volume: the subclass says whom it takes (and tells its listeners), and the
// pickup then goes inactive, back to its pool.
class SpinningPickup : public Engine::Component, public Engine::ITriggerReceiver {
public:
    // Degrees a second of game time, or degrees every frame whatever its length.
    enum class SpinStep { PerSecond, PerFrame };

    void SetSpin(float degrees, SpinStep step) {
        _spinDegrees = degrees;
        _spinStep = step;
    }
    float SpinDegrees() const { return _spinDegrees; }
    SpinStep Step() const { return _spinStep; }
    void StartSpin() { _spinning = true; }
    void StopSpin() { _spinning = false; }
    bool IsSpinning() const { return _spinning; }

    // Inactive when active: back in the pool.
    void Die();

    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    SpinningPickup() = default;

    // Whether `body` (the collider that entered) takes the pickup; the subclass raises its own
    // pickup event here before the pickup dies.
    virtual bool Collect(Engine::Collider& body) = 0;

private:
    float _spinDegrees = 0.0f;
    SpinStep _spinStep = SpinStep::PerSecond;
    bool _spinning = false;
};

} // namespace Zorvex::Project
