#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <array>
#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using Props = AssetPaths::Game::Props;

// The catching drill's landing zone seen from above: white rings round a bright centre, tinted by
// the game as the catch time runs out.
Canvas LandingMarker() {
    Canvas canvas(256, 256);
    canvas.FillCircle(128, 128, 120, {255, 255, 255, 70});
    canvas.Ring(128, 128, 116, 14, {255, 255, 255, 255});
    canvas.Ring(128, 128, 74, 12, {255, 255, 255, 230});
    canvas.FillCircle(128, 128, 30, {255, 255, 255, 255});
    return canvas;
}

// The edge arrow: a white chevron pointing right with a dark rim, readable over the sky and the grass.
Canvas EdgeArrow() {
    Canvas canvas(128, 128);
    const std::array<Point, 7> outline{{{10, 44}, {66, 44}, {66, 14}, {120, 64}, {66, 114}, {66, 84}, {10, 84}}};
    canvas.FillPolygon(outline, {30, 34, 48, 255});
    const std::array<Point, 7> inner{{{18, 52}, {74, 52}, {74, 32}, {108, 64}, {74, 96}, {74, 76}, {18, 76}}};
    canvas.FillPolygon(inner, {255, 255, 255, 255});
    return canvas;
}

} // namespace

void AddPropAssets(std::vector<Asset>& table, const Context& /*context*/) {
    table.push_back({std::string(Props::LandingTargetMarker), ".png", [] { return LandingMarker().Png(); }});
    table.push_back({std::string(Props::TargetArrow), ".png", [] { return EdgeArrow().Png(); }});
}

namespace {
const AssetFamily registered{"Prop", &AddPropAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
