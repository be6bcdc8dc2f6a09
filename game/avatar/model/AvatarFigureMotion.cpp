/*
 * Moves the costume root as a whole to match what its animator is playing. In each late update the
 * current state's name hash is looked up to get a motion, and that motion with the state's
 * normalised time gives an offset and angles. These replace the root's local position and rotation
 * rather than adding to them, so nothing builds up between frames, but values written there by
 * other code last only until the next update. The lookup and the evaluation keep no state and can
 * be called without an instance.
 */
#include "game/avatar/model/AvatarFigureMotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Zorvex::Project {

namespace {

using Motion = AvatarFigureMotion::Motion;
using Placement = AvatarFigureMotion::Placement;

struct StateMotion {
    int hash;
    Motion motion;
};

// The hash is worked out at compile time, so lookups compare plain integers. The name must match
// the controller's state name exactly, or the state falls back to Rest.
constexpr StateMotion Entry(std::string_view state, Motion motion) { return {Engine::Animator::StringToHash(state), motion}; }

// The states of "3D/Animators/AvatarController", named after the animations.
constexpr std::array StateMotions{
    Entry("Idle", Motion::Breathe),          Entry("BackpackDance", Motion::Bounce), Entry("BigReveal3", Motion::Hop),
    Entry("KickGround", Motion::Sway),       Entry("LookAround", Motion::Sway),      Entry("DoubleJump", Motion::DoubleHop),
    Entry("FistPump", Motion::Bounce),       Entry("HandsOnHips", Motion::Breathe),  Entry("JumpTwirl", Motion::Spin),
    Entry("PopAndLock", Motion::Bounce),     Entry("RunningMan", Motion::Bounce),    Entry("SingleJump", Motion::Hop),
    Entry("SpinJump", Motion::Spin),         Entry("Thinking", Motion::Sway),        Entry("HandStand", Motion::Handstand),
    Entry("Flip", Motion::Flip),             Entry("BreakDance", Motion::Spin),      Entry("Poke", Motion::Sway),
    Entry("ShootDance", Motion::Bounce),     Entry("HandsToFace", Motion::Sway),     Entry("KnockedOver", Motion::Fall),
    Entry("Airplane", Motion::Plane),        Entry("Phone", Motion::Sway),           Entry("Selfie", Motion::Sway),
    Entry("NewLook", Motion::Spin),          Entry("BackFlip", Motion::Flip),        Entry("DoubleBackFlip", Motion::DoubleFlip),
    Entry("GreetWave", Motion::Sway),        Entry("HypeUp", Motion::Bounce),        Entry("SnowAngel", Motion::Fall),
    Entry("Workout", Motion::Bounce),        Entry("Trindle", Motion::Bounce),       Entry("ChestBeating", Motion::Bounce),
    Entry("HulaDance", Motion::Sway),        Entry("ZombieWalk", Motion::Sway),      Entry("MoonJump", Motion::Hop),
    Entry("SneakAround", Motion::Sway),      Entry("PirateJig", Motion::Bounce),     Entry("NinjaFlips", Motion::DoubleFlip),
    Entry("Cheer", Motion::Hop),             Entry("Poses", Motion::Pose),
};

// The 13 poses of the pose clip, in its order (Idle, ArmsUp, Dab, ArmsCrossedSide, HandsOnHips,
// LyingDown, ArmsCrossed, Casual, Cheer, Handstand, AirplaneUp, Wave, Airplane).
constexpr std::array<Placement, 13> Poses{{
    {{0, 0, 0}, {0, 0, 0}},          {{0, 0.05f, 0}, {0, 0, 0}},       {{0, 0, 0}, {0, 0, 12}},
    {{0, 0, 0}, {0, 20, 0}},         {{0, 0, 0}, {0, 0, 0}},           {{0, -0.6f, 0}, {-90, 0, 0}},
    {{0, 0, 0}, {0, -10, 0}},        {{0, 0, 0}, {0, 0, -6}},          {{0, 0.15f, 0}, {0, 0, 0}},
    {{0, 0.2f, 0}, {0, 0, 180}},     {{0, 0.1f, 0}, {-20, 0, 10}},     {{0, 0, 0}, {0, 0, 5}},
    {{0, 0, 0}, {-15, 0, -12}},
}};

// A full circle in radians, so sin(Tau * t) makes one swing per loop and meets itself at the ends.
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Half a sine wave: on the ground at t = 0 and t = 1, at full height at 0.5, so repeated loops
// join without a jump.
float Hop(float t, float height) { return height * std::sin(std::numbers::pi_v<float> * t); }

} // namespace

