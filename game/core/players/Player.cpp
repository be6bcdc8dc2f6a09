/*
 * Moves a player by giving his navigation agent destinations, with the lasting part of a command
 * run as a routine that resumes frame by frame. One slot aims the agent while another watches for
 * contact or arrival, and filling a slot replaces what it held. SetAnimationState is the gate
 * between them: it can refuse a change during a dodge or while he is down, and entering a down or
 * spin state ends the running commands itself. OnUpdate recomputes the speed and turn modifiers
 * and counts down the get-up time. StartInit has to run before commands, because it makes the
 * slots.
 */
#include "game/core/players/Player.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/AudioManager.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DanceMove.h"
#include "game/powers/StealthPower.h"
#include "game/powers/effects/FireballPower.h"
#include "game/powers/Superpower.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

constexpr size_t ImpederCapacity = 16;

// Compares facings only, not positions: near 1 when both look the same way, 0 at right angles, -1
// when they look in opposite directions. Callers read a negative value as face to face and a
// positive one as a hit from behind.
float FacingDot(const Engine::Transform& a, const Engine::Transform& b) { return glm::dot(a.Forward(), b.Forward()); }

// The states that incapacitate a player when SetAnimationState enters them.
bool IsDown(Character::AnimState state) {
    return state == Character::AnimState::Fall || state == Character::AnimState::Tackle ||
           state == Character::AnimState::Zapped;
}

} // namespace

Player::Player() {
    _impedingPlayers.reserve(ImpederCapacity);
    _droppedImpeders.reserve(ImpederCapacity);
}

Player::~Player() = default;

// ---- references ----

void Player::SetPlayerIndicator(Engine::SceneObject* indicator) { _playerIndicator = indicator; }
void Player::SetPlayerShadow(Engine::SceneObject* shadow) {
    _playerShadow = shadow;
    // Kept beside the shadow so that SetUseExternalMovement can switch the collider without a
    // lookup.
    _shadowCollider = shadow ? shadow->GetComponent<Engine::MeshCollider>() : nullptr;
}
void Player::SetPhysicsObj(Engine::SceneObject* physics) { _physicsObj = physics; }
Engine::SceneObject* Player::playerIndicator() const { return _playerIndicator.Get(); }
Engine::SceneObject* Player::playerShadow() const { return _playerShadow.Get(); }
Engine::SceneObject* Player::physicsObj() const { return _physicsObj.Get(); }
Engine::SceneObject* Player::VisualMesh() const { return _visualMesh.Get(); }
Engine::NavAgent* Player::Agent() const { return _agent.Get(); }
Player* Player::ImpedeTarget() const { return _impedeTarget.Get(); }
Engine::SceneObject* Player::Ball() const { return _ball.Get(); }

// ---- properties ----

void Player::SetBaseSpeed(float value) {
    _baseSpeed = value;
    // The agent holds the product, never the base alone: a base of 10 under the impede modifier
    // 0.5 gives it 5.
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetSpeed(_baseSpeed * _speedModifier);
}

void Player::SetSpeedModifier(float value) {
    _speedModifier = value;
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetSpeed(_baseSpeed * _speedModifier);
}

void Player::SetBaseAcceleration(float value) {
    _baseAcceleration = value;
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetAcceleration(_baseAcceleration * _accelerationModifier);
}

void Player::SetAccelerationModifier(float value) {
    _accelerationModifier = value;
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetAcceleration(_baseAcceleration * _accelerationModifier);
}

void Player::SetAngularVelocity(float value) {
    _angularVelocity = value;
    // The plain rate stands only until the modifier setter next runs, which OnUpdate does at the
    // end of each frame.
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetAngularSpeed(_angularVelocity);
}

void Player::SetAngularVelocitynModifier(float value) {
    _angularVelocitynModifier = value;
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetAngularSpeed(_angularVelocity * _angularVelocitynModifier);
}

float Player::currentSpeed() const {
    const Engine::NavAgent* agent = _agent.Get();
    return agent ? agent->Speed() : 0.0f;
}

float Player::currentAcceleration() const {
    const Engine::NavAgent* agent = _agent.Get();
    return agent ? agent->Acceleration() : 0.0f;
}

void Player::SetTackleDodgeChance(float value) { _tackleDodgeChance = std::clamp(value, 0.0f, 1.0f); }

