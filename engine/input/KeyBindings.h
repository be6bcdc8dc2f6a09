#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// What a key drives besides itself, the one table for the window's keyboard and for scripted
// keys: the arrows and W A S D push "Horizontal" and "Vertical", space and Enter hold "Fire1",
// Escape holds "Cancel", P holds "Pause".
class KeyBindings {
public:
    // The named axes and buttons the devices and the on-screen controls write.
    static constexpr std::string_view Horizontal = "Horizontal";
    static constexpr std::string_view Vertical = "Vertical";
    static constexpr std::string_view Fire = "Fire1";
    static constexpr std::string_view Cancel = "Cancel";
    static constexpr std::string_view Pause = "Pause";

    enum class Control : uint8_t { None, Left, Right, Down, Up, Fire, Cancel, Pause };

    static Control ControlOf(KeyCode key);
    // The axis a direction pushes (empty for a button or None) and which way: -1 or 1.
    static std::string_view AxisOf(Control control);
    static float DirectionOf(Control control);
    // The button a control holds (empty for a direction or None).
    static std::string_view ButtonOf(Control control);
};

} // namespace Engine
