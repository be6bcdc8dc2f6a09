#pragma once

#include "engine/core/Event.h"
#include "game/powers/effects/StraightProjectile.h"

namespace Zorvex::Project {

// The fireball of the frozen teammate game ("FX/FrozenTeammateFireballProjectile"): it flies
// straight at 40 units a second for 2 s and melts one stage off the first frozen teammate it
// touches; the fourth stage frees him.
class FrozenTeammateFireball : public StraightProjectile {
public:
    Engine::Event<void(FrozenTeammateFireball*)> OnDeath;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

protected:
    void OnDied() override;

private:
    void Hit(Engine::Collider& other);
};

} // namespace Zorvex::Project