void Player::SetUseExternalMovement(bool value) {
    _useExternalMovement = value;
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetEnabled(!value);
    if (Engine::MeshCollider* collider = _shadowCollider.Get()) collider->SetEnabled(!value);
    // Also ends an arrival check, so a player taken over by another mover raises no arrival for
    // his old destination.
    SetBehaviour({});
}

bool Player::IsMoving() const {
    const Engine::NavAgent* agent = _agent.Get();
    // An exact comparison with zero, which HaltAgent produces by writing a zero velocity.
    return agent && agent->IsActiveAndEnabled() && agent->Velocity() != glm::vec3(0.0f);
}

// Both conditions are needed: the target's stealth power must be active and he must be farther
// away than the detection range. At the default 5, a stealthed target 6 units away is hidden and
// one at exactly 5 is seen.
bool Player::IsHiddenFrom(const Player& target) const {
    const StealthPower* stealth = target.GetComponent<StealthPower>();
    if (!stealth || !stealth->PowerActive()) return false;
    return glm::distance(target.GetTransform().Position(), GetTransform().Position()) > _stealthDetectionRange;
}

// ---- set-up ----

void Player::OnCreate() { StartInit(); }

void Player::OnStart() { StartInit(); }

// Runs at creation and again at start. The pose, agent, visual child and shadow collider are read
// anew on both runs, so LocalReset returns to the pose found by the latest one; the slots and the
// grade are made on the first run only.
void Player::StartInit() {
    Character::StartInit();
    Engine::Transform& transform = GetTransform();
    _initialLocalPosition = transform.LocalPosition();
    _initialLocalRotation = transform.LocalRotation();
    _agent = GetComponent<Engine::NavAgent>();
    if (!_initialised) {
        // Once only: a second run (the start after the creation) must not draw a new grade over
        // speeds a logic or power set in between, nor drop the routines already running.
        _initialised = true;
        _destinationSlot = std::make_unique<Tandrel::RoutineHandler>(*this);
        _behaviourSlot = std::make_unique<Tandrel::RoutineHandler>(*this);
        _spinSlot = std::make_unique<Tandrel::RoutineHandler>(*this);
        // A virtual call, so a subclass draws from its own grade table. It could not be made from
        // the constructor, where the override would not be reached.
        SetCharacterType(PlayerType::Average);
    }
    // The agent may have been added after this component: hand it the values kept so far.
    if (Engine::NavAgent* agent = _agent.Get()) {
        agent->SetSpeed(_baseSpeed * _speedModifier);
        agent->SetAcceleration(_baseAcceleration * _accelerationModifier);
        agent->SetAngularSpeed(_angularVelocity * _angularVelocitynModifier);
    }
    // A model without a child of this name leaves the visual mesh empty.
    Engine::Transform* visual = transform.Find("Player");
    _visualMesh = visual ? &visual->GetSceneObject() : nullptr;
    if (Engine::SceneObject* shadow = _playerShadow.Get()) _shadowCollider = shadow->GetComponent<Engine::MeshCollider>();
}

void Player::SetRandomSpeed(float min, float max) { SetBaseSpeed(Engine::Random::Stream(RANDOM_STREAM).Range(min, max)); }

// Draws a base speed within the grade's range and sets fixed acceleration and turn rate, all
// passed on to the agent by the setters. Star, for example, gives a speed from 11.5 to 13.
void Player::SetCharacterType(PlayerType characterType) {
    // Superhuman is final: once the flag is set, a later grade is ignored and the speed of 25
    // stays.
    if (_isSuperHuman) return;
    switch (characterType) {
    case PlayerType::Bad:
        SetRandomSpeed(7.5f, 10.0f);
        SetBaseAcceleration(10.0f);
        SetAngularVelocity(2000.0f);
        break;
    case PlayerType::Average:
        SetRandomSpeed(8.5f, 11.5f);
        SetBaseAcceleration(10.0f);
        SetAngularVelocity(2000.0f);
        break;
    case PlayerType::Star:
        SetRandomSpeed(11.5f, 13.0f);
        SetBaseAcceleration(10.0f);
        SetAngularVelocity(10000.0f);
        break;
    case PlayerType::SuperHuman:
        SetBaseSpeed(25.0f);
        SetBaseAcceleration(25.0f);
        SetAngularVelocity(10000.0f);
        _isSuperHuman = true;
        break;
    }
}

