#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace Engine {
class TrailRenderer;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

// The flaming football of a flaming-football unit: it hangs high over its landing point for 2 s,
// drops onto it in 1 s and explodes there, with an explosion radius drawn anew for every drop.
class FlamingFootball : public Engine::Component {
public:
    static constexpr float SPAWN_TIME = 2.0f;
    static constexpr float TIME_TO_FALL_TO_FIELD = 1.0f;
    static constexpr float FIELD_HEIGHT = 0.25f;
    static constexpr float SPAWN_HEIGHT = 20.0f;
    static constexpr float EXPLOSION_RADIUS_MIN = 5.0f;
    static constexpr float EXPLOSION_RADIUS_MAX = 7.1f;
    static constexpr float TOTAL_LIFETIME = SPAWN_TIME + TIME_TO_FALL_TO_FIELD;

    // The drop begins.
    Engine::Event<void(FlamingFootball*)> OnSpawned;
    // The football has landed: its position is the landing point.
    Engine::Event<void(FlamingFootball*)> OnExplode;

    float ExplosionRadius = EXPLOSION_RADIUS_MIN;

    FlamingFootball();
    ~FlamingFootball() override;

    void SetTrailRenderer(Engine::TrailRenderer* trail);

    // A new radius, up to the spawn height over the point it stands above, the drop 2 s later.
    void Initialize();
    void Fall();
    void Explode();
    // Back to the unit's origin, the drop cancelled, inactive, its trail emptied.
    void Reset();

    bool IsFalling() const;

    void OnCreate() override;

private:
    Engine::Routine WaitThenFall();

    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::TweenHandle _tweenMove;
    // On the unit, whose object stays active while the football waits out of play.
    std::unique_ptr<Tandrel::RoutineHandler> _spawnWait;
};

} // namespace Zorvex::Project
