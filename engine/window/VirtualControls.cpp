/*
 * Turns a snapshot of key, d-pad, stick and button states into two axis values and three button
 * values, then passes on just the differences. The value functions depend only on the snapshot,
 * while Apply compares their results with what it last wrote.
 */
#include "engine/window/VirtualControls.h"

#include "engine/input/Input.h"

#include <cmath>

namespace Engine {

namespace {

float Axis(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// Rescaled past the dead zone, so a stick just out of it reads small rather than jumping.
float Stick(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude < VirtualControls::StickDeadZone) return 0.0f;
    // A travel of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and anything past full travel is capped at 1.
    const float scaled = (std::fmin(magnitude, 1.0f) - VirtualControls::StickDeadZone) / (1.0f - VirtualControls::StickDeadZone);
    return std::copysign(scaled, value);
}

float Pick(float keys, float pad, float stick) {
    // Zero counts as idle, so opposite keys held together cancel out and let the d-pad or stick
    // decide.
    if (keys != 0.0f) return keys;
    if (pad != 0.0f) return pad;
    return stick;
}

} // namespace

float VirtualControls::HorizontalValue(const State& s) {
    return Pick(Axis(s.left, s.right), Axis(s.padLeft, s.padRight), Stick(s.stickX));
}

float VirtualControls::VerticalValue(const State& s) {
    return Pick(Axis(s.down, s.up), Axis(s.padDown, s.padUp), Stick(s.stickY));
}

void VirtualControls::Apply(Input& input) {
    const float horizontal = HorizontalValue(state), vertical = VerticalValue(state);
    // Assigning inside the call keeps the remembered value in step with the written one.
    if (horizontal != _horizontal) input.SetAxis(Horizontal, _horizontal = horizontal);
    if (vertical != _vertical) input.SetAxis(Vertical, _vertical = vertical);
    const bool fire = state.fireKey || state.padA, cancel = state.cancelKey || state.padB, pause = state.pauseKey || state.padStart;
    if (fire != _fire) input.SetButton(Fire, _fire = fire);
    if (cancel != _cancel) input.SetButton(Cancel, _cancel = cancel);
    if (pause != _pause) input.SetButton(Pause, _pause = pause);
}

} // namespace Engine
