#include "engine/window/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::ivec2 ScreenFit::PortraitWindow(glm::ivec2 landscape, glm::ivec2 usable, const Borders& borders) {
    const int across = std::max(landscape.x, landscape.y), down = std::max(std::min(landscape.x, landscape.y), 1);
    // The turned window: what was across now runs down.
    const double roomDown = usable.y - borders.top - borders.bottom;
    const double roomAcross = usable.x - borders.left - borders.right;
    double scale = 1.0;
    if (roomDown > 0) scale = std::min(scale, roomDown / across);
    if (roomAcross > 0) scale = std::min(scale, roomAcross / down);
    return {std::max(1, static_cast<int>(std::lround(down * scale))), std::max(1, static_cast<int>(std::lround(across * scale)))};
}

glm::ivec2 ScreenFit::PlaceInside(glm::ivec2 position, glm::ivec2 oldSize, glm::ivec2 size, const Area& usable,
                                  const Borders& borders) {
    glm::ivec2 at{position.x + (oldSize.x - size.x) / 2, position.y};
    // The far side first, so that a window larger than the room keeps its top-left corner on it.
    at.x = std::min(at.x, usable.x + usable.width - size.x - borders.right);
    at.y = std::min(at.y, usable.y + usable.height - size.y - borders.bottom);
    at.x = std::max(at.x, usable.x + borders.left);
    at.y = std::max(at.y, usable.y + borders.top);
    return at;
}

ScreenFit::Area ScreenFit::ScreenArea(glm::ivec2 drawable, bool portraitShown) {
    if (!portraitShown || drawable.x <= drawable.y) return {0, 0, drawable.x, drawable.y};
    // A portrait of the drawable's own shape, turned: as tall as it, h * h / w wide.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(drawable.y) * drawable.y / drawable.x)));
    return {(drawable.x - width) / 2, 0, width, drawable.y};
}

} // namespace Engine
