#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorvex::Project {

class Player;

// A figure that can stick in glue, beside its Player on the same object (added after it) (so the runner stays the
// Runningback the run play knows). Stuck, he slows from full speed to a stop over 2 s: after each
// frame's movement the time stuck gives his speed factor, clamp01(1 - 0.5 t), which holds through
// his own next step so that his navigation moves at it; at 0 his agent stops where he stands.
class GluePlayer : public Engine::Component {
public:
    static constexpr float TIME_IN_GLUE_UNTIL_STOP = 2.0f;
    static constexpr float INV_GLUE_TIME = 0.5f;

    // Template settings.
    void SetEffects(Engine::ParticleSystem* splash, Engine::ParticleSystem* ripple);

    bool IsStuck() const { return _stuckInGlue; }
    float GlueSpeedModifier() const { return _glueSpeedModifier; }
    float InGlueTime() const { return _inGlueTime; }
    Player* Figure() const;

    // Stuck, time 0, splash and ripple playing.
    virtual void StuckInGlue();
    // Free, full speed, time 0, the agent going on, the effects stopped.
    virtual void FreeFromGlue();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

protected:
    // clamp01(1 - 0.5 x time stuck), kept and applied as the figure's speed modifier.
    float ApplyFactor();
    // His agent held where he stands.
    void StopWhereHeStands();

    float _inGlueTime = 0.0f;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSplash;
    Engine::Ref<Engine::ParticleSystem> _particleRipple;
    Engine::Ref<Player> _player;
    float _glueSpeedModifier = 1.0f;
    bool _stuckInGlue = false;
};

} // namespace Zorvex::Project
