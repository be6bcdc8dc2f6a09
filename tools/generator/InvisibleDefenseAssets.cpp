#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

// The radar's ring seen from above: a bright rim with a soft glow inside it and a fainter echo,
// white so the game tints it; clear in the middle, so the runner stands in it.
Canvas RadarRing() {
    Canvas canvas(512, 512);
    canvas.Ring(256, 256, 236, 40, {255, 255, 255, 70});
    canvas.Ring(256, 256, 240, 18, {255, 255, 255, 255});
    canvas.Ring(256, 256, 190, 8, {255, 255, 255, 150});
    canvas.Ring(256, 256, 140, 5, {255, 255, 255, 90});
    return canvas;
}

} // namespace

void AddInvisibleDefenseAssets(std::vector<Asset>& table, const Context& /*context*/) {
    table.push_back({std::string(AssetPaths::Game::InvisibleDefense::RadarRing), ".png", [] { return RadarRing().Png(); }});
}

namespace {
const AssetFamily registered{"InvisibleDefense", &AddInvisibleDefenseAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
