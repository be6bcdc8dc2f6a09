#pragma once

#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/hud/PlayNowOverlayView.h"

namespace Engine {
class Button;
class OnScreenJoystick;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The pieces of the shared in-game HUD ("Games/PlayNow/PlayNowOverlay") built onto a view's root,
// so that a game's own HUD with other buttons in its corners is the same HUD with a few more
// (direction buttons, a kick button, a free power button) or without the joystick. The game's view
// component then takes the parts (Wire) and finds its own buttons in them.
class PlayNowHud {
public:
    static constexpr std::string_view LeftButtonName = "LeftButton";
    static constexpr std::string_view RightButtonName = "RightButton";
    static constexpr std::string_view KickButtonName = "KickButton";
    static constexpr std::string_view FreePowerButtonName = "FreePowerButton";

    // What stands in the bottom corners. The bottom-left holds the joystick; the bottom-right, in
    // slots two wide from the edge in and then a row up, the special-power button, the kick button
    // and the free power button. The direction buttons take the two bottom corners, above whatever
    // stands there.
    struct Layout {
        bool joystick = true;
        bool specialPowerButton = true;
        bool kickButton = false;
        bool freePowerButton = false;
        bool directionButtons = false;
    };

    struct Parts {
        BaseGameOverlayView::Elements base;
        PlayNowOverlayView::Elements timed;
        // The layout's extra buttons; none where the layout has none.
        Engine::Button* leftButton = nullptr;
        Engine::Button* rightButton = nullptr;
        Engine::Button* kickButton = nullptr;
        Engine::Button* freePowerButton = nullptr;
    };

    PlayNowHud() = delete;

    // Builds every piece under `root` (a view root, UI::Build::ViewRoot).
    static Parts Build(Engine::Scene& scene, Engine::SceneObject& root, const Layout& layout);
    // The pieces one at a time under `root`, for a HUD that has only some of them (the skill
    // tutorials'): the pause button in the top-right corner, the joystick of that size in the
    // bottom-left (at scale 0 until shown), the result callout and the screen wipe.
    static Engine::Button& BuildPauseButton(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::OnScreenJoystick& BuildJoystick(Engine::Scene& scene, Engine::SceneObject& root, float size);
    static PlayResultsCalloutHandler& BuildResultCallout(Engine::Scene& scene, Engine::SceneObject& root);
    static PlayTransitionHandler& BuildTransitionEffect(Engine::Scene& scene, Engine::SceneObject& root);
    // Hands the shared pieces to the view.
    static void Wire(PlayNowOverlayView& view, const Parts& parts);
};

} // namespace Zorvex::Project
