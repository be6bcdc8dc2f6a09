#pragma once

#include "game/games/tutorials/BaseTutorialOverlayView.h"

#include <string_view>

namespace Zorvex::Project {

// The kicking tutorial's HUD ("Games/Kicking/KickingTutorialScreen"): the tutorial HUD as it is.
class KickingTutorialOverlayView : public BaseTutorialOverlayView {
public:
    static constexpr std::string_view TemplatePath = "Games/Kicking/KickingTutorialScreen";
};

} // namespace Zorvex::Project