// ---- frame ----

void Player::OnUpdate() {
    FetchAnimator();
    if (Engine::Animator* animator = _animator.Get()) animator->SetSpeed(_animationSpeed);

    float speed = 1.0f;
    float turn = 1.0f;
    const Engine::Transform& self = GetTransform();
    // He is slowed by his own block while he and his target face each other. At base speed 10 the
    // agent gets 5, and the turn rate drops to a twentieth.
    if (Player* target = _impedeTarget.Get(); target && target != this && FacingDot(self, target->GetTransform()) < 0) {
        speed = BASE_SPEED_IMPEDE_MODIFIER;
        turn = BASE_ANGULAR_SPEED_IMPEDE_MODIFIER;
    }
    _droppedImpeders.clear();
    // With the range modifier at 1 a blocker is let go beyond 4 units.
    const float reach = CONTACT_RANGE * _rangeModifier;
    for (const Engine::Ref<Player>& ref : _impedingPlayers) {
        Player* blocker = ref.Get();
        if (!blocker) {
            _droppedImpeders.push_back(ref);
            continue;
        }
        if (blocker->_impedeTarget.Get() == this) continue;
        const Engine::Transform& other = blocker->GetTransform();
        if (FacingDot(self, other) < 0) {
            // Slowdowns multiply: one counted here on top of his own block gives 0.5 x 0.5 = 0.25
            // of the base speed.
            speed *= BASE_SPEED_IMPEDE_MODIFIER;
            turn *= BASE_ANGULAR_SPEED_IMPEDE_MODIFIER;
            if (glm::distance(self.Position(), other.Position()) > reach) _droppedImpeders.push_back(ref);
        } else {
            _droppedImpeders.push_back(ref);
        }
    }
    // Removed after the loop, because erasing from the vector while iterating over it would
    // invalidate the iteration.
    for (const Engine::Ref<Player>& dropped : _droppedImpeders) std::erase(_impedingPlayers, dropped);

    // A timer at 0 means no get-up is pending, so GetBackUp runs once, in the frame where the
    // countdown crosses zero.
    if (_getUpTimer > 0) {
        _getUpTimer -= Engine::Time::DeltaTime();
        if (_getUpTimer <= 0) GetBackUp();
    }
    SetSpeedModifier(speed);
    SetAngularVelocitynModifier(turn);
}

// ---- animation state ----

void Player::SetAnimationState(AnimState state) {
    if (_isDodgingTackle && state != AnimState::Spin) return;
    if (state == animState()) return;
    FetchAnimator();
    Engine::Animator* animator = _animator.Get();
    // Without an animator the state is not stored either, so Fall then neither incapacitates him
    // nor raises the tackle event.
    if (!animator) return;
    if (state == AnimState::Celebrate) {
        // Stops the agent from turning him during the celebration; HaltAgent and the movement
        // commands switch it back on.
        if (Engine::NavAgent* agent = _agent.Get()) agent->SetUpdateRotation(false);
        SetAnimState(state);
        WriteAnimatorState(static_cast<int>(state));
        return;
    }
    if (state == AnimState::Throw) {
        SetAnimState(state);
        WriteAnimatorState(static_cast<int>(state));
        return;
    }
    if (_isIncapacitated) return;
    SetAnimState(state);
    // The state is stored even when the animator's object is inactive; only the write to the
    // animator is left out.
    if (animator->GetSceneObject().IsActiveInHierarchy()) WriteAnimatorState(static_cast<int>(state));
    if (IsDown(state)) {
        // Set before StopNavigation, whose request for Idle is then refused. In the other order
        // the down pose would be replaced by Idle at once.
        _isIncapacitated = true;
        StopNavigation();
        OnInvolvedInTackle.Raise();
    } else if (state == AnimState::Spin) {
        // Spin is the entry to a dodge: this call sets the dodge flag, clears the other commands
        // and starts the routine that ends it.
        SetBreakTackleTarget(nullptr);
    }
}

void Player::SetBehaviour(Engine::Routine routine, bool isArrivalCheck) {
    // Cleared before the slot changes, so the mark cannot outlive the check it belonged to. It is
    // set again only if the slot reports the new routine as running; SetFixedDestination relies on
    // it to decide whether to keep the check.
    _behaviourIsArrivalCheck = false;
    if (!_behaviourSlot) return;
    _behaviourSlot->SetRoutine(std::move(routine));
    _behaviourIsArrivalCheck = isArrivalCheck && _behaviourSlot->IsRunningRoutine();
}

