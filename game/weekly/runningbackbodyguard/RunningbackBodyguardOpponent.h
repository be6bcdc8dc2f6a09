#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/players/Player.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// A defender of the running-back bodyguard game: charges on a straight line from a sideline to a
// point ahead of the runner in a set time, is in reach of the fullback's block once he is within
// 8.4 units sideways of that point (InBounds, once) and closer still within 4.2, can be knocked
// down while in reach, and ends the play as a tackle when his charge ends (DestinationReached).
// The spawner keeps a pool of them: each charge is a Launch, and the end of a play recalls them.
class RunningbackBodyguardOpponent final : public Player {
public:
    // Sideways reach bands: the runner's speed times 2.4 blocks' lengths, and half of that.
    static constexpr float IN_BOUNDS_DISTANCE = 7.0f * (0.5f * 2.4f);
    static constexpr float IN_CLOSE_BOUNDS_DISTANCE = IN_BOUNDS_DISTANCE / 2.0f;

    Engine::Event<void()> DestinationReached;
    Engine::Event<void()> InBounds;

    // Template setting: the marker shown while he is in reach.
    void SetIndicator(Engine::SceneObject* indicator);
    Engine::SceneObject* Indicator() const;

    void SetTargets(const glm::vec3& start, const glm::vec3& end, float time);
    const glm::vec3& StartPosition() const { return _startPosition; }
    const glm::vec3& EndPosition() const { return _endPosition; }
    float TimeToHit() const { return _timeToHit; }

    // A new charge from the targets set: running, facing along the line, out of reach, the marker
    // hidden. The object must be active.
    void Launch();
    // Back to the pool: the charge stopped and the object inactive.
    void Recall();

    void SetInBounds();
    void SetInCloseBounds();
    // Knocked down: out of reach, the charge stopped, falling, the marker hidden.
    void RegisterHit();
    bool CanBeHit() const { return _canBeHit; }
    bool IsHit() const { return _hit; }
    // Whether he raised InBounds in this charge (a fast one may cross the outer band between two
    // frames and come into reach only in the inner one).
    bool WasInBounds() const { return _inBounds; }
    bool IsInCloseBounds() const { return _inCloseBounds; }
    bool IsCharging() const;

    // Moved by his charge, never by the navigation.
    void StartInit() override;

private:
    Engine::Routine MovementRoutine();

    Engine::Ref<Engine::SceneObject> _indicator;
    std::unique_ptr<Tandrel::RoutineHandler> _movementRoutine;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    float _timeToHit = 1.0f;
    bool _canBeHit = false;
    bool _hit = false;
    bool _inBounds = false;
    bool _inCloseBounds = false;
};

} // namespace Zorvex::Project