Motion AvatarFigureMotion::MotionOfState(int stateHash) {
    for (const StateMotion& entry : StateMotions)
        if (entry.hash == stateHash) return entry.motion;
    return Motion::Rest;
}

Placement AvatarFigureMotion::Evaluate(Motion motion, float normalizedTime) {
    // Handled before the time is wrapped, because wrapping turns 1 into 0 and would show the first
    // pose in place of the last.
    if (motion == Motion::Pose) {
        const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
        // Picks the nearest pose: 0.5 * 12 gives entry 6, and 1 gives entry 12, the last. The
        // clamp keeps the index inside the table.
        return Poses[static_cast<size_t>(std::lround(t * static_cast<float>(Poses.size() - 1)))];
    }
    // Looping clips run from 0 to 1 again each loop; the idle breathes for ever.
    const float t = normalizedTime - std::floor(normalizedTime);
    // By now a time of 2.25 has become 0.25, and exactly 1 has become 0.
    switch (motion) {
    case Motion::Rest:
    case Motion::Pose: return {};
    case Motion::Breathe: return {{0, 0.015f * std::sin(Tau * t), 0}, {0, 0, 1.5f * std::sin(Tau * t)}};
    // The absolute value turns two full waves into four bounces per loop, the first peaking at t =
    // 0.125, while the figure turns left and right once.
    case Motion::Bounce: return {{0, 0.08f * std::abs(std::sin(2 * Tau * t)), 0}, {0, 12 * std::sin(Tau * t), 8 * std::sin(2 * Tau * t)}};
    case Motion::Hop: return {{0, Hop(t, 0.45f), 0}, {}};
    // Doubling the time and wrapping it gives two hops, with peaks at 0.25 and 0.75 and a landing
    // at 0.5.
    case Motion::DoubleHop: return {{0, Hop(std::fmod(2 * t, 1.0f), 0.35f), 0}, {}};
    // The turn ends a full circle from where it began, so the wrap back to 0 does not show. The
    // flips below rely on the same.
    case Motion::Spin: return {{0, Hop(t, 0.3f), 0}, {0, 360 * t, 0}};
    case Motion::Flip: return {{0, Hop(t, 0.6f), 0}, {-360 * t, 0, 0}};
    case Motion::DoubleFlip: return {{0, Hop(t, 0.8f), 0}, {-720 * t, 0, 0}};
    case Motion::Sway: return {{0.06f * std::sin(Tau * t), 0, 0}, {0, 25 * std::sin(Tau * t), 5 * std::sin(Tau * t)}};
    case Motion::Fall: {
        // Down in the first quarter, lying, up again in the last.
        const float down = std::clamp(std::min(t * 4, (1 - t) * 4), 0.0f, 1.0f);
        // At t = 0.125 down is 0.5, so the figure is 0.3 lower and tilted by 45 degrees.
        return {{0, -0.6f * down, 0}, {-90 * down, 0, 0}};
    }
    case Motion::Handstand: {
        // Rises until t = 0.2, holds, and comes back from 0.8 on; at 0.1 it is halfway, turned by
        // 90 degrees.
        const float over = std::clamp(std::min(t * 5, (1 - t) * 5), 0.0f, 1.0f);
        return {{0, 0.2f * over, 0}, {0, 0, 180 * over}};
    }
    case Motion::Plane: return {{0.1f * std::sin(Tau * t), 0, 0}, {-15, 0, 18 * std::sin(Tau * t)}};
    }
    return {};
}

void AvatarFigureMotion::OnLateUpdate() {
    const Engine::Animator* animator = GetComponent<Engine::Animator>();
    if (!animator || !animator->Controller()) return;
    const Engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    // These early returns leave the root where the last update put it.
    if (!state.valid) return;
    const Placement placement = Evaluate(MotionOfState(state.nameHash), state.normalizedTime);
    // Turning about the middle: the feet move so that the middle stays put.
    const glm::quat turn = Engine::Math::Euler(placement.degrees);
    const glm::vec3 pivot(0, PIVOT_HEIGHT, 0);
    Engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(turn);
    // With no turn the pivot cancels out and only the offset remains. Upside down, the turned
    // pivot is at -0.9, so the feet go to 1.8 plus the offset. This holds for a root scale of 1,
    // which AvatarCustom sets.
    transform.SetLocalPosition(pivot - turn * pivot + placement.offset);
}

} // namespace Zorvex::Project
