/*
 * Draws a room picture and a selector thumbnail for each row of ROOMS, and synthesizes a looping
 * tune for each row of TUNES. AddThemeAssets queues closures that refer to rows of these two
 * constant tables, which live as long as the program, and to the context's font, which must
 * outlive the closures. Both picture sizes go through DrawRoom, which works in fractions of the
 * canvas. Randomness is seeded from the theme's name or the tune's path, so repeated runs give the
 * same output, and renaming an enum member changes both the paths and the random details.
 */
#include "framework/utils/EnumTraits.h"
#include "game/data/constants/AssetConstants.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Font.h"
#include "tools/generator/Random.h"
#include "tools/generator/Sound.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;
using Symbol = Art::Symbol;
using ThemeID = AssetConstants::AvatarThemeID;

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Ink{30, 34, 48, 255};
constexpr Color32 Gold{246, 196, 48, 255};

// How a room is dressed: its wall, its floor and what stands in it.
struct RoomLook {
    // Picks the furniture in DrawRoom, and through its name the asset paths and the random seed.
    ThemeID id;
    std::string_view title;
    Color32 wallTop;
    Color32 wallBottom;
    Color32 floor;
    // Used for whatever the theme wants to stand out, such as a pennant, the pumpkins or the
    // vines.
    Color32 accent;
};

// A new theme needs a row here and a case in DrawRoom; with the row alone its room is just wall,
// floor and skirting. Music takes a separate row in TUNES.
constexpr RoomLook ROOMS[] = {
    {ThemeID::Default, "Team Room", {70, 110, 160, 255}, {46, 80, 124, 255}, {160, 112, 70, 255}, {246, 196, 48, 255}},
    {ThemeID::PirateShip, "Pirate Ship", {120, 190, 235, 255}, {180, 225, 245, 255}, {134, 88, 50, 255}, {40, 40, 40, 255}},
    {ThemeID::ManCave, "Man Cave", {70, 52, 80, 255}, {46, 36, 56, 255}, {96, 60, 44, 255}, {80, 230, 255, 255}},
    {ThemeID::HiddenTemple, "Hidden Temple", {122, 130, 100, 255}, {88, 98, 70, 255}, {110, 104, 84, 255}, {70, 150, 60, 255}},
    {ThemeID::AtTheBeach, "At The Beach", {110, 200, 245, 255}, {200, 238, 250, 255}, {236, 210, 150, 255}, {250, 210, 60, 255}},
    {ThemeID::NinjaDojo, "Ninja Dojo", {240, 228, 200, 255}, {222, 206, 170, 255}, {190, 170, 110, 255}, {190, 40, 40, 255}},
    {ThemeID::EliteKitchen, "Elite Kitchen", {236, 242, 246, 255}, {210, 222, 232, 255}, {60, 64, 72, 255}, {60, 120, 200, 255}},
    {ThemeID::Halloween, "Halloween", {40, 22, 70, 255}, {80, 40, 100, 255}, {40, 30, 40, 255}, {250, 140, 30, 255}},
    {ThemeID::Space, "Space", {8, 10, 32, 255}, {30, 36, 80, 255}, {90, 96, 110, 255}, {120, 220, 255, 255}},
    {ThemeID::Thanksgiving, "Thanksgiving", {236, 160, 80, 255}, {210, 120, 56, 255}, {130, 80, 44, 255}, {160, 50, 30, 255}},
    {ThemeID::IceHouse, "Ice House", {200, 234, 250, 255}, {160, 210, 236, 255}, {240, 248, 252, 255}, {90, 160, 210, 255}},
    {ThemeID::Quintar, "Quintar", {150, 34, 46, 255}, {110, 22, 34, 255}, {70, 30, 30, 255}, {255, 210, 80, 255}},
    {ThemeID::Velmorra, "Velmorra", {40, 130, 128, 255}, {20, 88, 92, 255}, {60, 70, 80, 255}, {240, 250, 210, 255}},
    {ThemeID::OneHundred, "One Hundred", {236, 200, 90, 255}, {190, 150, 40, 255}, {90, 60, 30, 255}, {255, 255, 255, 255}},
};

