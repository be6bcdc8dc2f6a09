/*
 * Paints the photo booth's backdrop and two placeholder pictures for empty cards, and adds them to
 * the generator's asset table. Each row pairs an output path and extension with a function that
 * paints and encodes the PNG when it is called, so filling the table draws nothing. The
 * AssetFamily object at the end ties AddPhotoboothAssets to the family name Photobooth.
 */
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <algorithm>
#include <string>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;

namespace {

// Deep blue at the bottom to a warm violet at the top, with a few soft light spots.
Canvas Backdrop() {
    Canvas canvas(384, 512);
    canvas.VerticalGradient({118, 82, 180, 255}, {30, 40, 110, 255});
    canvas.FillCircle(70, 90, 60, {255, 255, 255, 18});
    canvas.FillCircle(320, 200, 90, {255, 255, 255, 14});
    canvas.FillCircle(110, 430, 120, {255, 255, 255, 10});
    return canvas;
}

// An empty card's picture: a camera drawn on paper.
Canvas Placeholder(int width, int height) {
    Canvas canvas(width, height, {236, 238, 244, 255});
    const Color32 ink{120, 130, 160, 255};
    const float cx = static_cast<float>(width) / 2.0f;
    const float cy = static_cast<float>(height) / 2.0f;
    // A third of the shorter side, so the camera, two of these units wide, fits either shape: 270
    // by 480 gives 90, and the body spans x 45 to 225.
    const float body = static_cast<float>(std::min(width, height)) / 3.0f;
    canvas.FillRoundedRect(cx - body, cy - body * 0.6f, cx + body, cy + body * 0.7f, body * 0.12f, ink);
    canvas.FillRoundedRect(cx + body * 0.2f, cy - body * 0.85f, cx + body * 0.8f, cy - body * 0.5f, body * 0.06f, ink);
    canvas.FillCircle(cx, cy + body * 0.05f, body * 0.42f, {236, 238, 244, 255});
    canvas.FillCircle(cx, cy + body * 0.05f, body * 0.3f, ink);
    return canvas;
}

} // namespace

void AddPhotoboothAssets(std::vector<Asset>& table, const Context& /*context*/) {
    using Pictures = AssetPaths::PhotoboothPictures;
    table.push_back({std::string(Pictures::Backdrop), ".png", [] { return Backdrop().Png(); }});
    table.push_back({std::string(Pictures::PlaceholderMobile), ".png", [] { return Placeholder(270, 480).Png(); }});
    table.push_back({std::string(Pictures::PlaceholderTablet), ".png", [] { return Placeholder(360, 480).Png(); }});
}

namespace {
const AssetFamily registered{"Photobooth", &AddPhotoboothAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
