#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/powers/effects/StraightProjectile.h"

#include <vector>

namespace Zorvex::Project {

class FreezeSource;

// The projectile of the fireball power: flies straight for its lifetime, melts the first ice source
// it touches and knocks down a defender whose ice is gone. Pooled: Die hands it back inactive.
class Fireball : public StraightProjectile {
public:
    Engine::Event<void(Fireball*)> OnDeath;

    // Template value.
    void SetKnockdownPlayer(bool knockdown) { _knockdownPlayer = knockdown; }
    float Damage() const { return _damage; }

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void OnFired() override;
    void OnDied() override;

private:
    void Hit(Engine::Collider& other);

    bool _knockdownPlayer = true;
    float _damage = 0.275f;
    // The sources this flight has struck: a contact counts once, not at every fixed step it lasts
    // (a fireball that flies on through a downed defender stays in contact). Reserved once.
    std::vector<Engine::Ref<FreezeSource>> _struck;
};

} // namespace Zorvex::Project
