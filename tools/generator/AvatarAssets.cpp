/*
 * Paints sixteen cartoon faces into one square picture, and registers it as a single asset row
 * when static objects are constructed. A face is a pairing of an eye style and a mouth style plus
 * optional cheeks. The drawing helpers turn these choices into circles, lines and polygons on a
 * small cell canvas, and the cell is then copied into its place in the atlas. Nothing is painted
 * at registration or while the table is built, as the row holds a function that draws and encodes
 * when it is called.
 */
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

namespace {

using Engine::Color32;

// Side of one face cell in pixels. The eye, cheek and mouth positions below are written for 128,
// so changing this alone would move the cells and the mouth's centre but not the other features.
constexpr int Cell = 128;
constexpr Color32 Ink{40, 28, 30, 255};
constexpr Color32 Mouth{150, 40, 50, 255};
constexpr Color32 Tongue{240, 110, 130, 255};
constexpr Color32 Teeth{255, 255, 255, 255};
constexpr Color32 Cheek{255, 150, 150, 110};

// The enumerators are scoped, so Lips::Tongue and the colour Tongue can live side by side.
enum class Eyes { Dots, Happy, Wide, Wink, Cross, Stern, Side, HalfShut, Stars, Shut, Sad };
enum class Lips { Smile, Open, SmallSmile, O, Grin, Small, Frown, Wavy, Flat, Smirk, Clenched, Crooked, Tongue };

// Points along an arc about (cx, cy) from angle a0 to a1 (degrees, 0 to the right, y down).
std::vector<Point> ArcPoints(float cx, float cy, float rx, float ry, float a0, float a1, int steps = 16) {
    std::vector<Point> points;
    // Both ends are included, so 16 steps give 17 points; steps must be at least 1 because it
    // divides. With y growing down, 0 to 180 degrees runs through the bottom of the ellipse (a
    // smile) and 200 to 340 runs over its top (a frown or a happy eye).
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * std::numbers::pi_v<float> / 180.0f;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

// Line has round ends, so consecutive segments overlap at the joints without gaps. Use an opaque
// colour: a translucent one would blend twice where they overlap.
void Stroke(Canvas& c, const std::vector<Point>& points, float thickness, Color32 color) {
    for (size_t i = 1; i < points.size(); ++i) c.Line(points[i - 1], points[i], thickness, color);
}

void Star(Canvas& c, float cx, float cy, float r, Color32 color) {
    std::vector<Point> points;
    // Ten corners 36 degrees apart, starting straight up at -90. Even ones lie on the outer radius
    // and odd ones at 0.45 of it, so r = 10 alternates between 10 and 4.5.
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const float radius = i % 2 ? r * 0.45f : r;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    c.FillPolygon(points, color);
}

// `left` means the left side of the picture. It matters for the styles that are not the same on
// both sides: Wink, Stern and Sad.
void Eye(Canvas& c, Eyes eyes, float x, float y, bool left) {
    switch (eyes) {
    case Eyes::Dots: c.FillCircle(x, y, 7, Ink); break;
    case Eyes::Happy: Stroke(c, ArcPoints(x, y + 4, 9, 8, 200, 340), 4, Ink); break;
    case Eyes::Wide:
        c.FillCircle(x, y, 11, Teeth);
        c.Ring(x, y, 11, 2.5f, Ink);
        c.FillCircle(x, y + 1, 5, Ink);
        break;
    case Eyes::Wink:
        if (left) c.FillCircle(x, y, 7, Ink);
        else Stroke(c, ArcPoints(x, y + 4, 9, 8, 200, 340), 4, Ink);
        break;
    case Eyes::Cross:
        c.Line({x - 7, y - 7}, {x + 7, y + 7}, 4, Ink);
        c.Line({x - 7, y + 7}, {x + 7, y - 7}, 4, Ink);
        break;
    case Eyes::Stern:
        c.FillCircle(x, y + 2, 6, Ink);
        // The brow falls towards the nose: on the left eye the outer end is at y - 12 and the
        // inner end at y - 6, mirrored on the right. Sad swaps the two heights, so its brows rise
        // towards the nose.
        c.Line({x - 10, left ? y - 12 : y - 6}, {x + 10, left ? y - 6 : y - 12}, 4, Ink);
        break;
    case Eyes::Side:
        c.FillCircle(x, y, 9, Teeth);
        c.FillCircle(x + 4, y - 4, 5, Ink);
        break;
    case Eyes::HalfShut:
        c.FillCircle(x, y + 2, 7, Ink);
        // Wipes the top of the pupil with the cell's own background white, then the lid line
        // covers the cut. The order matters, and the trick needs a white cell behind it.
        c.FillRect(x - 9, y - 9, x + 9, y + 1, {255, 255, 255, 255});
        c.Line({x - 9, y + 1}, {x + 9, y + 1}, 3, Ink);
        break;
    case Eyes::Stars: Star(c, x, y, 10, {250, 190, 30, 255}); break;
    case Eyes::Shut: c.Line({x - 8, y + 2}, {x + 8, y + 2}, 4, Ink); break;
    case Eyes::Sad:
        c.FillCircle(x, y + 2, 6, Ink);
        c.Line({x - 10, left ? y - 6 : y - 12}, {x + 10, left ? y - 12 : y - 6}, 3, Ink);
        break;
    }
}

void Lip(Canvas& c, Lips lips) {
    constexpr float x = Cell / 2.0f;
    constexpr float y = 84;
    switch (lips) {
    case Lips::Smile: Stroke(c, ArcPoints(x, y - 10, 20, 14, 20, 160), 4.5f, Ink); break;
    case Lips::SmallSmile: Stroke(c, ArcPoints(x, y - 8, 12, 9, 30, 150), 4, Ink); break;
    case Lips::Open:
    case Lips::Grin:
    case Lips::Tongue: {
        // The half ellipse is closed by its straight top edge at y - 6 = 78 and reaches down to
        // 96.
        std::vector<Point> shape = ArcPoints(x, y - 6, lips == Lips::Grin ? 24 : 18, 18, 0, 180);
        c.FillPolygon(shape, Mouth);
        // The teeth hang from the flat top, 6 px deep. There the grin is still about 22.6 px wide
        // to each side, so the 20 px half-width stays inside the mouth.
        if (lips == Lips::Grin) c.FillRect(x - 20, y - 6, x + 20, y, Teeth);
        // The tongue spans 83 to 99, so it sticks out 3 px below the mouth's lower edge at 96.
        if (lips == Lips::Tongue) c.FillCircle(x, y + 7, 8, Tongue);
        break;
    }
    case Lips::O:
        c.FillCircle(x, y, 11, Mouth);
        c.Ring(x, y, 11, 2, Ink);
        break;
    case Lips::Small: c.FillCircle(x, y, 5, Mouth); break;
    case Lips::Frown: Stroke(c, ArcPoints(x, y + 10, 16, 10, 200, 340), 4, Ink); break;
    case Lips::Wavy: {
        std::vector<Point> wave;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16.0f;
            // Two full sine periods over 36 px, swinging 4 px either way about the mouth line.
            wave.push_back({x - 18 + 36 * t, y + 4 * std::sin(t * 4 * std::numbers::pi_v<float>)});
        }
        Stroke(c, wave, 4, Ink);
        break;
    }
    case Lips::Flat: c.Line({x - 14, y}, {x + 14, y}, 4, Ink); break;
    // The arc stops at 120 degrees instead of mirroring its start, so the right corner ends about
    // 5 px higher than the left.
    case Lips::Smirk: Stroke(c, ArcPoints(x + 4, y - 10, 14, 10, 20, 120), 4, Ink); break;
    case Lips::Clenched:
        // The ink plate is 2 px larger on each side than the teeth drawn over it, which leaves a
        // border; the line then parts the upper and lower rows.
        c.FillRoundedRect(x - 18, y - 8, x + 18, y + 8, 4, Ink);
        c.FillRoundedRect(x - 16, y - 6, x + 16, y + 6, 3, Teeth);
        c.Line({x - 16, y}, {x + 16, y}, 2, Ink);
        break;
    case Lips::Crooked: c.Line({x - 16, y + 4}, {x + 14, y - 4}, 4, Ink); break;
    }
}

struct Face {
    Eyes eyes;
    Lips lips;
    bool cheeks;
};

// The 16 faces, numbered 1 to 16 by the animations' expression table: 1 happy, 3 calm, 4 excited,
// 6 a big grin, 7 surprised, 9 dizzy, 10 determined, 11 thinking, 12 straining, 13 a zombie's stare.
constexpr Face Faces[16]{
    {Eyes::Dots, Lips::Smile, true},      {Eyes::Happy, Lips::Open, true},   {Eyes::Dots, Lips::SmallSmile, false},
    {Eyes::Wide, Lips::Open, true},       {Eyes::Wink, Lips::Smile, true},   {Eyes::Dots, Lips::Grin, true},
    {Eyes::Wide, Lips::O, false},         {Eyes::Sad, Lips::Frown, false},   {Eyes::Cross, Lips::Wavy, false},
    {Eyes::Stern, Lips::Smirk, false},    {Eyes::Side, Lips::Flat, false},   {Eyes::Stern, Lips::Clenched, false},
    {Eyes::HalfShut, Lips::Crooked, false}, {Eyes::Happy, Lips::Tongue, true}, {Eyes::Stars, Lips::Open, true},
    {Eyes::Shut, Lips::Small, false},
};

// The expression atlas: white, so the face material's skin colour shows through, with the features
// drawn on; cell i in column i mod 4 and row i div 4, the first row at the top.
Canvas ExpressionAtlas() {
    Canvas atlas(4 * Cell, 4 * Cell, {255, 255, 255, 255});
    for (int i = 0; i < 16; ++i) {
        // Each face gets its own canvas, so anything drawn past the cell's edge is dropped instead
        // of spilling into a neighbour.
        Canvas cell(Cell, Cell, {255, 255, 255, 255});
        const Face& face = Faces[i];
        // Cheeks go down first, so the eyes and mouth stay on top of them. Their alpha of 110 lets
        // the white through, giving a pale pink of about (255, 210, 210).
        if (face.cheeks) {
            cell.FillCircle(28, 72, 10, Cheek);
            cell.FillCircle(100, 72, 10, Cheek);
        }
        Eye(cell, face.eyes, 42, 52, true);
        Eye(cell, face.eyes, 86, 52, false);
        Lip(cell, face.lips);
        // Face index 6, for example, has column 2 and row 1, so its cell starts at (256, 128).
        const int x0 = (i % 4) * Cell;
        const int y0 = (i / 4) * Cell;
        // The cell starts opaque and stays so, which makes this Blend a plain copy.
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) atlas.Blend(x0 + x, y0 + y, cell.At(x, y));
    }
    return atlas;
}

} // namespace

void AddAvatarAssets(std::vector<Asset>& table, const Context& /*context*/) {
    table.push_back({std::string(AssetPaths::AvatarModel::ExpressionAtlas), ".png", [] { return ExpressionAtlas().Png(); }});
}

namespace {
// The constructor runs during static initialisation and puts the family in the shared map. The
// name sets its place in the build order and must be unique, as a second family of the same name
// throws.
const AssetFamily registered{"Avatar", &AddAvatarAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
