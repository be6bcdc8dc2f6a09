#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <array>
#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using Paths = AssetPaths::Game::ConveyorBelts;

// A belt seen from above: dark rubber between two steel rails, with two big chevrons in the belt's
// colour pointing down the picture (the belt's surface lies turned so that down is the way it
// runs). The chevrons repeat every half picture, so the scrolling texture has no seam.
Canvas Belt(Engine::Color32 colour) {
    Canvas canvas(256, 256, {46, 48, 56, 255});
    for (int y = 0; y < 256; y += 16) canvas.FillRect(24, static_cast<float>(y), 232, static_cast<float>(y + 2), {58, 60, 70, 255});
    canvas.FillRect(0, 0, 20, 256, {150, 156, 168, 255});
    canvas.FillRect(236, 0, 256, 256, {150, 156, 168, 255});
    for (const float top : {14.0f, 142.0f}) {
        const std::array<Point, 6> rim{{{40, top}, {128, top + 62}, {216, top}, {216, top + 42}, {128, top + 104}, {40, top + 42}}};
        canvas.FillPolygon(rim, {250, 250, 250, 255});
        const std::array<Point, 6> fill{{{52, top + 10}, {128, top + 64}, {204, top + 10}, {204, top + 36}, {128, top + 92}, {52, top + 36}}};
        canvas.FillPolygon(fill, colour);
    }
    return canvas;
}

} // namespace

void AddConveyorBeltAssets(std::vector<Asset>& table, const Context& /*context*/) {
    table.push_back({std::string(Paths::BeltUpTexture), ".png", [] { return Belt({70, 205, 95, 255}).Png(); }});
    table.push_back({std::string(Paths::BeltSideTexture), ".png", [] { return Belt({250, 185, 40, 255}).Png(); }});
    table.push_back({std::string(Paths::BeltBackTexture), ".png", [] { return Belt({235, 70, 60, 255}).Png(); }});
}

namespace {
const AssetFamily registered{"ConveyorBelt", &AddConveyorBeltAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
