#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/weekly/giantknockdown/GiantKnockdownFieldSection.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class GiantKnockdownPlayer;
class MaterialSwap;

// A giant ("Games/GiantKnockdown/Giant"): a pooled opponent that grows to ten times a player's size
// in half a second, walks down its lane toward the kicker and, when the kicked ball touches it,
// flashes red, falls, shrinks, gets up, turns to the nearer sideline and runs off, back to its pool.
class GiantKnockdownPlayerController : public Engine::Component {
public:
    enum class RunningFieldDirection { Left = 0, Right = 1 };

    static constexpr float MATERIAL_SWAP_TIME = 0.1f;
    static constexpr float GIANT_SCALE = 10.0f;
    static constexpr float GROW_TIME = 0.5f;
    static constexpr float SCALE_DOWN_DELAY = 0.35f;
    static constexpr float SCALE_DOWN_TIME = 0.75f;
    static constexpr float TURN_DELAY = 0.5f;
    static constexpr float SIDE_TURN_TIME = 0.25f;
    static constexpr float MIDDLE_TURN_TIME = 0.5f;
    static constexpr float RUN_OFF_X = 38.5f;
    static constexpr float RUN_OFF_TIME = 0.5f;
    static constexpr std::string_view RANDOM_STREAM = "GiantKnockdown";

    Engine::Event<void()> OnGiantDestinationReached;
    Engine::Event<void(GiantKnockdownPlayerController*)> OnGiantKnockedDown;

    GiantKnockdownFieldSection Section = GiantKnockdownFieldSection::MiddleField;

    GiantKnockdownPlayerController();
    ~GiantKnockdownPlayerController() override;

    GiantKnockdownPlayer* Player() const;
    bool CanBeKnockedDown() const { return _canBeKnockedDown; }
    bool IsKnockedDown() const { return _isKnockedDown; }
    bool IsWalking() const;
    bool IsFlashing() const;
    RunningFieldDirection RunningOffTo() const { return _runningOffFieldInDirection; }

    // (Re)starts a pooled giant at `start`, walking to `finalZ` in `time` seconds in `section`.
    void Initialize(const glm::vec3& start, float finalZ, float time, GiantKnockdownFieldSection section);
    // Once per walk.
    void Knockdown();

    void OnCreate() override;

private:
    void Move();
    void Hit();
    void SetupMaterials();
    void ScaleDown();
    void GetUp();
    void TurnToFaceSideField();
    void RunToSideField();
    void ResetGiant();
    void GiantReachedDestination();
    Engine::Routine After(float seconds, void (GiantKnockdownPlayerController::*step)());

    Engine::Ref<GiantKnockdownPlayer> _player;
    RunningFieldDirection _runningOffFieldInDirection = RunningFieldDirection::Left;
    Engine::TweenHandle _movingTween;
    Engine::TweenHandle _scaleTween;
    Engine::TweenHandle _turnTween;
    Engine::TweenHandle _runTween;
    float _zFinalPosition = 0.0f;
    float _movementTime = 0.0f;
    bool _canBeKnockedDown = true;
    bool _isKnockedDown = false;
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<MaterialSwap> _hitMaterial;
    bool _materialsCaptured = false;
    std::unique_ptr<Tandrel::RoutineHandler> _scheduled;
};

} // namespace Zorvex::Project
