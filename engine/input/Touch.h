#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

constexpr bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// One finger on the screen as read in the current frame. Positions are screen pixels with the
// origin at the bottom-left; deltaPosition is the movement since the previous frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

const char* TouchPhaseName(TouchPhase phase);

} // namespace Engine
