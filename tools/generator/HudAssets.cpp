#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <string>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;

namespace {

constexpr Color32 White{255, 255, 255, 255};

// The joystick's ring: a faint disc with a bright rim, tinted by the image.
Canvas JoystickBase() {
    Canvas canvas(256, 256);
    canvas.FillCircle(128, 128, 126, WithAlpha(White, 230));
    canvas.FillCircle(128, 128, 112, WithAlpha(White, 70));
    return canvas;
}

Canvas JoystickStick() {
    Canvas canvas(128, 128);
    canvas.FillCircle(64, 66, 62, {0, 0, 0, 80});
    canvas.FillCircle(64, 64, 60, White);
    canvas.FillCircle(58, 56, 30, WithAlpha(White, 120));
    return canvas;
}

// A white chevron pointing right, tinted by the image (the wipe's bands and the callout's sides).
Canvas Chevron() {
    Canvas canvas(128, 256);
    const Point shape[] = {{0, 0}, {60, 0}, {128, 128}, {60, 256}, {0, 256}, {68, 128}};
    canvas.FillPolygon(shape, White);
    return canvas;
}

// An arrow pointing right: the edge arrow and the off-screen indicator.
Canvas Arrow() {
    Canvas canvas(128, 128);
    const Point head[] = {{60, 14}, {124, 64}, {60, 114}};
    canvas.FillPolygon(head, White);
    canvas.FillRect(8, 46, 64, 82, White);
    return canvas;
}

} // namespace

void AddHudAssets(std::vector<Asset>& table, const Context& /*context*/) {
    auto png = [&table](std::string_view path, Canvas (*draw)()) {
        table.push_back({std::string(path), ".png", [draw] { return draw().Png(); }});
    };
    using Hud = AssetPaths::Hud;
    png(Hud::JoystickBase, &JoystickBase);
    png(Hud::JoystickStick, &JoystickStick);
    png(Hud::Chevron, &Chevron);
    png(Hud::Arrow, &Arrow);
}

namespace {
const AssetFamily registered{"Hud", &AddHudAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