// The names end up in file paths. Ids without an enum member all yield "Unknown" and would
// therefore share one path.
std::string Name(ThemeID id) {
    for (const auto& member : Tandrel::EnumTraits<ThemeID>::Members)
        if (member.value == id) return std::string(member.name);
    return "Unknown";
}

Color32 Darker(Color32 c, float amount) { return Mix(c, {0, 0, 0, 255}, amount); }

// The floor's pattern and the theme's furniture, in a picture of any size (u, v in 0..1).
void DrawRoom(Canvas& canvas, const Font& font, const RoomLook& look) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // The floor takes the bottom 30 percent: from 537.6 in the 768 high picture, from 179.2 in the
    // 256 thumbnail.
    const float floorTop = h * 0.7f;
    auto X = [w](float u) { return u * w; };
    auto Y = [h](float v) { return v * h; };
    // Sizes scale with the shorter side so that circles and symbols stay round on a wide canvas,
    // while positions follow width and height separately.
    const float s = std::min(w, h);
    // The number of draws does not depend on the canvas size, so picture and thumbnail place their
    // random details alike.
    Random random(Name(look.id));
    // The gradient fills the whole canvas and the floor then covers its lower part, so the wall
    // ends before the full wallBottom colour is reached.
    canvas.VerticalGradient(look.wallTop, look.wallBottom);
    canvas.FillRect(0, floorTop, w, h, look.floor);
    // The skirting where wall meets floor.
    canvas.FillRect(0, floorTop - s * 0.015f, w, floorTop + s * 0.01f, Darker(look.floor, 0.35f));

    // Each case paints back to front, and moving a call can hide what it drew. There is no
    // default, so an id without a case keeps the bare room.
    switch (look.id) {
    case ThemeID::Default:
        // Starts at 1 and stops before 8 to leave out the seams that would fall on the canvas
        // edges.
        for (int i = 1; i < 8; ++i) canvas.Line({X(i / 8.0f), floorTop}, {X(i / 8.0f), h}, s * 0.006f, Darker(look.floor, 0.2f));
        canvas.FillPolygon(std::vector<Point>{{X(0.08f), Y(0.15f)}, {X(0.3f), Y(0.22f)}, {X(0.08f), Y(0.29f)}}, look.accent);
        canvas.FillRoundedRect(X(0.7f), Y(0.12f), X(0.9f), Y(0.4f), s * 0.02f, Darker(look.wallBottom, 0.3f));
        Art::DrawSymbol(canvas, Symbol::Trophy, X(0.8f), Y(0.26f), s * 0.16f, look.accent);
        Art::DrawSymbol(canvas, Symbol::Ball, X(0.18f), Y(0.6f), s * 0.1f, {150, 80, 40, 255});
        break;
    case ThemeID::PirateShip:
        // The sea stops exactly at the floor line, so the deck drawn earlier stays visible below
        // it.
        canvas.FillRect(0, Y(0.5f), w, floorTop, {40, 110, 170, 255});
        for (int i = 1; i < 10; ++i) canvas.Line({0, floorTop + (h - floorTop) * i / 10.0f}, {w, floorTop + (h - floorTop) * i / 10.0f}, s * 0.005f, Darker(look.floor, 0.3f));
        canvas.FillRect(X(0.76f), Y(0.05f), X(0.79f), floorTop, {100, 64, 36, 255});
        canvas.FillPolygon(std::vector<Point>{{X(0.8f), Y(0.1f)}, {X(0.97f), Y(0.4f)}, {X(0.8f), Y(0.55f)}}, {250, 246, 232, 255});
        // The flag ends at 0.76, where the mast begins, and the cross sits at its middle: (0.64 +
        // 0.76) / 2 = 0.7.
        canvas.FillRect(X(0.64f), Y(0.06f), X(0.76f), Y(0.14f), look.accent);
        Art::DrawSymbol(canvas, Symbol::Cross, X(0.7f), Y(0.1f), s * 0.06f, White);
        canvas.FillCircle(X(0.14f), Y(0.62f), s * 0.06f, {60, 40, 30, 255});
        break;
    case ThemeID::ManCave:
        canvas.FillRoundedRect(X(0.3f), Y(0.12f), X(0.7f), Y(0.42f), s * 0.015f, Ink);
        // The screen lies 0.02 inside its dark frame on each side, so it has to be drawn after it.
        canvas.FillRoundedRect(X(0.32f), Y(0.14f), X(0.68f), Y(0.4f), s * 0.01f, {40, 120, 70, 255});
        Art::DrawSymbol(canvas, Symbol::Ball, X(0.5f), Y(0.27f), s * 0.1f, White);
        // Both seats reach down to 0.72, just past the floor line at 0.7, so they stand on the
        // floor instead of floating against the wall.
        canvas.FillRoundedRect(X(0.05f), Y(0.52f), X(0.3f), Y(0.72f), s * 0.03f, {150, 40, 50, 255});
        canvas.FillRoundedRect(X(0.7f), Y(0.52f), X(0.95f), Y(0.72f), s * 0.03f, {150, 40, 50, 255});
        Art::DrawSymbol(canvas, Symbol::Star, X(0.12f), Y(0.2f), s * 0.1f, look.accent);
        Art::DrawSymbol(canvas, Symbol::Bolt, X(0.88f), Y(0.2f), s * 0.1f, look.accent);
        break;
    case ThemeID::HiddenTemple:
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 9; ++col) {
                // Odd rows shift right by half a brick, as in real masonry, and their last brick
                // runs off the right edge. Seven rows of a tenth each end exactly at the floor
                // line.
                const float x0 = X((col + (row % 2) * 0.5f) / 9.0f) - s * 0.02f;
                // The gaps between bricks are fixed in pixels, 4 in both directions, so they look
                // relatively wider in the thumbnail.
                canvas.FillRoundedRect(x0, Y(row / 10.0f) + 2, x0 + w / 9.0f - 4, Y((row + 1) / 10.0f) - 2, s * 0.01f,
                                       Mix(look.wallTop, look.wallBottom, random.Next()));
            }
        for (int i = 0; i < 6; ++i) {
            const float x = X(random.Next());
            canvas.Line({x, 0}, {x + s * 0.05f * random.Signed(), Y(0.2f + 0.3f * random.Next())}, s * 0.012f, look.accent);
        }
        Art::DrawSymbol(canvas, Symbol::Flame, X(0.12f), Y(0.4f), s * 0.12f, {250, 150, 40, 255});
        Art::DrawSymbol(canvas, Symbol::Flame, X(0.88f), Y(0.4f), s * 0.12f, {250, 150, 40, 255});
        Art::DrawSymbol(canvas, Symbol::Eye, X(0.5f), Y(0.2f), s * 0.14f, Gold);
        break;
    case ThemeID::AtTheBeach:
        canvas.FillRect(0, Y(0.52f), w, floorTop, {40, 150, 210, 255});
        canvas.FillCircle(X(0.82f), Y(0.18f), s * 0.1f, look.accent);
        canvas.Line({X(0.14f), floorTop + s * 0.05f}, {X(0.18f), Y(0.25f)}, s * 0.03f, {130, 90, 50, 255});
        for (int i = 0; i < 5; ++i) {
            // The leaves fan from -2.6 to -0.4 radians; y grows downwards, so negative angles
            // point up. The added 0.06 makes the tips droop: the first lands about 0.008 s below
            // the crown, the middle one about 0.04 s above it.
            const float a = -2.6f + i * 0.55f;
            canvas.FillPolygon(std::vector<Point>{{X(0.18f), Y(0.25f)},
                                                  {X(0.18f) + std::cos(a) * s * 0.2f, Y(0.25f) + std::sin(a) * s * 0.1f + s * 0.06f},
                                                  {X(0.18f) + std::cos(a + 0.3f) * s * 0.18f, Y(0.25f) + std::sin(a + 0.3f) * s * 0.09f}},
                               {60, 160, 70, 255});
        }
        canvas.FillPolygon(std::vector<Point>{{X(0.66f), Y(0.6f)}, {X(0.78f), Y(0.48f)}, {X(0.9f), Y(0.6f)}}, {230, 70, 80, 255});
        canvas.Line({X(0.78f), Y(0.48f)}, {X(0.78f), floorTop + s * 0.08f}, s * 0.01f, Ink);
        break;
    case ThemeID::NinjaDojo:
        // Six bays need seven posts, hence <= 6; the outer two are centred on the canvas edges and
        // show only their inner half.
        for (int i = 0; i <= 6; ++i) canvas.FillRect(X(i / 6.0f) - s * 0.012f, 0, X(i / 6.0f) + s * 0.012f, floorTop, {120, 40, 30, 255});
        for (int i = 1; i < 4; ++i) canvas.Line({0, Y(i * 0.17f)}, {w, Y(i * 0.17f)}, s * 0.006f, Darker(look.wallBottom, 0.4f));
        canvas.FillRect(0, Y(0.02f), w, Y(0.06f), look.accent);
        for (int i = 1; i < 6; ++i) canvas.Line({X(i / 6.0f), floorTop}, {X(i / 6.0f), h}, s * 0.005f, Darker(look.floor, 0.3f));
        canvas.FillCircle(X(0.5f), Y(0.3f), s * 0.12f, look.accent);
        canvas.FillCircle(X(0.1f), Y(0.3f), s * 0.05f, {250, 200, 120, 255});
        canvas.FillCircle(X(0.9f), Y(0.3f), s * 0.05f, {250, 200, 120, 255});
        break;
    case ThemeID::EliteKitchen:
        // Tiles are 0.05 of the canvas on each side. The last row line is at 0.65, as the next
        // would fall on the floor line at 0.7.
        for (int row = 0; row < 14; ++row) canvas.Line({0, Y(row * 0.05f)}, {w, Y(row * 0.05f)}, 2, Darker(look.wallTop, 0.15f));
        for (int col = 0; col < 20; ++col) canvas.Line({X(col * 0.05f), 0}, {X(col * 0.05f), floorTop}, 2, Darker(look.wallTop, 0.15f));
        canvas.FillRect(X(0.0f), Y(0.5f), X(0.32f), floorTop, {170, 176, 186, 255});
        canvas.FillRect(X(0.68f), Y(0.5f), X(1.0f), floorTop, {170, 176, 186, 255});
        canvas.FillRoundedRect(X(0.74f), Y(0.54f), X(0.94f), Y(0.68f), s * 0.01f, Ink);
        for (int i = 0; i < 3; ++i) {
            // The cord ends at 0.2, where the lamp begins: with s equal to the height, as in both
            // pictures, the lamp's top is at 0.24 - 0.04.
            canvas.Line({X(0.1f + i * 0.08f), 0}, {X(0.1f + i * 0.08f), Y(0.2f)}, 3, Ink);
            canvas.FillCircle(X(0.1f + i * 0.08f), Y(0.24f), s * 0.04f, look.accent);
        }
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 12; ++col)
                if ((row + col) % 2 == 0)
                    canvas.FillRect(X(col / 12.0f), floorTop + (h - floorTop) * row / 4.0f, X((col + 1) / 12.0f),
                                    floorTop + (h - floorTop) * (row + 1) / 4.0f, {220, 224, 230, 255});
        break;
    case ThemeID::Halloween:
        canvas.FillCircle(X(0.8f), Y(0.2f), s * 0.12f, {250, 240, 200, 255});
        for (int i = 0; i < 4; ++i) {
            // The bats alternate between two heights, 0.15 and 0.23. The fourth, at 0.69, reaches
            // over the moon's edge, which is why the moon is drawn first.
            const float cx = X(0.15f + 0.18f * i), cy = Y(0.15f + 0.08f * (i % 2));
            canvas.FillPolygon(std::vector<Point>{{cx - s * 0.06f, cy}, {cx - s * 0.02f, cy - s * 0.02f}, {cx, cy + s * 0.01f},
                                                  {cx + s * 0.02f, cy - s * 0.02f}, {cx + s * 0.06f, cy}, {cx, cy + s * 0.03f}},
                               Ink);
        }
        for (const float u : {0.12f, 0.86f, 0.7f}) {
            // The exact float comparison holds because both sides come from the same literal 0.7f;
            // changing the position in the list means changing it here too.
            const float r = s * (u == 0.7f ? 0.05f : 0.08f);
            canvas.FillCircle(X(u), floorTop - r * 0.6f, r, look.accent);
            // The pumpkin's top is 1.6 r above the floor line, so a stem from 1.4 r to 1.8 r
            // overlaps it and leaves no gap.
            canvas.FillRect(X(u) - r * 0.12f, floorTop - r * 1.8f, X(u) + r * 0.12f, floorTop - r * 1.4f, {60, 110, 40, 255});
            Art::DrawSymbol(canvas, Symbol::Eye, X(u), floorTop - r * 0.7f, r * 0.8f, {60, 30, 10, 255});
        }
        break;
    case ThemeID::Space:
        // Stars stay above 0.68 to keep off the floor, and come before the planet so that it hides
        // those behind it. The fixed 1 in the radius keeps them visible in the thumbnail.
        for (int i = 0; i < 120; ++i) canvas.FillCircle(X(random.Next()), Y(random.Next() * 0.68f), 1 + random.Next() * s * 0.004f, White);
        canvas.FillCircle(X(0.78f), Y(0.25f), s * 0.11f, {210, 120, 70, 255});
        canvas.Ring(X(0.78f), Y(0.25f), s * 0.17f, s * 0.012f, look.accent);
        for (int i = 1; i < 8; ++i) canvas.Line({X(i / 8.0f), floorTop}, {X(i / 8.0f), h}, s * 0.006f, Darker(look.floor, 0.3f));
        canvas.Line({0, floorTop + (h - floorTop) * 0.5f}, {w, floorTop + (h - floorTop) * 0.5f}, s * 0.006f, look.accent);
        Art::DrawSymbol(canvas, Symbol::Star, X(0.18f), Y(0.3f), s * 0.1f, Gold);
        break;
    case ThemeID::Thanksgiving:
        for (int i = 0; i < 26; ++i) {
            const float cx = X(random.Next()), cy = Y(random.Next() * 0.62f), r = s * (0.02f + 0.02f * random.Next());
            // A diamond 2 r high and 1.4 r wide, in a random blend between the accent and gold.
            canvas.FillPolygon(std::vector<Point>{{cx, cy - r}, {cx + r * 0.7f, cy}, {cx, cy + r}, {cx - r * 0.7f, cy}},
                               Mix(look.accent, Gold, random.Next()));
        }
        for (int i = 1; i < 9; ++i) canvas.Line({X(i / 9.0f), floorTop}, {X(i / 9.0f), h}, s * 0.006f, Darker(look.floor, 0.25f));
        canvas.FillRoundedRect(X(0.64f), Y(0.56f), X(0.96f), Y(0.64f), s * 0.01f, {110, 64, 34, 255});
        canvas.FillCircle(X(0.8f), Y(0.54f), s * 0.05f, {200, 120, 40, 255});
        break;
    case ThemeID::IceHouse:
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 8; ++col) {
                // The same staggered bond as the temple wall, with five rows of 0.14 that end at
                // the floor line.
                const float x0 = X((col + (row % 2) * 0.5f) / 8.0f) - s * 0.03f;
                canvas.FillRoundedRect(x0, Y(row * 0.14f) + 3, x0 + w / 8.0f - 6, Y((row + 1) * 0.14f) - 3, s * 0.015f,
                                       Mix(look.wallTop, White, 0.3f * random.Next()));
            }
        for (int i = 0; i < 14; ++i) {
            const float x = X(i / 14.0f + 0.03f);
            // The icicles hang from the top edge with a fixed width and a random length, starting
            // from 0.06 of the height.
            canvas.FillPolygon(std::vector<Point>{{x - s * 0.02f, 0}, {x + s * 0.02f, 0}, {x, Y(0.06f + 0.06f * random.Next())}}, White);
        }
        for (int i = 0; i < 8; ++i) Art::DrawSymbol(canvas, Symbol::Star, X(random.Next()), Y(0.2f + random.Next() * 0.4f), s * 0.04f, look.accent);
        break;
    case ThemeID::Quintar:
        for (int i = 0; i < 5; ++i) canvas.FillRect(X(0.1f + i * 0.2f) - s * 0.01f, 0, X(0.1f + i * 0.2f) + s * 0.01f, floorTop, look.accent);
        // The shield has to follow the stripes, as it sits on the middle one at 0.5, and the star
        // in the wall's colour has to follow the shield to show up on it.
        Art::DrawSymbol(canvas, Symbol::Shield, X(0.5f), Y(0.3f), s * 0.22f, look.accent);
        Art::DrawSymbol(canvas, Symbol::Star, X(0.5f), Y(0.3f), s * 0.1f, look.wallBottom);
        for (int i = 1; i < 8; ++i) canvas.Line({X(i / 8.0f), floorTop}, {X(i / 8.0f), h}, s * 0.006f, look.accent);
        break;
    case ThemeID::Velmorra:
        for (int band = 0; band < 5; ++band)
            for (int i = 0; i < 24; ++i) {
                // Each wave is a chain of 24 short lines. A segment's end uses the same formula as
                // the next one's start, so the pieces join without steps.
                const float u0 = i / 24.0f, u1 = (i + 1) / 24.0f, v = 0.1f + band * 0.12f;
                canvas.Line({X(u0), Y(v + 0.02f * std::sin(u0 * 18))}, {X(u1), Y(v + 0.02f * std::sin(u1 * 18))}, s * 0.006f,
                            WithAlpha(look.accent, 120));
            }
        for (int i = 0; i < 18; ++i) canvas.Ring(X(random.Next()), Y(random.Next() * 0.65f), s * (0.01f + 0.02f * random.Next()), 2, look.accent);
        Art::DrawSymbol(canvas, Symbol::Gear, X(0.82f), Y(0.3f), s * 0.14f, look.accent);
        break;
    case ThemeID::OneHundred:
        // The number comes before the confetti so that pieces can fall across it. This is the only
        // case that uses the font.
        font.DrawCentred(canvas, "100", X(0.5f), Y(0.3f), s * 0.32f, w * 0.6f, {White, s * 0.012f, Darker(look.wallBottom, 0.5f)});
        for (int i = 0; i < 60; ++i) {
            const float cx = X(random.Next()), cy = Y(random.Next() * 0.68f);
            // Pieces are twice as high as wide and take the four colours in turn, so the 60 pieces
            // split into 15 of each.
            canvas.FillRect(cx, cy, cx + s * 0.012f, cy + s * 0.024f,
                            std::array<Color32, 4>{Color32{230, 60, 60, 255}, Color32{60, 120, 230, 255}, White,
                                                   Color32{60, 180, 90, 255}}[static_cast<size_t>(i % 4)]);
        }
        for (int i = 1; i < 8; ++i) canvas.Line({X(i / 8.0f), floorTop}, {X(i / 8.0f), h}, s * 0.006f, Darker(look.floor, 0.3f));
        break;
    }
}

