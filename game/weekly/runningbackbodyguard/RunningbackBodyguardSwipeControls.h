#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/vec2.hpp>

namespace Zorvex::Project {

// The bodyguard's swipes: a finger (the first touch) or the left mouse button goes down and comes
// up again, and a sideways travel of at least the threshold in screen pixels raises SwipedRight or
// SwipedLeft; up and down are ignored. It reads the input every frame, also while game time stands
// still.
class RunningbackBodyguardSwipeControls : public Engine::Component {
public:
    // Template setting: the sideways travel, in screen pixels, that makes a swipe.
    float _swipeMagnitudePercentage = 120.0f;

    Engine::Event<void()> SwipedLeft;
    Engine::Event<void()> SwipedRight;

    const glm::vec2& StartPoint() const { return _startPoint; }
    const glm::vec2& EndPoint() const { return _endPoint; }

    void OnPointerDown(const glm::vec2& position) { _startPoint = position; }
    void OnPointerUp(const glm::vec2& position);

    void OnUpdate() override;

private:
    glm::vec2 _startPoint{0.0f};
    glm::vec2 _endPoint{0.0f};
};

} // namespace Zorvex::Project
