#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace Zorvex::Tandrel {

// Changes on every material of one renderer. The renderer's own copies are changed (taking them
// makes copies of materials it still shares), so other renderers keep theirs. A missing renderer
// does nothing.
class MaterialUtils {
public:
    MaterialUtils() = delete;

    static void SetMaterialColor(Engine::Renderer* renderer, std::string_view key, const Engine::Color& color);
    static void SetMaterialFloat(Engine::Renderer* renderer, std::string_view key, float value);
    static void SetMaterialRenderQueue(Engine::Renderer* renderer, int queue);
};

} // namespace Zorvex::Tandrel
