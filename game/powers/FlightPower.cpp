/*
 * Lets a player take off, steer through the air and land, driven by the power's button, by its
 * mode or by a barrier hit. Takeoff and landing run as tweens whose completion calls
 * MovementChangeFinished, which settles who moves the player. Two flags carry the state: _airborne
 * holds from takeoff until touchdown, and _changingAltitude is set only while descending.
 * CustomUpdate steers during flight and descent, after boundary volumes have filtered the input.
 * Values saved at takeoff from the ground are put back on landing, so Init has to find the player
 * first.
 */
#include "game/powers/FlightPower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "game/core/players/Player.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Zorvex::Project {

namespace {

constexpr float SHADOW_FLYING_SCALE = 1.5f;
constexpr float LANDING_SOUND_FADE = 0.975f;
constexpr glm::vec3 TrailOffset{0.0f, 0.5f, 0.5f};

using AnimState = Character::AnimState;
using Direction = FlightPower::MovementDirection;

// The steering table of one restriction: pushing into the blocked side slides along it at full speed.
glm::vec3 Slide(Direction direction, glm::vec3 input) {
    // The sideways sign picks the slide direction, and zero counts as positive: against Up, an
    // input of (-0.2, 0, 0.9) becomes (-1, 0, 0), while (0, 0, 1) becomes (1, 0, 0). Input that
    // doesn't push into the blocked side passes unchanged.
    switch (direction) {
    case Direction::Up:
        if (input.z > 0.0f) input = {input.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
        break;
    case Direction::Down:
        if (input.z < 0.0f) input = {input.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
        break;
    case Direction::Left:
        if (input.x < 0.0f) input = {0.0f, 0.0f, input.z < 0.0f ? -1.0f : 1.0f};
        break;
    case Direction::Right:
        if (input.x > 0.0f) input = {0.0f, 0.0f, input.z < 0.0f ? -1.0f : 1.0f};
        break;
    case Direction::All: input = {0.0f, 0.0f, 0.0f}; break;
    case Direction::None: break;
    }
    return input;
}

} // namespace

FlightPower::FlightPower() = default;
FlightPower::~FlightPower() = default;

Player* FlightPower::TargetPlayer() const { return _targetPlayer.Get(); }
Engine::AudioSource* FlightPower::Sound() const { return _audioSFX.Get(); }
Engine::SceneObject* FlightPower::Effect() const { return _effect.Get(); }

void FlightPower::Init() {
    Superpower::Init();
    _powerupCooldownMax = FLIGHT_COOLDOWN;
    _powerupDurationMax = FLIGHT_DURATION;
    // Unsubscribing first keeps a repeated Init from leaving the controls subscribed twice, which
    // would make one press toggle the flight twice.
    UnsubscribeControls();
    SubscribeControls();
    _targetPlayer = GetComponent<Player>();
    // From the factor, not from the last speed: a second Init does not compound it.
    if (const Player* player = _targetPlayer.Get()) _flightSpeed = FLIGHT_SPEED_FACTOR * player->baseSpeed();
    SetPowerEnabled(false);
    // Every flight method needs the player, so without one the component switches itself off.
    if (!_targetPlayer) SetEnabled(false);
    SetupTrail();
}

void FlightPower::SetupTrail() {
    if (_effect) return;  // made once, however often Init runs
    Engine::TemplatePtr effect = Engine::Resources::Load<Engine::Template>(TrailTemplate);
    // Flight works without the effect: the trail list stays empty and UpdateEffects returns early.
    // Since _effect is still unset, the next Init tries again.
    if (!effect) return;
    Engine::SceneObject* instance = GetScene().Instantiate(effect, &GetTransform());
    if (!instance) return;
    _effect = instance;
    instance->GetTransform().SetLocalPosition(TrailOffset);
    std::vector<Engine::TrailRenderer*> trails;
    instance->GetComponentsInChildren(trails, true);
    _trails.clear();
    _trails.reserve(trails.size());
    for (Engine::TrailRenderer* trail : trails) {
        // Trails start hidden and emptied, so nothing is drawn until UpdateEffects shows them in
        // flight.
        trail->SetEnabled(false);
        trail->Clear();
        _trails.emplace_back(trail);
    }
    _audioSFX = instance->GetComponentInChildren<Engine::AudioSource>(true);
}

// The button toggles: a press in flight lands at once, and a press on the ground takes off only
// when the cooldown has run out and the activation succeeds.
void FlightPower::OnSpecialPowerPressed() {
    if (!PowerEnabled()) return;
    if (PowerActive()) {
        DisableFlight();
    } else if (_powerupCooldown <= 0.0f && ActivatePower()) {
        EnableFlightOnTarget();
    }
}

// Takes off only when the activation went through: a flight without a running duration would
// never land.
void FlightPower::EnableFlight() {
    if (ActivatePower()) EnableFlightOnTarget();
}

void FlightPower::DisableFlight() {
    _powerupDuration = 0.0f;
    DeactivatePower();
}

// Called before each new altitude change, because a tween still running would pull the same height
// or shadow toward its old target.
void FlightPower::CancelAltitudeTweens() {
    _heightTween.Cancel();
    _shadowScaleTween.Cancel();
    _shadowMoveTween.Cancel();
}

void FlightPower::EnableFlightOnTarget() {
    Player* player = _targetPlayer.Get();
    if (!player) return;
    CancelAltitudeTweens();
    Engine::SceneObject* shadow = player->playerShadow();
    // Ground values are saved only when leaving the ground. A takeoff that interrupts a landing
    // would otherwise record a half-shrunk shadow as the normal one, and later landings would
    // restore that.
    if (!_airborne) {
        _groundDodgeChance = player->tackleDodgeChance();
        if (shadow) {
            _shadowLocalPosition = shadow->GetTransform().LocalPosition();
            _shadowLocalScale = shadow->GetTransform().LocalScale();
        }
    }
    _airborne = true;
    // False even though the player is rising: this flag marks descents only, and
    // MovementChangeFinished relies on it to tell a landing from a takeoff.
    _changingAltitude = false;
    _heightTween = Engine::Tween::MoveY(player->GetSceneObject(), FLIGHT_ALTITUDE, ALTITUDE_CHANGE_TIME);
    if (shadow) {
        _shadowScaleTween = Engine::Tween::Scale(*shadow, _shadowLocalScale * SHADOW_FLYING_SCALE, ALTITUDE_CHANGE_TIME);
        // Just one tween reports the end of the climb: the shadow's scale when there is a shadow,
        // otherwise the height. Both last equally long.
        _shadowScaleTween.OnComplete(Engine::TweenHandle::Callback(this, &FlightPower::MovementChangeFinished));
        // The shadow stays on the ground while the player rises.
        _shadowMoveTween = Engine::Tween::LocalMoveY(*shadow, _shadowLocalPosition.y - FLIGHT_ALTITUDE, ALTITUDE_CHANGE_TIME);
    } else {
        _heightTween.OnComplete(Engine::TweenHandle::Callback(this, &FlightPower::MovementChangeFinished));
    }
    StartSoundFade(_audioSFX, 1.0f, ALTITUDE_CHANGE_TIME);
    player->SetTackleDodgeChance(FLYING_DODGE_CHANCE);
    player->SetUseExternalMovement(true);
}

// Starts the descent, which ends later in MovementChangeFinished; until then _airborne stays true
// and the player can still be steered. The dodge chance returns to its ground value right away,
// not at touchdown.
void FlightPower::DeactivatePower() {
    Player* player = _targetPlayer.Get();
    // Nothing to land: a grounded power being switched over by its mode.
    if (!player || !_airborne) return;
    CancelAltitudeTweens();
    _changingAltitude = true;
    player->SetTackleDodgeChance(_groundDodgeChance);
    _heightTween = Engine::Tween::MoveY(player->GetSceneObject(), 0.0f, ALTITUDE_CHANGE_TIME);
    _heightTween.OnComplete(Engine::TweenHandle::Callback(this, &FlightPower::MovementChangeFinished));
    if (Engine::SceneObject* shadow = player->playerShadow()) {
        _shadowScaleTween = Engine::Tween::Scale(*shadow, _shadowLocalScale, ALTITUDE_CHANGE_TIME);
        _shadowMoveTween = Engine::Tween::LocalMoveY(*shadow, _shadowLocalPosition.y, ALTITUDE_CHANGE_TIME);
    }
    StartSoundFade(_audioSFX, 0.0f, LANDING_SOUND_FADE);
    // HitBarrier sets the zapped animation before it ends the flight, and this check keeps the
    // landing from replacing it.
    if (player->animState() != AnimState::Zapped) player->SetAnimationState(AnimState::Land);
}

// Ends both climbs and descents. After a climb external movement stays on as long as the power is
// active; after a landing the inactive power gives movement back to the player.
void FlightPower::MovementChangeFinished() {
    const bool landed = _changingAltitude;
    _changingAltitude = false;
    if (landed) _airborne = false;
    if (Player* player = _targetPlayer.Get()) player->SetUseExternalMovement(PowerActive());
}

void FlightPower::CustomUpdate() {
    if (!PowerEnabled()) return;
    UpdateEffects();
    if (PowerActive() || _changingAltitude) ControlTargetMovement();
}

void FlightPower::UpdateEffects() {
    if (!_targetPlayer || _trails.empty()) return;
    const bool show = PowerActive() || _changingAltitude;
    // Trails are touched only when their state differs from the wanted one, so this can run each
    // frame without setting them again.
    for (const auto& ref : _trails)
        if (Engine::TrailRenderer* trail = ref.Get(); trail && trail->IsEnabled() != show) trail->SetEnabled(show);
}

void FlightPower::ControlTargetMovement() {
    Player* player = _targetPlayer.Get();
    if (!player) return;
    const Engine::Input& input = Engine::Input::Of(GetScene());
    const glm::vec3 direction =
        RestrictInput({input.GetAxis(HORIZONTAL_INPUT), 0.0f, input.GetAxis(VERTICAL_INPUT)});
    _isFlying = direction.x != 0.0f || direction.z != 0.0f;
    if (_isFlying || _changingAltitude) {
        Engine::Transform& transform = player->GetTransform();
        // Yaw is measured from +z toward +x: input (0, 0, 1) gives 0 degrees and (1, 0, 0) gives
        // 90.
        const float yaw = std::atan2(direction.x, direction.z);
        transform.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        transform.SetPosition(transform.Position() + direction * (_flightSpeed * Engine::Time::DeltaTime()));
        // During a descent the movement goes on but the animation is left alone, so the landing or
        // zapped pose stays visible.
        if (!_changingAltitude) player->SetAnimationState(AnimState::Fly);
    } else if (player->animState() != AnimState::Land) {
        player->SetAnimationState(AnimState::Hover);
    }
}

void FlightPower::HitBarrier() {
    Player* player = _targetPlayer.Get();
    if (!player) return;
    // Has to come before DisableFlight, whose landing code checks for this state.
    player->SetAnimationState(AnimState::Zapped);
    if (PowerActive()) {
        DisableFlight();
        _spinTween.Cancel();
        _spinTween = Engine::Tween::RotateBy(player->GetSceneObject(), {0.0f, 1.0f, 0.0f}, SPIN_DEGREES, ALTITUDE_CHANGE_TIME);
    }
    // Happens for a grounded player too, since only the landing and the spin depend on an active
    // flight.
    if (Engine::SceneObject* physics = player->physicsObj()) physics->SetActive(false);
}

// Keeps one entry per boundary volume, with a count of the colliders inside it. A flyer with two
// colliders in one volume raises the count to 2; the first exit lowers it to 1 and the block
// stays, and the second removes it. An edge of None means an exit.
void FlightPower::SetRestriction(Engine::ObjectId boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    int slot = -1;
    for (int i = 0; i < _restrictionCount; ++i)
        if (_restrictions[static_cast<size_t>(i)].boundary == boundary) slot = i;
    Direction direction = Direction::None;
    const glm::vec3 self = GetTransform().Position();
    switch (edge) {
    // The blocked side follows from where the volume lies relative to the flyer: a sideline at x
    // 25 blocks Right for a flyer at x 20. Equal coordinates give Left here and Down for the ends.
    case FieldBoundary::BoundaryType::Sides: direction = barrierPos.x > self.x ? Direction::Right : Direction::Left; break;
    case FieldBoundary::BoundaryType::Ends: direction = barrierPos.z > self.z ? Direction::Up : Direction::Down; break;
    case FieldBoundary::BoundaryType::None: break;
    default: return;  // not a boundary kind: the restriction stays as it is
    }
    Restriction* entry = slot >= 0 ? &_restrictions[static_cast<size_t>(slot)] : nullptr;
    if (direction == Direction::None) {
        if (!entry) return;
        // Only entries with a boundary id are counted down; one without an id goes at the first
        // exit.
        if (boundary && --entry->colliders > 0) return;
        // Closing the gap by shifting, not by swapping in the last entry, keeps the order of entry
        // that RestrictInput and RestrictedDirection depend on.
        for (int i = slot; i + 1 < _restrictionCount; ++i)
            _restrictions[static_cast<size_t>(i)] = _restrictions[static_cast<size_t>(i + 1)];
        --_restrictionCount;
        return;
    }
    if (!entry) {
        // When the table is full a new volume is ignored, and its later exit finds no entry and
        // changes nothing.
        if (_restrictionCount == MAX_RESTRICTIONS) return;
        entry = &_restrictions[static_cast<size_t>(_restrictionCount++)];
        *entry = {boundary, direction, 0};
    }
    entry->direction = direction;
    ++entry->colliders;
}

void FlightPower::BoundaryHit(const FieldBoundary& boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    SetRestriction(boundary.Id(), edge, barrierPos);
}

// Calls without a volume share a single entry under the empty id, so a later edge overwrites the
// direction of an earlier one.
void FlightPower::BoundaryHit(FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    SetRestriction({}, edge, barrierPos);
}

bool FlightPower::IsRestricted(MovementDirection direction) const {
    for (int i = 0; i < _restrictionCount; ++i) {
        const Direction d = _restrictions[static_cast<size_t>(i)].direction;
        if (d == direction || d == Direction::All) return true;
    }
    return false;
}

// Reports the most recently added entry only; IsRestricted looks through all of them.
FlightPower::MovementDirection FlightPower::RestrictedDirection() const {
    return _restrictionCount > 0 ? _restrictions[static_cast<size_t>(_restrictionCount - 1)].direction : Direction::None;
}

// Each volume's slide in the order they were entered, then nothing may point into any blocked
// side: in a corner a slide along one edge would otherwise carry the flyer out through the other.
glm::vec3 FlightPower::RestrictInput(glm::vec3 input) const {
    // With Up and Right blocked, input (0.5, 0, 0.5) slides to (1, 0, 0), then to (0, 0, 1), and
    // the check on Up below zeroes it, so the flyer stops in the corner. Input (-0.5, 0, 0.5)
    // becomes (-1, 0, 0) and leads out.
    if (_restrictionCount == 0) return input;
    for (int i = 0; i < _restrictionCount; ++i) input = Slide(_restrictions[static_cast<size_t>(i)].direction, input);
    if (input.z > 0.0f && IsRestricted(Direction::Up)) input.z = 0.0f;
    if (input.z < 0.0f && IsRestricted(Direction::Down)) input.z = 0.0f;
    if (input.x < 0.0f && IsRestricted(Direction::Left)) input.x = 0.0f;
    if (input.x > 0.0f && IsRestricted(Direction::Right)) input.x = 0.0f;
    return input;
}

// Lands at once, without tweens or a callback, so it clears both flags and restores height,
// shadow, dodge chance and movement itself. A player already on the ground is left untouched.
void FlightPower::Ground() {
    Player* player = _targetPlayer.Get();
    if (!player || !_airborne) return;
    CancelAltitudeTweens();
    _airborne = false;
    _changingAltitude = false;
    Engine::Transform& transform = player->GetTransform();
    glm::vec3 position = transform.Position();
    position.y = 0.0f;
    transform.SetPosition(position);
    if (Engine::SceneObject* shadow = player->playerShadow()) {
        shadow->GetTransform().SetLocalPosition(_shadowLocalPosition);
        shadow->GetTransform().SetLocalScale(_shadowLocalScale);
    }
    player->SetTackleDodgeChance(_groundDodgeChance);
    player->SetUseExternalMovement(false);
}

void FlightPower::OnDestroy() {
    // Comes first so that a player in mid-air is back on the ground, with its own values and
    // movement, before the power goes away.
    Ground();
    Superpower::OnDestroy();
    if (Engine::SceneObject* effect = _effect.Get()) GetScene().Destroy(effect);
}

} // namespace Zorvex::Project
