#pragma once

#include "engine/core/Component.h"

#include <functional>

// A tooltip that pops in and, when tapped, pops out and hides.
class UITooltip : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.3f;

    // Raised as soon as the tooltip is tapped away, not when it has finished hiding.
    std::function<void()> OnPressedCallout;

    void PresentTooltip();
    void OnTooltipPressed();
    void OnHideComplete();
};