// Judged by the base speed, so a player slowed by a modifier still runs, while one with a base of
// 0 stands.
void Player::SetRunOrIdle() { SetAnimationState(_baseSpeed <= 0 ? AnimState::Idle : AnimState::Run); }

// ---- commands ----

void Player::HaltAgent() {
    Engine::NavAgent* agent = _agent.Get();
    if (!agent) return;
    // Done before the active check, so that rotation switched off by a celebration comes back even
    // on a disabled agent.
    agent->SetUpdateRotation(true);
    if (!agent->IsActiveAndEnabled()) return;
    // HasArrived looks for exactly this zero velocity, so halting inside the stopping distance
    // lets the next frame's check succeed.
    agent->SetVelocity(glm::vec3(0.0f));
    if (agent->IsOnNavMesh()) agent->SetStopped(true);
}

void Player::SetFixedDestination(const glm::vec3& position) {
    if (_isIncapacitated) return;
    SetAnimationState(AnimState::Run);
    Engine::NavAgent* agent = _agent.Get();
    if (agent && agent->IsActiveAndEnabled()) {
        // A chase or follow routine left here would overwrite the fixed point with its target's
        // position on the next frame.
        if (_destinationSlot) _destinationSlot->SetRoutine(nullptr);
        agent->SetUpdateRotation(true);
        if (agent->IsOnNavMesh()) {
            agent->SetDestination(position);
            agent->SetStopped(false);
        }
    }
    // Steered every frame (the runner, a shadowing linebacker): the running check goes on rather
    // than a new one being made each frame.
    if (_behaviourIsArrivalCheck && _behaviourSlot && Engine::IsRunning(_behaviourSlot->Handle())) return;
    SetBehaviour(DestinationReachedCheck(), true);
}

// Pairs two routines: the destination slot steers to a point 1.5 units ahead of the target, and
// the behaviour slot waits until he is close enough to tackle. A missing or hidden target leaves
// the present command running.
void Player::SetTackleTarget(Player* target, bool resetState) {
    if (!target || IsHiddenFrom(*target)) return;
    if (resetState) {
        // Lets a player who is down take up the chase. The Run state is written directly, past the
        // checks in SetAnimationState.
        _isIncapacitated = false;
        // Stored as well as written, so the next state change compares against what shows.
        FetchAnimator();
        SetAnimState(AnimState::Run);
        WriteAnimatorState(static_cast<int>(AnimState::Run));
    }
    if (_isIncapacitated) return;
    if (_destinationSlot) _destinationSlot->SetRoutine(PlayerBasedDestinationUpdate(target, TARGET_LEAD));
    SetBehaviour(TackleTargetHandler(target));
}

void Player::SetImpedeTarget(Player* target) {
    if (!target || IsHiddenFrom(*target)) return;
    // Stored even when he is incapacitated and no routine starts, since OnUpdate reads it for the
    // slowdown.
    _impedeTarget = target;
    if (_isIncapacitated) return;
    if (_destinationSlot) _destinationSlot->SetRoutine(PlayerBasedDestinationUpdate(target, TARGET_LEAD));
    SetBehaviour(ImpedeTargetHandler(target));
}

void Player::SetFollowTarget(Player* target) {
    if (!target || _isIncapacitated) return;
    SetAnimationState(AnimState::Run);
    // The negative lead aims 1.5 units behind the target. The behaviour slot is not touched, so a
    // routine already there goes on.
    if (_destinationSlot) _destinationSlot->SetRoutine(PlayerBasedDestinationUpdate(target, -TARGET_LEAD));
}

void Player::SetRelayTarget(Player* target) {
    if (!target || _isIncapacitated) return;
    Engine::NavAgent* agent = _agent.Get();
    if (!agent) return;
    SetAnimationState(AnimState::Run);
    if (_destinationSlot) _destinationSlot->SetRoutine(nullptr);
    // The agent is sent once, to where the target stands now, whereas the check started below
    // measures to the target's current position every frame.
    if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->SetDestination(target->GetTransform().Position());
    SetBehaviour(RelayDestinationReachedCheck(target));
}

