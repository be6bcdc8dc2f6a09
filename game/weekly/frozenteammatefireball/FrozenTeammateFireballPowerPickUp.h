#pragma once

#include "engine/core/Event.h"
#include "game/core/props/SpinningPickup.h"

namespace Zorvex::Project {

// A fireball pickup on the field ("Games/FrozenTeammateFireball/PowerUp"): it turns a little every
// frame, and the running back who runs over it charges his fireball power.
class FrozenTeammateFireballPowerPickUp : public SpinningPickup {
public:
    static constexpr float DEGREES_PER_FRAME = 2.5f;

    Engine::Event<void(FrozenTeammateFireballPowerPickUp*)> OnPickup;

    FrozenTeammateFireballPowerPickUp();

    void Reset() {}

protected:
    bool Collect(Engine::Collider& body) override;
};

} // namespace Zorvex::Project
