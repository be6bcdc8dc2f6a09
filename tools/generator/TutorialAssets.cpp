#include "game/data/constants/AssetPaths.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <cmath>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Ink{30, 34, 48, 255};
constexpr Color32 Skin{238, 190, 150, 255};
constexpr Color32 SkinShade{206, 150, 112, 255};
constexpr Color32 Nail{252, 228, 214, 255};
constexpr Color32 Red{226, 52, 52, 255};
constexpr Color32 Gold{246, 196, 48, 255};
constexpr float Pi = 3.14159265f;

// An arrow from `from` to `to` with its head at `to`.
void ArrowLine(Canvas& canvas, Point from, Point to, float thickness, Color32 color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    const float head = thickness * 2.6f;
    const Point base{to.x - ux * head, to.y - uy * head};
    canvas.Line(from, base, thickness, color);
    const Point tip[] = {{to.x, to.y},
                         {base.x - uy * head * 0.8f, base.y + ux * head * 0.8f},
                         {base.x + uy * head * 0.8f, base.y - ux * head * 0.8f}};
    canvas.FillPolygon(tip, color);
}

// A thumb seen from above, its tip (with the nail) at the top: it rests on the stick with the tip
// on the stick's middle.
Canvas Thumb() {
    Canvas canvas(256, 384);
    canvas.FillRoundedRect(58, 28, 206, 384, 74, SkinShade);
    canvas.FillRoundedRect(64, 22, 198, 380, 68, Skin);
    canvas.FillRoundedRect(88, 44, 174, 150, 36, Nail);
    canvas.FillRoundedRect(88, 44, 174, 70, 20, WithAlpha(White, 150));
    canvas.Line({90, 236}, {172, 232}, 5, WithAlpha(SkinShade, 200));
    canvas.Line({96, 256}, {166, 254}, 4, WithAlpha(SkinShade, 160));
    return canvas;
}

// A title card's backdrop: a gradient with wide chevrons running across it (fine stretched to any
// screen shape).
Canvas CardBackground(Color32 top, Color32 bottom) {
    Canvas canvas(1024, 768);
    canvas.VerticalGradient(top, bottom);
    for (int i = -1; i < 6; ++i) {
        const float x = 200.0f * static_cast<float>(i);
        const Point chevron[] = {{x, 0}, {x + 70, 0}, {x + 190, 384}, {x + 70, 768}, {x, 768}, {x + 120, 384}};
        canvas.FillPolygon(chevron, WithAlpha(White, 28));
    }
    return canvas;
}

Canvas Eye() {
    Canvas canvas(256, 256);
    canvas.FillCircle(128, 128, 124, WithAlpha(Ink, 90));
    Art::DrawSymbol(canvas, Art::Symbol::Eye, 128, 128, 200, White);
    return canvas;
}

// The joystick pushed up: its ring, the stick above the middle and an arrow up.
Canvas Stick() {
    Canvas canvas(256, 256);
    canvas.Ring(128, 150, 92, 10, White);
    canvas.FillCircle(128, 150, 82, WithAlpha(White, 50));
    canvas.FillCircle(128, 110, 44, White);
    ArrowLine(canvas, {128, 96}, {128, 10}, 16, Gold);
    return canvas;
}

// A runner's path curving around a tackler (a red cross).
Canvas Dodge() {
    Canvas canvas(256, 256);
    const float cx = 128, cy = 120;
    canvas.Line({cx - 30, cy - 30}, {cx + 30, cy + 30}, 18, Red);
    canvas.Line({cx - 30, cy + 30}, {cx + 30, cy - 30}, 18, Red);
    std::vector<Point> path;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        path.push_back({cx - 84 * std::sin(t * Pi), 240 - 220 * t});
    }
    for (size_t i = 0; i + 2 < path.size(); ++i) canvas.Line(path[i], path[i + 1], 16, White);
    ArrowLine(canvas, path[path.size() - 3], path.back(), 16, White);
    canvas.FillCircle(path.front().x, path.front().y - 6, 16, Gold);
    return canvas;
}

// A finger on the field pulled back (down), and the throw going the other way to a target.
Canvas PullBack() {
    Canvas canvas(256, 256);
    canvas.Ring(128, 48, 34, 10, Gold);
    canvas.FillCircle(128, 48, 10, Gold);
    for (int i = 0; i < 4; ++i) canvas.Line({128, 150.0f - 24.0f * i}, {128, 138.0f - 24.0f * i}, 8, WithAlpha(White, 200));
    ArrowLine(canvas, {128, 150}, {128, 244}, 16, White);
    canvas.FillCircle(128, 150, 26, Skin);
    canvas.FillCircle(128, 144, 12, Nail);
    return canvas;
}

// A fingertip tapping: rings spreading from under it.
Canvas Tap() {
    Canvas canvas(256, 256);
    canvas.Ring(128, 150, 90, 8, WithAlpha(White, 110));
    canvas.Ring(128, 150, 58, 8, WithAlpha(White, 200));
    canvas.FillRoundedRect(96, 20, 160, 170, 32, SkinShade);
    canvas.FillRoundedRect(100, 18, 156, 166, 28, Skin);
    canvas.FillRoundedRect(110, 120, 146, 160, 14, Nail);
    return canvas;
}

Canvas WatchBackground() { return CardBackground(FromHex("FF7A1A"), FromHex("E25111")); }
Canvas TryBackground() { return CardBackground(FromHex("2BCF9D"), FromHex("1BA47A")); }

} // namespace

void AddTutorialAssets(std::vector<Asset>& table, const Context& /*context*/) {
    auto png = [&table](std::string_view path, Canvas (*draw)()) {
        table.push_back({std::string(path), ".png", [draw] { return draw().Png(); }});
    };
    using Pictures = AssetPaths::Tutorials;
    png(Pictures::ThumbIcon, &Thumb);
    png(Pictures::WatchBackground, &WatchBackground);
    png(Pictures::TryBackground, &TryBackground);
    png(Pictures::EyePicture, &Eye);
    png(Pictures::StickPicture, &Stick);
    png(Pictures::DodgePicture, &Dodge);
    png(Pictures::PullBackPicture, &PullBack);
    png(Pictures::TapPicture, &Tap);
}

namespace {
const AssetFamily registered{"Tutorials", &AddTutorialAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
