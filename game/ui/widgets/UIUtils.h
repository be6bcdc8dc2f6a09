#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>

namespace Engine {
class ILayoutElement;
class Scene;
class Sprite;
}

namespace Zorvex::Project::UI {

class UIUtils {
public:
    UIUtils() = delete;

    // The layout element's minimum size scaled, proportions kept, so that `numInRow` of them fill
    // the available width. A zero minimum width or count answers zero.
    static glm::vec2 CalculateMinSize(glm::vec2 availableArea, const Engine::ILayoutElement& layout, int numInRow);
    // A picture (PNG or JPEG) read from a file, pivot at its lower-left corner; none when the file
    // cannot be read or decoded (logged).
    static std::shared_ptr<Engine::Sprite> LoadSpriteFromDisk(const std::filesystem::path& filename);
    // The screen's diagonal in inches; 0 when the device reports no dpi.
    static float DeviceDiagonalSizeInInches(Engine::Scene& scene);
};

} // namespace Zorvex::Project::UI
