#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/RoutineHandler.h"
#include "game/core/players/Character.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class MeshCollider;
class NavAgent;
class SceneObject;
}

namespace Zorvex::Project {

// A field player: a Character that moves over the field's navigation mesh and is driven by commands
// from the game logics (go to a point, chase and tackle, block, follow). Each command runs as a
// per-frame routine in one of three slots (destination, behaviour, spin), so a new command of a kind
// replaces the running one. It resolves tackles with a dodge chance and a spin move, slows down while
// blocking or blocked, carries and drops the ball and records itself as the game mode's ball carrier.
//
// Properties read as `name()` and write as `SetName(value)`, with the effects on the agent noted.
class Player : public Character {
public:
    enum class PlayerType { Bad = 0, Average = 1, Star = 2, SuperHuman = 3 };

    static constexpr float CONTACT_RANGE = 4.0f;
    static constexpr float TACKLE_RANGE = 3.0f;
    static constexpr float BASE_MODIFIER = 1.0f;
    static constexpr float BASE_SPEED_IMPEDE_MODIFIER = 0.5f;
    static constexpr float BASE_ANGULAR_SPEED_IMPEDE_MODIFIER = 0.05f;
    static constexpr std::string_view HORIZONTAL_INPUT = "Horizontal";
    static constexpr std::string_view VERTICAL_INPUT = "Vertical";
    // The animator state the spin move plays; a dodge ends when it has played through.
    static constexpr std::string_view SPIN_STATE = "anim_playerSpin";
    // A dodge whose spin state never starts (or never ends) gives up after this many seconds.
    static constexpr float SPIN_TIMEOUT = 3.0f;
    // How far ahead of (or behind) its target a chaser or follower aims.
    static constexpr float TARGET_LEAD = 1.5f;
    static constexpr float RELAY_ARRIVAL_DISTANCE = 2.0f;
    static constexpr float RUN_OFF_DISTANCE = 40.0f;
    static constexpr std::string_view TACKLE_SOUND_1 = "Audio/SFX/Player_Tackled_01";
    static constexpr std::string_view TACKLE_SOUND_2 = "Audio/SFX/Player_Tackled_02";
    static constexpr std::string_view CELEBRATION_MOVE_ID = "a156f208-f8ca-421a-91d6-8739bf43a7df";

    Player();
    ~Player() override;

    // ---- callbacks (raised in this order where several fire together) ----
    Engine::Event<void()> OnInvolvedInTackle;
    Engine::Event<void()> OnDodgedTackle;
    Engine::Event<void()> OnRelayTargetReached;
    Engine::Event<void()> OnDestinationReached;
    Engine::Event<void(Player*)> OnPlayerReachedDestination;
    Engine::Event<void()> OnHitBySnowball;
    Engine::Event<void(Player*)> OnReceivedBall;
    // A freed teammate reached the end of his run off the field (the game that froze him listens).
    Engine::Event<void(Player*)> OnVanished;

    // ---- template references ----
    void SetPlayerIndicator(Engine::SceneObject* indicator);
    void SetPlayerShadow(Engine::SceneObject* shadow);
    void SetPhysicsObj(Engine::SceneObject* physics);
    Engine::SceneObject* playerIndicator() const;
    Engine::SceneObject* playerShadow() const;
    Engine::SceneObject* physicsObj() const;
    // The child named "Player", the visible model (found by StartInit).
    Engine::SceneObject* VisualMesh() const;
    Engine::NavAgent* Agent() const;

    // ---- properties ----
    float baseSpeed() const { return _baseSpeed; }
    void SetBaseSpeed(float value);  // agent speed := value x speedModifier
    float speedModifier() const { return _speedModifier; }
    void SetSpeedModifier(float value);  // agent speed := baseSpeed x value (overwritten every frame)
    float baseAcceleration() const { return _baseAcceleration; }
    void SetBaseAcceleration(float value);
    float accelerationModifier() const { return _accelerationModifier; }
    void SetAccelerationModifier(float value);
    float angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float value);  // agent turn rate := value (no modifier)
    float angularVelocitynModifier() const { return _angularVelocitynModifier; }
    void SetAngularVelocitynModifier(float value);
    float currentSpeed() const;
    float currentAcceleration() const;
    float tackleDodgeChance() const { return _tackleDodgeChance; }
    void SetTackleDodgeChance(float value);  // clamped to 0..1
    float rangeModifier() const { return _rangeModifier; }
    void SetRangeModifier(float value) { _rangeModifier = value; }
    float stealthDetectionRange() const { return _stealthDetectionRange; }
    void SetStealthDetectionRange(float value) { _stealthDetectionRange = value; }
    bool useExternalMovement() const { return _useExternalMovement; }
    // Agent and shadow collider off while set; the behaviour slot is cleared.
    void SetUseExternalMovement(bool value);
    float animationSpeed() const { return _animationSpeed; }
    void SetAnimationSpeed(float value) { _animationSpeed = value; }
    bool isIncapacitated() const { return _isIncapacitated; }
    void SetIsIncapacitated(bool value) { _isIncapacitated = value; }
    bool isDodgingTackle() const { return _isDodgingTackle; }
    void SetIsDodgingTackle(bool value) { _isDodgingTackle = value; }
    bool IsMoving() const;
    bool IsSuperHuman() const { return _isSuperHuman; }
    bool TackledBySuperHuman() const { return _tackledBySuperHuman; }
    float getUpTimer() const { return _getUpTimer; }
    Player* ImpedeTarget() const;
    const std::vector<Engine::Ref<Player>>& ImpedingPlayers() const { return _impedingPlayers; }
    // The ball carried (its object), or none.
    Engine::SceneObject* Ball() const;
    bool HasBall() const { return Ball() != nullptr; }
    const glm::vec3& InitialLocalPosition() const { return _initialLocalPosition; }