Canvas RoomPicture(const Font& font, const RoomLook& look) {
    Canvas canvas(1024, 768);
    DrawRoom(canvas, font, look);
    return canvas;
}

// The selector's tile: the room small, its name on a band across the bottom.
Canvas Thumbnail(const Font& font, const RoomLook& look) {
    Canvas canvas(256, 256);
    DrawRoom(canvas, font, look);
    // The band starts at 198 and the floor at 179.2, so a strip of floor stays visible above it.
    // The title's centre, 227, is the middle of the band.
    canvas.FillRect(0, 198, 256, 256, WithAlpha(Ink, 210));
    font.DrawCentred(canvas, look.title, 128, 227, 30, 240, {White, 2, Ink});
    return canvas;
}

// A room's tune: four bars of pad, bass and a picked melody in its own key, speed and scale.
struct RoomTune {
    ThemeID id;
    // The MIDI note of scale degree 0, the point from which Degree counts.
    int key;
    float bpm;
    bool minor;
    Wave lead;
    // The root of each bar's chord as a scale degree counted from 0, so 4 is the fifth note of the
    // scale.
    std::array<int, 4> chords;
    // Multiplies the level of both the low drum and the noise hit.
    float drums;
};

// The default theme has no row and so gets no tune. The closures in AddThemeAssets keep references
// to these rows.
constexpr RoomTune TUNES[] = {
    {ThemeID::PirateShip, 62, 132, true, Wave::Square, {0, 3, 4, 0}, 0.8f},
    {ThemeID::ManCave, 55, 96, false, Wave::Saw, {0, 5, 3, 4}, 1.0f},
    {ThemeID::HiddenTemple, 57, 88, true, Wave::Triangle, {0, 6, 5, 4}, 0.6f},
    {ThemeID::AtTheBeach, 65, 112, false, Wave::Triangle, {0, 3, 0, 4}, 0.7f},
    {ThemeID::NinjaDojo, 64, 100, true, Wave::Sine, {0, 5, 6, 4}, 0.5f},
    {ThemeID::EliteKitchen, 67, 120, false, Wave::Square, {0, 4, 5, 3}, 0.6f},
    {ThemeID::Halloween, 58, 92, true, Wave::Saw, {0, 5, 3, 4}, 0.7f},
    {ThemeID::Space, 60, 80, false, Wave::Sine, {0, 3, 5, 4}, 0.3f},
    {ThemeID::Thanksgiving, 62, 104, false, Wave::Triangle, {0, 3, 4, 0}, 0.5f},
    {ThemeID::IceHouse, 69, 90, false, Wave::Sine, {0, 5, 3, 4}, 0.3f},
    {ThemeID::Quintar, 63, 126, false, Wave::Square, {0, 4, 0, 4}, 1.0f},
    {ThemeID::Velmorra, 61, 98, true, Wave::Triangle, {0, 6, 3, 4}, 0.6f},
    {ThemeID::OneHundred, 65, 118, false, Wave::Saw, {0, 4, 5, 4}, 0.9f},
};

