#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <array>
#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using Paths = AssetPaths::Game::TheFieldIsGlue;

// A puddle of goo seen from above, white so the game tints it: a lumpy blob of overlapping
// circles, a darker rim, and glossy bubbles. Transparent outside the blob.
Canvas GlueSplat() {
    Canvas canvas(256, 256);
    struct Lump {
        float x, y, r;
    };
    constexpr std::array<Lump, 9> lumps{{{128, 128, 92}, {70, 96, 48}, {186, 92, 46}, {64, 170, 44}, {190, 174, 50},
                                         {128, 48, 36}, {132, 212, 36}, {34, 128, 26}, {222, 132, 26}}};
    for (const Lump& l : lumps) canvas.FillCircle(l.x, l.y, l.r + 6, {200, 200, 200, 255});
    for (const Lump& l : lumps) canvas.FillCircle(l.x, l.y, l.r, {255, 255, 255, 255});
    constexpr std::array<Lump, 6> bubbles{{{100, 110, 12}, {158, 140, 9}, {120, 170, 7}, {176, 100, 6}, {80, 150, 5}, {140, 80, 8}}};
    for (const Lump& b : bubbles) {
        canvas.Ring(b.x, b.y, b.r, 2.5f, {170, 170, 170, 255});
        canvas.FillCircle(b.x - b.r * 0.35f, b.y - b.r * 0.35f, b.r * 0.3f, {255, 255, 255, 255});
    }
    return canvas;
}

} // namespace

void AddGlueAssets(std::vector<Asset>& table, const Context& /*context*/) {
    table.push_back({std::string(Paths::GlueSplatTexture), ".png", [] { return GlueSplat().Png(); }});
}

namespace {
const AssetFamily registered{"Glue", &AddGlueAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