void Player::StopNavigation() {
    Engine::NavAgent* agent = _agent.Get();
    if (agent && agent->IsActiveAndEnabled()) {
        HaltAgent();
        SetAnimationState(AnimState::Idle);
        if (_destinationSlot) _destinationSlot->SetRoutine(nullptr);
    } else {
        SetAnimationState(AnimState::Idle);
    }
    // Ends the arrival check too, so stopping raises no arrival event.
    SetBehaviour({});
}

// The fall incapacitates him and OnUpdate gets him up when the time is used up: 2 means about two
// seconds. With 0 no countdown runs and he stays down until another call clears the flag.
void Player::Knockdown(float duration) {
    _getUpTimer = duration;
    SetAnimationState(AnimState::Fall);
}

void Player::HitBySnowball(const Engine::Component& snowball) {
    if (animState() == AnimState::Tackle || animState() == AnimState::Fall) return;
    // A positive product means the ball flew the way he is facing and struck from behind, which
    // picks Tackle; otherwise he takes Fall. No get-up timer is started here.
    const float dot = glm::dot(snowball.GetTransform().Forward(), GetTransform().Forward());
    SetAnimationState(dot > 0 ? AnimState::Tackle : AnimState::Fall);
    OnHitBySnowball.Raise();
}

void Player::GiveBall(Engine::Component* ball) {
    // Carrier and ball are both recorded before the event, so listeners already see him as the
    // carrier. With a null ball he is still made the carrier, but HasBall is false.
    GameMode::SetBallCarrier(this);
    _ball = ball ? &ball->GetSceneObject() : nullptr;
    if (Engine::SceneObject* object = _ball.Get()) object->SetActive(true);
    OnReceivedBall.Raise(this);
    FetchAnimator();
    if (Engine::Animator* animator = _animator.Get()) animator->SetInteger(POWERUP_ANIMATOR_STATE, static_cast<int>(SuperheroGameMode::superpowerState));
}

