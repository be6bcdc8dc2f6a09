#pragma once

#include "game/games/tutorials/BaseTutorialOverlayView.h"

#include <string_view>

namespace Zorvex::Project {

// The throwing tutorial's HUD ("Games/Throwing/ThrowingTutorialScreen"): the tutorial HUD as it is.
class ThrowingTutorialOverlayView : public BaseTutorialOverlayView {
public:
    static constexpr std::string_view TemplatePath = "Games/Throwing/ThrowingTutorialScreen";
};

} // namespace Zorvex::Project
