#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Font.h"

#include <array>
#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using Paths = AssetPaths::Game::RunningbackBodyguard;

constexpr Engine::Color32 Skin{240, 196, 160, 255};
constexpr Engine::Color32 Edge{40, 30, 30, 255};

// A pointing hand seen from the front: palm, four folded fingers and the index finger up.
void Hand(Canvas& canvas, float cx, float cy) {
    canvas.FillRoundedRect(cx - 58, cy - 20, cx + 58, cy + 96, 34, Edge);
    canvas.FillRoundedRect(cx - 52, cy - 14, cx + 52, cy + 90, 30, Skin);
    canvas.FillRoundedRect(cx - 20, cy - 112, cx + 20, cy + 10, 20, Edge);
    canvas.FillRoundedRect(cx - 14, cy - 106, cx + 14, cy + 4, 14, Skin);
    for (int i = 0; i < 3; ++i) canvas.Line({cx - 30 + 22.0f * i, cy + 4}, {cx - 30 + 22.0f * i, cy + 40}, 3, Edge);
}

// The swipe prompt: a finger swiping one way along a thick arrow, "SWIPE!" above it. `toLeft`
// points the arrow left, the finger at its tail on the right.
Canvas SwipePrompt(const Font& font, bool toLeft) {
    Canvas canvas(768, 384);
    canvas.FillRoundedRect(24, 24, 744, 360, 48, {20, 40, 80, 210});
    const float tip = toLeft ? 110.0f : 658.0f;
    const float tail = toLeft ? 600.0f : 168.0f;
    const float head = toLeft ? 1.0f : -1.0f;
    const std::array<Point, 7> arrow{{{tip, 230},
                                      {tip + head * 110, 150},
                                      {tip + head * 110, 196},
                                      {tail, 196},
                                      {tail, 264},
                                      {tip + head * 110, 264},
                                      {tip + head * 110, 310}}};
    canvas.FillPolygon(arrow, {255, 200, 40, 255});
    Hand(canvas, tail + head * 20, 250);
    font.DrawCentred(canvas, "SWIPE!", 384, 86, 96, 680, {{255, 255, 255, 255}, 6, Edge});
    return canvas;
}

// The marker over a defender in reach: a red disc with a white "!".
Canvas InReachMarker() {
    Canvas canvas(128, 128);
    canvas.FillCircle(64, 64, 60, {255, 255, 255, 255});
    canvas.FillCircle(64, 64, 52, {225, 40, 35, 255});
    canvas.FillRoundedRect(54, 22, 74, 80, 9, {255, 255, 255, 255});
    canvas.FillCircle(64, 98, 11, {255, 255, 255, 255});
    return canvas;
}

} // namespace

void AddBodyguardAssets(std::vector<Asset>& table, const Context& context) {
    const Font* font = &context.font;
    table.push_back({std::string(Paths::SwipePrompt1), ".png", [font] { return SwipePrompt(*font, true).Png(); }});
    table.push_back({std::string(Paths::SwipePrompt2), ".png", [font] { return SwipePrompt(*font, false).Png(); }});
    table.push_back({std::string(Paths::InReachMarker), ".png", [] { return InReachMarker().Png(); }});
}

namespace {
const AssetFamily registered{"Bodyguard", &AddBodyguardAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