void Player::DropBall() {
    Engine::SceneObject* ball = _ball.Get();
    if (!ball) return;
    Engine::Transform& ballTransform = ball->GetTransform();
    const glm::vec3 at = ballTransform.Position();
    const glm::vec3 landing(at.x + 1.0f, 0.45f, at.z - 1.0f);
    // Moved from the player to the player's own parent, so the falling ball no longer travels with
    // him.
    ballTransform.SetParent(GetTransform().Parent(), true);
    ballTransform.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The fall time grows with the player's height: 0.2 seconds at height 0, and 0.4 + 0.2 = 0.6
    // at height 15.
    const float seconds = (GetTransform().Position().y / 15.0f) * 0.4f + 0.2f;
    Engine::Ref<Engine::SceneObject> ballRef = ball;
    Engine::Ref<Player> self = this;
    Engine::Tween::Move(*ball, landing, seconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(Engine::Delegate<void()>::Owned(this, [ballRef, self] {
            if (Engine::SceneObject* object = ballRef.Get()) object->SetActive(false);
            // Until the ball lands he still counts as holding it. The comparison keeps a different
            // ball, received during the fall, from being cleared by this callback.
            if (Player* player = self.Get(); player && player->_ball == ballRef) player->_ball.Reset();
        }));
}

void Player::Touchdown() {
    const GameController* root = GameController::Instance();
    if (Engine::Camera* camera = root ? root->mainCamera() : nullptr) {
        // Turned about the up axis only: a figure facing a camera high above stays upright.
        glm::vec3 at = camera->GetTransform().Position();
        at.y = GetTransform().Position().y;
        // Directly below the camera there is no direction to look in, so he keeps his facing.
        if (glm::distance(at, GetTransform().Position()) > 1e-3f) GetTransform().LookAt(at);
    }
    if (Engine::SceneObject* indicator = _playerIndicator.Get()) indicator->SetActive(false);
    DropBall();
    auto* celebration = GetComponent<PlayerTouchdownCelebration>();
    if (!celebration) {
        SetAnimationState(AnimState::Celebrate);
        return;
    }
    celebration->Load();
    // A created dance sequence comes first; otherwise the move with the fixed id is looked up. The
    // pointer stays null when there is no data, the id does not parse or no move matches.
    if (celebration->HasCreatedDanceSequence()) {
        celebration->PlayAnimation();
        return;
    }
    const DataManager* data = root ? root->DataManager() : nullptr;
    const std::optional<Guid> id = Guid::TryParse(CELEBRATION_MOVE_ID);
    const DanceMove* move = nullptr;
    if (data && id)
        for (const DanceMove& candidate : data->DanceMoves())
            if (candidate.guid == *id) move = &candidate;
    celebration->PreviewAnimation(move);
}

void Player::StopTouchdown() {
    auto* celebration = GetComponent<PlayerTouchdownCelebration>();
    if (!celebration) return;
    celebration->StopAnimation();
    if (Engine::SceneObject* indicator = _playerIndicator.Get()) indicator->SetActive(true);
    SetAnimationState(AnimState::Idle);
}

void Player::ResetSpecialEffects() {
    // Cancels a pending get-up, since OnUpdate acts only on a timer above 0.
    _getUpTimer = 0;
    if (auto* power = GetComponent<Superpower>()) power->Reset();
}

// Fires up to three projectiles from one unit above his position, and stops if no fireball
// component is found. Each direction is his forward plus a lift of 0.8 to 1.0 and a random offset,
// and it is not normalised.
void Player::CastFireball() {
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    for (int i = 0; i < 3; ++i) {
        auto* fireballs = GetSceneObject().GetComponentInChildren<FireballPower>();
        if (!fireballs) return;
        const Engine::Transform& t = GetTransform();
        const float lift = random.Range(0.8f, 1.0f);
        const float spread = random.Range(0.5f, 1.0f);
        const glm::vec3 direction = t.Forward() + glm::vec3(0, lift, 0) + random.InsideUnitSphere() * spread;
        fireballs->FireProjectile(t.Position() + glm::vec3(0, 1, 0), direction);
    }
}

void Player::TeammateFreed(float waitTime) {
    SetAnimationState(AnimState::Celebrate);
    // A second call restarts the wait instead of leaving two run-offs pending.
    Engine::StopRoutine(_runOff);
    _runOff = Engine::StartRoutine(*this, RunOffField(waitTime), "RunOffField");
}

Engine::Routine Player::RunOffField(float waitTime) {
    co_await Engine::WaitSeconds(waitTime);
    glm::vec3 to = GetTransform().Position();
    // Runs away from the line x = 0, with the other coordinates kept: from 5 he heads for 45, from
    // -5 for -45, and from exactly 0 for 40.
    to.x += to.x >= 0 ? RUN_OFF_DISTANCE : -RUN_OFF_DISTANCE;
    SetFixedDestination(to);
    const Engine::Delegate<void()> vanish(this, &Player::Vanish);
    // Removed before being added, so a repeated run-off leaves a single listener and OnVanished is
    // raised once.
    OnDestinationReached.RemoveAll(vanish);
    OnDestinationReached.Add(vanish);
}

void Player::Vanish() {
    // Takes itself off the event first, so that arriving somewhere later does not count as
    // vanishing again.
    OnDestinationReached.RemoveAll(Engine::Delegate<void()>(this, &Player::Vanish));
    OnVanished.Raise(this);
}

// ---- tackles, blocks, dodges ----

void Player::SetBreakTackleTarget(Player* /*target*/) {
    if (_isIncapacitated) return;
    // From here until HandleSpinMove ends, SetAnimationState refuses everything but Spin.
    _isDodgingTackle = true;
    SetBehaviour({});
    if (_destinationSlot) _destinationSlot->SetRoutine(nullptr);
    if (_spinSlot) _spinSlot->SetRoutine(HandleSpinMove());
    OnDodgedTackle.Raise();
}

// The originator goes down whatever the outcome. A target already in Tackle or Fall is left alone;
// any other may dodge with a spin, unless the originator is superhuman, and is otherwise brought
// down.
void Player::InitiateTackle(Player& originator, Player& target) {
    originator.SetAnimationState(AnimState::Tackle);
    if (target.animState() == AnimState::Tackle || target.animState() == AnimState::Fall) return;
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    if (!originator._isSuperHuman) {
        const float draw = random.Range(0.01f, 1.0f);
        // The draw starts at 0.01, so a chance of 0 never dodges and a chance of 1 does every
        // time. At the default 0.2 a draw of 0.15 dodges and 0.5 does not.
        if (draw <= target._tackleDodgeChance) {
            target.SetAnimationState(AnimState::Spin);
            return;
        }
    }
    const std::string_view sound = random.Range(0, 2) == 0 ? TACKLE_SOUND_1 : TACKLE_SOUND_2;
    if (const GameController* root = GameController::Instance(); root && root->AudioManager())
        root->AudioManager()->Play(sound, "SFX", false, 1.0f);
    // Set before the state change below, which raises the target's tackle event, so listeners read
    // the value for this hit.
    target._tackledBySuperHuman = originator._isSuperHuman;
    // After being brought down he has a dodge chance of 0.1 until it is set again.
    target.SetTackleDodgeChance(0.1f);
    const bool fromBehind = FacingDot(originator.GetTransform(), target.GetTransform()) > 0;
    target.SetAnimationState(fromBehind ? AnimState::Tackle : AnimState::Fall);
}

void Player::InitiateImpediment(Player& originator, Player& target) {
    const Engine::Ref<Player> ref = &originator;
    // The blocking routine calls this every frame while in contact, so the search keeps a single
    // entry for each blocker.
    if (std::find(target._impedingPlayers.begin(), target._impedingPlayers.end(), ref) == target._impedingPlayers.end())
        target._impedingPlayers.push_back(ref);
}

void Player::GetBackUp() {
    _getUpTimer = 0;
    // Has to come first: the chase and the Idle state requested below are both refused while the
    // flag is set.
    _isIncapacitated = false;
    // A carrier that was knocked down does not chase himself; with nobody to chase he stands up.
    if (Player* carrier = GameMode::GetBallCarrier(); carrier && carrier != this)
        SetTackleTarget(carrier, false);
    else
        SetAnimationState(AnimState::Idle);
    if (Engine::NavAgent* agent = _agent.Get()) {
        agent->SetUpdateRotation(true);
        // Releases the stop that HaltAgent put on the agent when he went down.
        if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->SetStopped(false);
    }
}

// ---- reset ----

void Player::ClearSlots() {
    if (_destinationSlot) _destinationSlot->SetRoutine(nullptr);
    SetBehaviour({});
    if (_spinSlot) _spinSlot->SetRoutine(nullptr);
}

void Player::LocalReset() {
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_initialLocalPosition);
    transform.SetLocalRotation(_initialLocalRotation);
    // Both flags are cleared before the Idle request, which either of them would block.
    _isIncapacitated = false;
    _isDodgingTackle = false;
    _getUpTimer = 0;
    StopTouchdown();
    SetAnimationState(AnimState::Idle);
    // Also gives the agent back control of his rotation after a celebration.
    HaltAgent();
    ClearSlots();
    if (Engine::SceneObject* physics = _physicsObj.Get()) physics->SetActive(true);
}

