/*
 * Draws the booth's backdrop gradient and its placeholder picture pixel by pixel in code, each
 * into a new texture wrapped in a sprite.
 */
#include "engine/core/Color.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"

#include <algorithm>
#include <cstdlib>

namespace Zorvex::Project::PhotoboothStartBuilders {

std::shared_ptr<Engine::Sprite> BackdropPicture() {
    constexpr int Width = 12;
    constexpr int Height = 64;
    auto texture = std::make_shared<Engine::Texture2D>(Width, Height, "PhotoboothBackdrop");
    for (int y = 0; y < Height; ++y) {
        // Dividing by Height - 1 lets the top row reach the full 255. The shade then runs from
        // (30, 40, 110) to (115, 82, 173), so no channel overflows its byte.
        const int t = (255 * y) / (Height - 1);
        // Deep blue at the bottom to a warm violet at the top.
        const Engine::Color32 shade(static_cast<uint8_t>(30 + t / 3), static_cast<uint8_t>(40 + t / 6),
                                    static_cast<uint8_t>(110 + t / 4));
        for (int x = 0; x < Width; ++x) texture->SetPixel32(x, y, shade);
    }
    texture->Apply();
    return Engine::Sprite::CreateWhole(texture);
}

std::shared_ptr<Engine::Sprite> PlaceholderPicture(int width, int height) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, "PhotoboothPlaceholder");
    const Engine::Color32 paper(236, 238, 244);
    const Engine::Color32 ink(120, 130, 160);
    const int cx = width / 2;
    const int cy = height / 2;
    // All parts scale from the shorter side. At 300 x 400, body is 100 and lens 33: the camera
    // body reaches 100 to each side and 66 up and down, and the finder sits on its right half from
    // 67 to 86 above the centre.
    const int body = std::min(width, height) / 3;
    const int lens = body / 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            const bool inBody = std::abs(dx) <= body && std::abs(dy) <= body * 2 / 3;
            const bool inLens = dx * dx + dy * dy <= lens * lens;
            const bool inFinder = dx >= body / 3 && dx <= body && dy > body * 2 / 3 && dy <= body * 2 / 3 + body / 5;
            // The lens is a hole in the body that shows the paper colour; the finder lies wholly
            // above the body and is inked on its own.
            texture->SetPixel32(x, y, (inBody && !inLens) || inFinder ? ink : paper);
        }
    }
    texture->Apply();
    return Engine::Sprite::CreateWhole(texture);
}

} // namespace Zorvex::Project::PhotoboothStartBuilders