int Degree(const RoomTune& tune, int degree) {
    static constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};
    // Plain division rounds towards zero, so negative degrees need their own formula to round
    // down: -1 gives octave -1 and index 6, -7 gives octave -1 and index 0. The index therefore
    // stays within the seven notes. In a minor key of 62, degree 8 is octave 1, index 1: 62 + 12 +
    // 2 = 76.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const auto& scale = tune.minor ? Minor : Major;
    return tune.key + 12 * octave + scale[static_cast<size_t>(degree - 7 * octave)];
}

Sound RenderTune(const RoomTune& tune, Random& random) {
    const float beat = 60.0f / tune.bpm;
    const float bar = 4 * beat;
    const float length = bar * static_cast<float>(tune.chords.size());
    // Two seconds beyond the loop leave room for notes that ring past the last bar. At 80 beats
    // per minute a beat is 0.75 s, a bar 3 s and the loop 12 s.
    Sound s(length + 2);
    for (size_t b = 0; b < tune.chords.size(); ++b) {
        const float at = bar * static_cast<float>(b);
        const int root = tune.chords[b];
        // Every other scale degree from the root makes a triad, and taking it from the scale gives
        // major or minor chords without a separate table.
        for (const int step : {0, 2, 4}) {
            const float hz = Sound::Midi(Degree(tune, root + step) - 12);
            // Each chord rings into the next, the last one over the seam, so the loop never dips.
            s.Tone(at, bar + 0.3f, hz, hz, Wave::Triangle, 0.08f, {0.1f, 0, 0.3f});
        }
        for (int i = 0; i < 4; ++i) {
            // The bass plays two octaves below the melody's base key, with the root on the first
            // and third beats and the chord's fifth, four degrees up, on the others.
            const float hz = Sound::Midi(Degree(tune, root + (i % 2 == 1 ? 4 : 0)) - 24);
            s.Tone(at + i * beat, beat * 0.8f, hz, hz, Wave::Sine, 0.2f, {0.005f, beat * 0.6f, 0.05f});
        }
        for (int i = 0; i < 8; ++i) {
            // Leaves out roughly one eighth note in seven for a looser rhythm. A skipped note
            // makes one random draw and a played note two, so changing this threshold alters the
            // rest of the melody as well.
            if (random.Next() < 0.15f) continue;
            // The cast cuts the fraction off, giving whole steps from 0 to 4 above the chord's
            // root, so the melody stays close to the harmony.
            const int step = static_cast<int>(random.Next() * 5.0f);
            const float hz = Sound::Midi(Degree(tune, root + step) + 12);
            s.Tone(at + i * beat / 2, beat / 2, hz, hz, tune.lead, 0.07f, {0.004f, beat * 0.3f, 0.03f});
        }
        for (int i = 0; i < 4; ++i) {
            const float t = at + i * beat;
            // Even beats get a low tone falling from 110 to 45 Hz, odd beats a burst of noise. The
            // noise takes the same generator as the melody, so its place in the call order affects
            // the bars that follow.
            if (i % 2 == 0) s.Tone(t, 0.25f, 110, 45, Wave::Sine, 0.45f * tune.drums, {0.001f, 0.09f, 0.05f});
            else s.Noise(t, 0.18f, 5000, 2500, 0.2f * tune.drums, random, {0.001f, 0.05f, 0.04f}, 400);
        }
    }
    // What rings past the loop's end is folded back onto its start. Normalizing has to come
    // afterwards, because the folded tail adds to the opening notes and can raise the peak.
    s.FoldIntoLoop(length);
    s.Normalize(0.65f);
    return s;
}

} // namespace

