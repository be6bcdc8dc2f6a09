#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/powers/FieldBoundary.h"
#include "game/powers/Superpower.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class SceneObject;
class TrailRenderer;
}

namespace Zorvex::Project {

class Player;

// Lifts its player to a height of 15 in 0.65 s, lets the joystick steer him through the air at 1.2
// times his base speed for up to 3 s and lands him in 0.65 s; a second press lands him early. While
// flying he dodges every tackle and his navigation agent does not steer him. Field boundaries block
// movement toward them, each volume its own restriction, so a flyer in a corner is held by both.
class FlightPower : public Superpower {
public:
    // Up is toward larger z, Right toward larger x.
    enum class MovementDirection { Up = 0, Down = 1, Left = 2, Right = 3, All = 4, None = 5 };

    static constexpr float FLIGHT_ALTITUDE = 15.0f;
    static constexpr float FLIGHT_DURATION = 3.0f;
    static constexpr float FLIGHT_COOLDOWN = 2.5f;
    static constexpr float ALTITUDE_CHANGE_TIME = 0.65f;
    static constexpr float FLIGHT_SPEED_FACTOR = 1.2f;
    static constexpr float FLYING_DODGE_CHANCE = 1.0f;
    static constexpr float LANDED_DODGE_CHANCE = 0.2f;
    static constexpr float SPIN_DEGREES = 540.0f;
    static constexpr std::string_view TrailTemplate = "FX/FlightTrail";
    // How many boundary volumes can hold a flyer at once (a corner is two).
    static constexpr int MAX_RESTRICTIONS = 8;

    FlightPower();
    ~FlightPower() override;

    std::string HORIZONTAL_INPUT = "Horizontal";
    std::string VERTICAL_INPUT = "Vertical";

    // Lengths, press hook, player, flight speed, trail; disabled until a mode enables it. Without a
    // player the component switches itself off.
    void Init() override;
    void SetupTrail();
    // Lands early while active; otherwise takes off when off cooldown. Nothing unless enabled.
    void OnSpecialPowerPressed() override;
    void EnableFlight();
    void DisableFlight();
    // Take-off.
    void EnableFlightOnTarget();
    // Landing (also when the duration runs out).
    void DeactivatePower() override;
    void MovementChangeFinished();
    void CustomUpdate() override;
    void UpdateEffects();
    void ControlTargetMovement();
    // Shocked by a barrier: Zapped, lands at once and spins; the physics object is switched off.
    void HitBarrier();

    // A boundary volume's restriction: `edge` None lifts the one `boundary` set; otherwise the
    // direction toward `barrierPos` is blocked while the flyer is inside that volume.
    void BoundaryHit(const FieldBoundary& boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos);
    // The same without a volume to tell apart: one restriction shared by all such calls.
    void BoundaryHit(FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos);
    // Whether any volume now blocks `direction`.
    bool IsRestricted(MovementDirection direction) const;
    // The restriction of the volume entered last, None without any.
    MovementDirection RestrictedDirection() const;
    int RestrictionCount() const { return _restrictionCount; }
    // The joystick input after the restrictions (the steering step's step 2).
    glm::vec3 RestrictInput(glm::vec3 input) const;

    Player* TargetPlayer() const;
    float FlightSpeed() const { return _flightSpeed; }
    bool IsFlying() const { return _isFlying; }
    bool IsChangingAltitude() const { return _changingAltitude; }
    const std::vector<Engine::Ref<Engine::TrailRenderer>>& Trails() const { return _trails; }
    Engine::AudioSource* Sound() const;
    Engine::SceneObject* Effect() const;
    // Between take-off and the end of the landing.
    bool IsAirborne() const { return _airborne; }

    // Puts the player back on the ground at once (the power going away mid-flight).
    void Ground();

    void OnDestroy() override;

private:
    struct Restriction {
        Engine::ObjectId boundary;  // empty: the shared one of the volume-less call
        MovementDirection direction = MovementDirection::None;
        // The flyer's colliders inside the volume: it holds until the last one has left.
        int colliders = 0;
    };

    void SetRestriction(Engine::ObjectId boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos);
    void CancelAltitudeTweens();

    bool _isFlying = false;
    bool _changingAltitude = false;
    Engine::Ref<Player> _targetPlayer;
    float _flightSpeed = FLIGHT_SPEED_FACTOR;
    std::array<Restriction, MAX_RESTRICTIONS> _restrictions{};
    int _restrictionCount = 0;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trails;
    Engine::Ref<Engine::AudioSource> _audioSFX;
    Engine::Ref<Engine::SceneObject> _effect;  // the instance of the trail template
    Engine::TweenHandle _heightTween;
    Engine::TweenHandle _shadowScaleTween;
    Engine::TweenHandle _shadowMoveTween;
    Engine::TweenHandle _spinTween;
    // What take-off changes and landing gives back.
    bool _airborne = false;
    float _groundDodgeChance = LANDED_DODGE_CHANCE;
    glm::vec3 _shadowLocalPosition{0.0f};
    glm::vec3 _shadowLocalScale{1.0f};
};

} // namespace Zorvex::Project
