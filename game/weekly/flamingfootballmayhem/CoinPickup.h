#pragma once

#include "engine/core/Event.h"
#include "game/core/props/SpinningPickup.h"

namespace Zorvex::Project {

// A coin on the field ("Games/FlamingFootballMayhem/CoinPickup"): it turns once every 3 s and any
// football player who runs into it picks it up.
class CoinPickup : public SpinningPickup {
public:
    static constexpr float SPIN_DEGREES_PER_SECOND = 360.0f / 3.0f;

    Engine::Event<void(CoinPickup*)> OnPickup;

    CoinPickup();

    // Starts the spin.
    void Initialize();
    void Reset() {}

protected:
    bool Collect(Engine::Collider& body) override;
};

} // namespace Zorvex::Project
