#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Zorvex::Project {

class FlamingFootball;
class FlamingFootballExplosion;
class FlamingFootballGround;
class FlamingFootballIndicator;

// One flaming-football unit ("Games/FlamingFootballMayhem/FlamingFootballController"), taken from
// the logic's pool: its marker shows where the football will land, the football drops, explodes
// and leaves burning ground, and once the ground has burnt out the unit goes back to its pool.
class FlamingFootballController : public Engine::Component {
public:
    // The ground has burnt out: the unit is free again.
    Engine::Event<void(FlamingFootballController*)> OnFinished;

    void SetParts(FlamingFootball* football, FlamingFootballExplosion* explode, FlamingFootballGround* ground,
                  FlamingFootballIndicator* indicator);
    FlamingFootball* Football() const;
    FlamingFootballExplosion* Explosion() const;
    FlamingFootballGround* Ground() const;
    FlamingFootballIndicator* Indicator() const;
    // Where the football of the current start lands (local to the unit).
    const glm::vec3& LandingPoint() const { return _landingPoint; }

    // Starts the unit at `landingPoint` (local to the unit; its height is the football's start).
    void Initialize(const glm::vec3& landingPoint);
    void InitializeFootball(const glm::vec3& point);
    void InitializeIndicator(FlamingFootball* football);
    void InitializeExplode(FlamingFootball* football);
    void InitializeGround(FlamingFootball* football);
    void HideIndicator(FlamingFootball* football);
    // OnFinished, then inactive: back in the pool.
    void Reset();

    void OnCreate() override;

private:
    // Parts the template did not set, found among the children, and the unit's own handlers on
    // them, added once for all the unit's reuses.
    void FindParts();

    Engine::Ref<FlamingFootball> _football;
    Engine::Ref<FlamingFootballExplosion> _explode;
    Engine::Ref<FlamingFootballGround> _burningGround;
    Engine::Ref<FlamingFootballIndicator> _indicator;
    glm::vec3 _landingPoint{0.0f};
    bool _wired = false;
};

} // namespace Zorvex::Project
