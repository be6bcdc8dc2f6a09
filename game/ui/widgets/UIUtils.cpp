/*
 * Stateless helpers that fit a layout element to a row, build a sprite from an image file and work
 * out the screen's physical size. Each answers zero or null for input it cannot use.
 */
#include "game/ui/widgets/UIUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutInterfaces.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace Zorvex::Project::UI {

glm::vec2 UIUtils::CalculateMinSize(glm::vec2 availableArea, const Engine::ILayoutElement& layout, int numInRow) {
    const float minWidth = layout.MinWidth();
    if (numInRow <= 0 || minWidth <= 0.0f) return {0.0f, 0.0f};
    // For a width of 600 and 3 elements of 100 by 50 the scale is 600 / 300 = 2, so each becomes
    // 200 by 100. The available height plays no part.
    const float scale = availableArea.x / (static_cast<float>(numInRow) * minWidth);
    return {scale * minWidth, scale * layout.MinHeight()};
}

std::shared_ptr<Engine::Sprite> UIUtils::LoadSpriteFromDisk(const std::filesystem::path& filename) {
    std::ifstream file(filename, std::ios::binary);
    if (!file) {
        Engine::Log::Warning("[UIUtils] cannot read " + filename.string());
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The 1 by 1 texture is only a starting point for LoadImage to decode the file's bytes into.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, filename.filename().string());
    if (!texture->LoadImage(bytes)) return nullptr;
    return Engine::Sprite::CreateWhole(std::move(texture), {0.0f, 0.0f});
}

float UIUtils::DeviceDiagonalSizeInInches(Engine::Scene& scene) {
    const Engine::Screen& screen = scene.Service<Engine::Screen>();
    if (screen.Dpi() <= 0.0f) return 0.0f;
    const float w = static_cast<float>(screen.Width()) / screen.Dpi();
    const float h = static_cast<float>(screen.Height()) / screen.Dpi();
    // Pythagoras on inches: 1200 by 1600 pixels at 400 dpi is 3 by 4, a diagonal of 5.
    return std::sqrt(w * w + h * h);
}

} // namespace Zorvex::Project::UI
