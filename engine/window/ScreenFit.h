#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// Where a screen turned to portrait goes on a landscape desktop. In a window: the window turns to
// the portrait of its landscape shape, made smaller where that would not fit the display's usable
// area. In full screen (or while a window has not turned yet): the portrait screen is the middle of
// the drawable, as tall as it and as wide as the turned shape allows, with bars either side.
// Pixels and points alike; y runs either way, as the caller's does.
class ScreenFit {
public:
    ScreenFit() = delete;

    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        friend constexpr bool operator==(const Area&, const Area&) = default;
    };
    // The window manager's frame around a window.
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };

    // The portrait window for a landscape one of `landscape` (its wider side across) on a display
    // whose usable area is `usable`: the turned shape, scaled down so that it and its borders fit.
    static glm::ivec2 PortraitWindow(glm::ivec2 landscape, glm::ivec2 usable, const Borders& borders);
    // Where a window of `size` goes when it was at `position` with `oldSize`: the same middle across
    // and the same top, moved just enough that it and its borders lie inside `usable` (where it can).
    static glm::ivec2 PlaceInside(glm::ivec2 position, glm::ivec2 oldSize, glm::ivec2 size, const Area& usable,
                                  const Borders& borders);
    // The part of a drawable of `drawable` the screen is shown in: all of it, or the middle when a
    // portrait screen is shown on a landscape drawable.
    static Area ScreenArea(glm::ivec2 drawable, bool portraitShown);
};

} // namespace Engine