// ---- routines ----

Engine::Routine Player::PlayerBasedDestinationUpdate(Engine::Ref<Player> target, float lead) {
    Engine::NavAgent* agent = _agent.Get();
    // Undoes the stop left by an earlier HaltAgent, once at the start; the loop only renews the
    // destination.
    if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->SetStopped(false);
    for (;;) {
        const Player* chased = target.Get();
        if (!chased) break;
        // Fetched again after each wait, because the agent may be gone or switched off by then.
        // The routine keeps waiting through such a gap and steers again afterwards.
        agent = _agent.Get();
        if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) {
            agent->SetUpdateRotation(true);
            const Engine::Transform& t = chased->GetTransform();
            // For a target at z = 10 facing along +z, a lead of 1.5 aims at 11.5 and a lead of
            // -1.5 at 8.5.
            agent->SetDestination(t.Position() + lead * t.Forward());
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine Player::TackleTargetHandler(Engine::Ref<Player> target) {
    SetAnimationState(AnimState::Run);
    _canTackle = false;
    for (;;) {
        co_await Engine::NextFrame();
        Player* chased = target.Get();
        if (!chased) break;
        const glm::vec3 to = chased->GetTransform().Position() - GetTransform().Position();
        const float distance = glm::length(to);
        // Two players on the same spot count as in front, which also avoids dividing by a zero
        // distance. Otherwise the target must lie in the half-space ahead of him.
        const bool inFront = distance <= 1e-5f || glm::dot(to / distance, GetTransform().Forward()) > 0;
        if (distance < TACKLE_RANGE * _rangeModifier && inFront) _canTackle = true;
        if (_canTackle) {
            // The slot is emptied before the tackle, whose callbacks may put the next behaviour
            // into it.
            SetBehaviour({});
            InitiateTackle(*this, *chased);
            break;
        }
    }
}

// Switches each frame between running and blocking until the target is gone or the routine is
// replaced. He blocks only within 4 units times the range modifier and when the two do not face
// the same way; leaving contact returns him to Run.
Engine::Routine Player::ImpedeTargetHandler(Engine::Ref<Player> target) {
    for (;;) {
        Player* blocked = target.Get();
        if (!blocked) break;
        const Engine::Transform& self = GetTransform();
        const Engine::Transform& other = blocked->GetTransform();
        if (blocked == this || glm::distance(self.Position(), other.Position()) > CONTACT_RANGE * _rangeModifier ||
            FacingDot(self, other) > 0) {
            SetAnimationState(AnimState::Run);
        } else {
            SetAnimationState(AnimState::Scrum);
            InitiateImpediment(*this, *blocked);
        }
        co_await Engine::NextFrame();
    }
}

bool Player::IsWithinStoppingDistance() const {
    const Engine::NavAgent* agent = _agent.Get();
    // An agent off the mesh (switched off while another component moves the player) knows no
    // distance to the point: the player is not there until his agent takes him on again.
    if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return false;
    return !agent->PathPending() && agent->RemainingDistance() <= agent->StoppingDistance();
}

bool Player::HasArrived() const {
    const Engine::NavAgent* agent = _agent.Get();
    // The order matters: the first test is false without an agent, so the pointer is used only
    // when there is one.
    return IsWithinStoppingDistance() && (!agent->HasPath() || agent->Velocity() == glm::vec3(0.0f));
}

Engine::Routine Player::DestinationReachedCheck() {
    SetRunOrIdle();
    for (;;) {
        // Waiting before the first test means arrival is never reported from within the command
        // that set the destination.
        co_await Engine::NextFrame();
        if (HasArrived()) {
            HaltAgent();
            SetAnimationState(AnimState::Idle);
            // Emptied before the callbacks, which may give the next command.
            SetBehaviour({});
            // Reaching a fixed point raises the relay event as well, whereas the relay routine
            // raises that one alone.
            OnRelayTargetReached.Raise();
            OnDestinationReached.Raise();
            OnPlayerReachedDestination.Raise(this);
            break;
        }
        // Our agents brake only once inside the stopping distance, so a fast one would run on
        // through the point and swing back and forth around it: he is halted there and has
        // arrived when the next frame finds him standing.
        if (IsWithinStoppingDistance()) HaltAgent();
        SetRunOrIdle();
    }
}

Engine::Routine Player::RelayDestinationReachedCheck(Engine::Ref<Player> target) {
    SetRunOrIdle();
    for (;;) {
        co_await Engine::NextFrame();
        const Player* relay = target.Get();
        if (!relay) break;
        // Measured straight to the teammate, not along the agent's path, so arrival still works
        // when he has moved from the point the agent was sent to.
        if (glm::distance(relay->GetTransform().Position(), GetTransform().Position()) < RELAY_ARRIVAL_DISTANCE) {
            HaltAgent();
            SetBehaviour({});
            OnRelayTargetReached.Raise();
            SetAnimationState(AnimState::Idle);
            break;
        }
        SetRunOrIdle();
    }
}

Engine::Routine Player::HandleSpinMove() {
    float elapsed = 0;
    for (;;) {
        co_await Engine::NextFrame();
        // Time is counted from the start of the dodge, so the 3 second limit includes any delay
        // before the spin state shows.
        elapsed += Engine::Time::DeltaTime();
        const Engine::Animator* animator = _animator.Get();
        const Engine::AnimatorStateInfo info = animator ? animator->GetCurrentStateInfo(0) : Engine::AnimatorStateInfo{};
        // Played through once, or never started (no such state, animator off): the dodge ends either way.
        if ((info.IsName(SPIN_STATE) && info.normalizedTime >= 1.0f) || elapsed >= SPIN_TIMEOUT) {
            // Dropped before Idle is requested, because SetAnimationState would refuse it while
            // the dodge is on.
            _isDodgingTackle = false;
            SetAnimationState(AnimState::Idle);
            _spinSlot->SetRoutine(nullptr);
            break;
        }
    }
}

} // namespace Zorvex::Project
