/*
 * Looks a key up in one table to get its control, then translates the control into an axis and
 * sign, or into a button name.
 */
#include "engine/input/KeyBindings.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

using Control = KeyBindings::Control;

// A key belongs in one row only, since ControlOf stops at the first match; a control may have
// several keys.
constexpr std::array<std::pair<KeyCode, Control>, 12> Bound{{
    {KeyCode::LeftArrow, Control::Left},   {KeyCode::A, Control::Left},
    {KeyCode::RightArrow, Control::Right}, {KeyCode::D, Control::Right},
    {KeyCode::DownArrow, Control::Down},   {KeyCode::S, Control::Down},
    {KeyCode::UpArrow, Control::Up},       {KeyCode::W, Control::Up},
    {KeyCode::Space, Control::Fire},       {KeyCode::Return, Control::Fire},
    {KeyCode::Escape, Control::Cancel},    {KeyCode::P, Control::Pause},
}};

} // namespace

KeyBindings::Control KeyBindings::ControlOf(KeyCode key) {
    for (const auto& [bound, control] : Bound)
        if (bound == key) return control;
    return Control::None;
}

std::string_view KeyBindings::AxisOf(Control control) {
    switch (control) {
    case Control::Left:
    case Control::Right: return Horizontal;
    case Control::Down:
    case Control::Up: return Vertical;
    default: return {};
    }
}

// Buttons and None also give 1, so the sign means something only when AxisOf is not empty. S gives
// Down and -1, W gives Up and 1.
float KeyBindings::DirectionOf(Control control) {
    return control == Control::Left || control == Control::Down ? -1.0f : 1.0f;
}

std::string_view KeyBindings::ButtonOf(Control control) {
    switch (control) {
    case Control::Fire: return Fire;
    case Control::Cancel: return Cancel;
    case Control::Pause: return Pause;
    default: return {};
    }
}

} // namespace Engine