    // ---- commands (movement commands do nothing while incapacitated) ----
    void SetFixedDestination(const glm::vec3& position);
    void SetTackleTarget(Player* target, bool resetState = false);
    void SetImpedeTarget(Player* target);
    void SetFollowTarget(Player* target);
    void SetRelayTarget(Player* target);
    virtual void StopNavigation();
    void Knockdown(float duration);
    // Only the snowball's facing is read.
    void HitBySnowball(const Engine::Component& snowball);
    // `ball`: the ball's component (the player keeps its object).
    virtual void GiveBall(Engine::Component* ball);
    virtual void DropBall();
    virtual void Touchdown();
    void StopTouchdown();
    virtual void ResetSpecialEffects();
    void CastFireball();
    void TeammateFreed(float waitTime);
    virtual void SetCharacterType(PlayerType characterType);

    void SetBreakTackleTarget(Player* target);
    static void InitiateTackle(Player& originator, Player& target);
    static void InitiateImpediment(Player& originator, Player& target);
    void GetBackUp();
    void Vanish();

    // ---- Character ----
    void StartInit() override;
    void SetAnimationState(AnimState state) override;
    void LocalReset() override;

    // ---- engine hooks ----
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    // The slots, made once; none before StartInit.
    Tandrel::RoutineHandler* DestinationSlot() { return _destinationSlot.get(); }
    Tandrel::RoutineHandler* BehaviourSlot() { return _behaviourSlot.get(); }
    Tandrel::RoutineHandler* SpinSlot() { return _spinSlot.get(); }
    // True when `target` is stealthed out of this player's detection range.
    bool IsHiddenFrom(const Player& target) const;

    void SetRandomSpeed(float min, float max);

private:
    Engine::Routine PlayerBasedDestinationUpdate(Engine::Ref<Player> target, float lead);
    Engine::Routine TackleTargetHandler(Engine::Ref<Player> target);
    Engine::Routine ImpedeTargetHandler(Engine::Ref<Player> target);
    Engine::Routine DestinationReachedCheck();
    Engine::Routine RelayDestinationReachedCheck(Engine::Ref<Player> target);
    Engine::Routine HandleSpinMove();
    Engine::Routine RunOffField(float waitTime);
    // Every behaviour goes in through here, so the slot knows whether it holds an arrival check.
    void SetBehaviour(Engine::Routine routine, bool isArrivalCheck = false);
    void SetRunOrIdle();
    void HaltAgent();
    void ClearSlots();
    bool IsWithinStoppingDistance() const;
    // Within the stopping distance and standing (or without a path).
    bool HasArrived() const;

    std::unique_ptr<Tandrel::RoutineHandler> _destinationSlot;
    std::unique_ptr<Tandrel::RoutineHandler> _behaviourSlot;
    std::unique_ptr<Tandrel::RoutineHandler> _spinSlot;
    Engine::RoutineHandle _runOff;
    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Engine::SceneObject> _playerIndicator;
    Engine::Ref<Engine::SceneObject> _playerShadow;
    Engine::Ref<Engine::SceneObject> _physicsObj;
    Engine::Ref<Engine::MeshCollider> _shadowCollider;
    Engine::Ref<Engine::SceneObject> _visualMesh;
    Engine::Ref<Engine::SceneObject> _ball;
    Engine::Ref<Player> _impedeTarget;
    // Players blocking this one; reserved so joining and leaving allocate nothing in play.
    std::vector<Engine::Ref<Player>> _impedingPlayers;
    // Taken out of the impeding set in the current update; emptied every update.
    std::vector<Engine::Ref<Player>> _droppedImpeders;
    glm::vec3 _initialLocalPosition{0.0f};
    glm::quat _initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _baseSpeed = 7.5f;
    float _baseAcceleration = 10.0f;
    float _angularVelocity = 16.0f;
    float _speedModifier = 1.0f;
    float _accelerationModifier = 1.0f;
    float _angularVelocitynModifier = 1.0f;
    float _tackleDodgeChance = 0.2f;
    float _rangeModifier = 1.0f;
    float _getUpTimer = 0.0f;
    float _stealthDetectionRange = 5.0f;
    float _animationSpeed = 1.0f;
    bool _useExternalMovement = false;
    bool _isSuperHuman = false;
    bool _tackledBySuperHuman = false;
    bool _isIncapacitated = false;
    bool _isDodgingTackle = false;
    bool _canTackle = false;
    bool _behaviourIsArrivalCheck = false;
    bool _initialised = false;  // grade and slots are set up once
};

} // namespace Zorvex::Project