void AddThemeAssets(std::vector<Asset>& table, const Context& context) {
    const Font* font = &context.font;
    auto png = [&table](std::string path, std::function<Canvas()> draw) {
        table.push_back({std::move(path), ".png", [draw = std::move(draw)] { return draw().Png(); }});
    };
    // The room records name "<Theme>_Room" below the room pictures' folder and "<Theme>_Thumb" there.
    for (const RoomLook& look : ROOMS) {
        const std::string name = Name(look.id);
        // The closure's reference is to the row in ROOMS, not to the loop variable's scope, so it
        // stays valid after the loop ends.
        png(fmt::format("AvatarThemes/z_Images/{}_Room", name), [font, &look] { return RoomPicture(*font, look); });
        png(fmt::format("AvatarThemes/z_Images/{}_Thumb", name), [font, &look] { return Thumbnail(*font, look); });
    }
    // Every room but the default one brings its own menu music.
    for (const RoomTune& tune : TUNES) {
        const std::string path = fmt::format("Audio/Music/Rooms/MUS_Room_{}_LOOP", Name(tune.id));
        table.push_back({path, ".wav", [path, &tune] {
                             // The generator is created inside the closure, so each rendering
                             // starts from the same seed and gives the same tune. The path is
                             // captured as a copy because the local string is gone by then.
                             Random random(path);
                             return RenderTune(tune, random).Wav(path.c_str());
                         }});
    }
}

namespace {
// Its construction passes on the family's name and function, so no other code in this file has to
// call AddThemeAssets.
const AssetFamily registered{"Theme", &AddThemeAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
