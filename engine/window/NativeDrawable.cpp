/*
 * Asks GLX for the size in pixels of the drawable current on the calling thread.
 */
#include "engine/window/NativeDrawable.h"

#include <GL/glx.h>

namespace Engine {

std::optional<glm::ivec2> NativeDrawable::CurrentSize() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || drawable == None) return std::nullopt;
    unsigned int width = 0, height = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
    // A zero side counts as no answer, so both sides returned are positive.
    if (width == 0 || height == 0) return std::nullopt;
    return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

} // namespace Engine
