/*
 * Paints the vector shapes that pictures are put together from: symbols, club badges, labelled
 * discs and striped fields, all onto a canvas the caller provides. Small helpers turn a centre and
 * a size into outline points, and the drawing functions fill them from back to front, so the order
 * of the calls decides what stays visible. Badges and discs take their emblem from DrawSymbol and
 * their lettering from the font. Measures are fractions of a size or of the canvas, and y grows
 * downwards, so a negative offset lies higher up. Nothing is kept between calls.
 */
#include "tools/generator/Art.h"

#include "tools/generator/Club.h"
#include "tools/generator/Font.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The first corner lies at the angle `rotation`, measured from the right, and the rest follow
// clockwise on screen. Four sides with rotation 0 have corners at the right, bottom, left and top:
// a diamond, not an upright square.
std::vector<Point> RegularPolygon(float cx, float cy, float radius, int sides, float rotation) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = rotation + 2 * Pi * i / sides;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

// Walks once round the shield: top left, top right, right shoulder, down the right curve to the
// tip, and up the left curve. For size 100 around (0, 0) the half width is 42, the top -45, the
// shoulders -5 and the tip 47.
std::vector<Point> ShieldPoints(float cx, float cy, float size) {
    const float w = size * 0.42f, top = cy - size * 0.45f, shoulder = cy - size * 0.05f, bottom = cy + size * 0.47f;
    std::vector<Point> points{{cx - w, top}, {cx + w, top}, {cx + w, shoulder}};
    for (int i = 1; i < 12; ++i) {  // the curved lower half meeting in a point
        // The factor 1 - t narrows the shield to nothing at the tip and the cosine makes its sides
        // curve. With size 100, t = 0.5 gives y = 21 and x = 42 * 0.5 * 0.79, about 16.7.
        const float t = i / 12.0f;
        points.push_back({cx + w * (1 - t) * std::cos(t * Pi / 2.4f), shoulder + (bottom - shoulder) * t});
    }
    points.push_back({cx, bottom});
    // Counts down so that the left side is walked from the tip upwards; in rising order the
    // outline would cross itself.
    for (int i = 11; i >= 1; --i) {
        const float t = i / 12.0f;
        points.push_back({cx - w * (1 - t) * std::cos(t * Pi / 2.4f), shoulder + (bottom - shoulder) * t});
    }
    points.push_back({cx - w, shoulder});
    return points;
}

// Moves the points towards (cx, cy) for a factor below 1. The gap to the original grows with the
// distance from the centre: at 0.88 a point 50 away lands at 44, leaving a rim of 6 there.
std::vector<Point> Scaled(const std::vector<Point>& points, float cx, float cy, float factor) {
    std::vector<Point> out;
    for (const Point& p : points) out.push_back({cx + (p.x - cx) * factor, cy + (p.y - cy) * factor});
    return out;
}

} // namespace

// Tips and notches take turns, tips at the even steps, starting straight up. A star of five points
// has ten corners 36 degrees apart.
std::vector<Point> Art::StarPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = -Pi / 2 + Pi * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return out;
}

// The shapes are laid out in units of s, half the size, around the centre: for size 100 an offset
// of 0.6 s is 30. Parts that touch are made to overlap, so no seam shows between them. A value
// with no case draws nothing.
void Art::DrawSymbol(Canvas& canvas, Symbol symbol, float cx, float cy, float size, Color32 color) {
    const float s = size / 2;
    switch (symbol) {
    // Moved down a little because a five-pointed star reaches s above its centre but only 0.81 s
    // below it; the shift makes that 0.92 s and 0.89 s.
    case Symbol::Star: canvas.FillPolygon(StarPoints(cx, cy + s * 0.08f, s, s * 0.45f), color); break;
    case Symbol::Bolt: {
        const std::vector<Point> bolt{{cx + s * 0.15f, cy - s},        {cx - s * 0.6f, cy + s * 0.15f},
                                      {cx - s * 0.05f, cy + s * 0.15f}, {cx - s * 0.2f, cy + s},
                                      {cx + s * 0.6f, cy - s * 0.2f},  {cx + s * 0.05f, cy - s * 0.2f}};
        canvas.FillPolygon(bolt, color);
        break;
    }
    case Symbol::Flame: {
        // A round body with a tall tongue and two small ones, and a lighter core.
        auto flame = [&](float k, Color32 c) {
            // The base does not depend on k, so the smaller core sits in the same round body. The
            // tongue ends at 0.95 s above the centre for k = 1 and at 0.3 s above it for k = 0.5,
            // well inside the outer flame.
            const float base = cy + s * 0.35f;
            canvas.FillCircle(cx, base, s * 0.55f * k, c);
            const std::vector<Point> tongue{{cx - s * 0.53f * k, base - s * 0.1f * k}, {cx, base - s * 1.3f * k},
                                            {cx + s * 0.53f * k, base - s * 0.1f * k}};
            canvas.FillPolygon(tongue, c);
            const std::vector<Point> left{{cx - s * 0.55f * k, base}, {cx - s * 0.6f * k, base - s * 0.85f * k},
                                          {cx - s * 0.1f * k, base - s * 0.4f * k}};
            const std::vector<Point> right{{cx + s * 0.55f * k, base}, {cx + s * 0.6f * k, base - s * 0.85f * k},
                                           {cx + s * 0.1f * k, base - s * 0.4f * k}};
            canvas.FillPolygon(left, c);
            canvas.FillPolygon(right, c);
        };
        flame(1.0f, color);
        // Has to come second, as the full-size flame would cover it.
        flame(0.5f, Mix(color, {255, 230, 120, 255}, 0.7f));
        break;
    }
    case Symbol::Eye: {
        std::vector<Point> eye;
        for (int i = 0; i < 40; ++i) {
            const float t = i / 40.0f * 2 * Pi;
            // Sine times its own magnitude flattens the curve near the two corners and so makes
            // them pointed, where a plain sine would give an ellipse. At 30 degrees the height is
            // 0.55 * 0.25 s instead of 0.55 * 0.5 s; at 90 degrees both give 0.55 s.
            eye.push_back({cx + s * std::cos(t), cy + s * 0.55f * std::sin(t) * std::abs(std::sin(t))});
        }
        canvas.FillPolygon(eye, color);
        canvas.FillCircle(cx, cy, s * 0.32f, Mix(color, {0, 0, 0, 255}, 0.7f));
        canvas.FillCircle(cx + s * 0.1f, cy - s * 0.1f, s * 0.1f, {255, 255, 255, 255});
        break;
    }
    case Symbol::Shield: canvas.FillPolygon(ShieldPoints(cx, cy, size), color); break;
    case Symbol::Gear: {
        std::vector<Point> gear;
        for (int i = 0; i < 64; ++i) {
            const float t = i / 64.0f * 2 * Pi;
            // Whole-number division groups the 64 points in runs of four, high and low by turns,
            // which makes eight teeth. The last run, points 60 to 63, is a low one and so closes
            // properly against the high first run; another number of points could break that.
            const float r = (i / 4) % 2 == 0 ? s : s * 0.78f;
            gear.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
        canvas.FillPolygon(gear, color);
        // The hub is a darker disc painted over the wheel, not a hole: the background does not
        // show through it.
        canvas.FillCircle(cx, cy, s * 0.35f, Mix(color, {0, 0, 0, 255}, 0.45f));
        break;
    }
    case Symbol::Arrow: {
        // The arrow points to the left, with its tip at cx - s.
        const std::vector<Point> arrow{{cx - s, cy},          {cx - s * 0.1f, cy - s * 0.8f}, {cx - s * 0.1f, cy - s * 0.3f},
                                       {cx + s, cy - s * 0.3f}, {cx + s, cy + s * 0.3f},       {cx - s * 0.1f, cy + s * 0.3f},
                                       {cx - s * 0.1f, cy + s * 0.8f}};
        canvas.FillPolygon(arrow, color);
        break;
    }
    case Symbol::Cross:
        canvas.Line({cx - s * 0.7f, cy - s * 0.7f}, {cx + s * 0.7f, cy + s * 0.7f}, s * 0.35f, color);
        canvas.Line({cx + s * 0.7f, cy - s * 0.7f}, {cx - s * 0.7f, cy + s * 0.7f}, s * 0.35f, color);
        break;
    case Symbol::Lock:
        // The shackle is a full ring; the body drawn over it hides the lower part.
        canvas.Ring(cx, cy - s * 0.25f, s * 0.45f, s * 0.2f, color);
        canvas.FillRoundedRect(cx - s * 0.7f, cy - s * 0.15f, cx + s * 0.7f, cy + s * 0.9f, s * 0.15f, color);
        break;
    case Symbol::Trophy:
        canvas.FillRoundedRect(cx - s * 0.6f, cy - s * 0.9f, cx + s * 0.6f, cy + s * 0.1f, s * 0.5f, color);
        canvas.Ring(cx - s * 0.6f, cy - s * 0.5f, s * 0.28f, s * 0.12f, color);
        canvas.Ring(cx + s * 0.6f, cy - s * 0.5f, s * 0.28f, s * 0.12f, color);
        // The stem starts inside the cup and ends at 0.6 s, just past the foot's upper edge at
        // 0.55 s, so the three parts join.
        canvas.FillRect(cx - s * 0.12f, cy, cx + s * 0.12f, cy + s * 0.6f, color);
        canvas.FillRoundedRect(cx - s * 0.5f, cy + s * 0.55f, cx + s * 0.5f, cy + s * 0.9f, s * 0.08f, color);
        break;
    case Symbol::Check:
        canvas.Line({cx - s * 0.7f, cy}, {cx - s * 0.2f, cy + s * 0.5f}, s * 0.3f, color);
        canvas.Line({cx - s * 0.2f, cy + s * 0.5f}, {cx + s * 0.75f, cy - s * 0.6f}, s * 0.3f, color);
        break;
    case Symbol::Play: {
        const std::vector<Point> play{{cx - s * 0.55f, cy - s * 0.8f}, {cx + s * 0.85f, cy}, {cx - s * 0.55f, cy + s * 0.8f}};
        canvas.FillPolygon(play, color);
        break;
    }
    case Symbol::Bars:
        // Three bars with centres 0.55 s apart and 0.26 s high, which leaves gaps of 0.29 s.
        for (int i = -1; i <= 1; ++i)
            canvas.FillRoundedRect(cx - s * 0.8f, cy + i * s * 0.55f - s * 0.13f, cx + s * 0.8f,
                                   cy + i * s * 0.55f + s * 0.13f, s * 0.13f, color);
        break;
    case Symbol::Note:
        canvas.FillCircle(cx - s * 0.35f, cy + s * 0.55f, s * 0.32f, color);
        canvas.FillRect(cx - s * 0.09f, cy - s * 0.85f, cx + s * 0.05f, cy + s * 0.55f, color);
        canvas.FillPolygon(std::vector<Point>{{cx - s * 0.09f, cy - s * 0.9f}, {cx + s * 0.6f, cy - s * 0.45f},
                                              {cx + s * 0.6f, cy - s * 0.15f}, {cx - s * 0.09f, cy - s * 0.55f}},
                           color);
        break;
    case Symbol::Speaker:
        canvas.FillRect(cx - s * 0.85f, cy - s * 0.3f, cx - s * 0.45f, cy + s * 0.3f, color);
        canvas.FillPolygon(std::vector<Point>{{cx - s * 0.5f, cy - s * 0.3f}, {cx + s * 0.05f, cy - s * 0.8f},
                                              {cx + s * 0.05f, cy + s * 0.8f}, {cx - s * 0.5f, cy + s * 0.3f}},
                           color);
        // Two sound waves: arcs of short strokes.
        for (const float radius : {0.42f, 0.75f}) {
            // The arcs are centred on the wide end of the horn and open to the right. Starting
            // `last` at -0.8 radians lets eight strokes of 0.2 radians each run on to +0.8 without
            // a break.
            Point last{cx + s * 0.05f + s * radius * std::cos(-0.8f), cy + s * radius * std::sin(-0.8f)};
            for (int i = 1; i <= 8; ++i) {
                const float a = -0.8f + 1.6f * i / 8.0f;
                const Point next{cx + s * 0.05f + s * radius * std::cos(a), cy + s * radius * std::sin(a)};
                canvas.Line(last, next, s * 0.13f, color);
                last = next;
            }
        }
        break;
    case Symbol::Camera:
        canvas.FillRoundedRect(cx - s * 0.35f, cy - s * 0.75f, cx + s * 0.35f, cy - s * 0.3f, s * 0.1f, color);
        canvas.FillRoundedRect(cx - s * 0.95f, cy - s * 0.5f, cx + s * 0.95f, cy + s * 0.75f, s * 0.22f, color);
        canvas.FillCircle(cx, cy + s * 0.12f, s * 0.46f, Mix(color, {0, 0, 0, 255}, 0.55f));
        // The smaller disc in the symbol's colour leaves a dark band of 0.16 s from the one below,
        // which reads as the lens rim.
        canvas.FillCircle(cx, cy + s * 0.12f, s * 0.3f, color);
        canvas.FillCircle(cx + s * 0.65f, cy - s * 0.25f, s * 0.1f, Mix(color, {0, 0, 0, 255}, 0.55f));
        break;
    case Symbol::Gift: {
        const Color32 ribbon = Mix(color, {0, 0, 0, 255}, 0.35f);
        canvas.FillRoundedRect(cx - s * 0.85f, cy - s * 0.25f, cx + s * 0.85f, cy + s * 0.85f, s * 0.1f, color);
        canvas.FillRoundedRect(cx - s * 0.95f, cy - s * 0.5f, cx + s * 0.95f, cy - s * 0.15f, s * 0.08f, color);
        canvas.FillRect(cx - s * 0.14f, cy - s * 0.5f, cx + s * 0.14f, cy + s * 0.85f, ribbon);
        canvas.Ring(cx - s * 0.3f, cy - s * 0.72f, s * 0.22f, s * 0.1f, color);
        canvas.Ring(cx + s * 0.3f, cy - s * 0.72f, s * 0.22f, s * 0.1f, color);
        break;
    }
    case Symbol::Shirt:
        // One outline from the left collar round the sleeve and hem to the right collar; the last
        // point dips to 0.55 s above the centre, below the collars at 0.8 s, and forms the
        // neckline.
        canvas.FillPolygon(std::vector<Point>{{cx - s * 0.3f, cy - s * 0.8f}, {cx - s * 0.95f, cy - s * 0.45f},
                                              {cx - s * 0.7f, cy}, {cx - s * 0.5f, cy - s * 0.15f}, {cx - s * 0.5f, cy + s * 0.85f},
                                              {cx + s * 0.5f, cy + s * 0.85f}, {cx + s * 0.5f, cy - s * 0.15f},
                                              {cx + s * 0.7f, cy}, {cx + s * 0.95f, cy - s * 0.45f}, {cx + s * 0.3f, cy - s * 0.8f},
                                              {cx, cy - s * 0.55f}},
                           color);
        break;
    case Symbol::Posts:
        canvas.Line({cx, cy + s * 0.95f}, {cx, cy + s * 0.1f}, s * 0.16f, color);
        canvas.Line({cx - s * 0.7f, cy + s * 0.1f}, {cx + s * 0.7f, cy + s * 0.1f}, s * 0.16f, color);
        // The uprights begin 0.08 s below the crossbar's middle, half the bar's thickness, so the
        // lower corners are filled.
        canvas.Line({cx - s * 0.7f, cy + s * 0.18f}, {cx - s * 0.7f, cy - s * 0.95f}, s * 0.14f, color);
        canvas.Line({cx + s * 0.7f, cy + s * 0.18f}, {cx + s * 0.7f, cy - s * 0.95f}, s * 0.14f, color);
        break;
    case Symbol::Target:
        canvas.Ring(cx, cy, s * 0.82f, s * 0.16f, color);
        canvas.Ring(cx, cy, s * 0.48f, s * 0.16f, color);
        canvas.FillCircle(cx, cy, s * 0.18f, color);
        break;
    case Symbol::Hands:
        // Two open palms side by side, thumbs out.
        for (const float side : {-1.0f, 1.0f}) {
            // `side` mirrors the hand's place and its thumb; the three fingers are spread evenly
            // about hx and need no mirroring.
            const float hx = cx + side * s * 0.45f;
            canvas.FillRoundedRect(hx - s * 0.32f, cy - s * 0.1f, hx + s * 0.32f, cy + s * 0.8f, s * 0.2f, color);
            for (int f = 0; f < 3; ++f) {
                const float fx = hx - s * 0.22f + f * s * 0.22f;
                // The fingers run down to 0.1 s below the centre while the palm starts 0.1 s above
                // it, so they grow out of it without a gap.
                canvas.FillRoundedRect(fx - s * 0.08f, cy - s * 0.75f, fx + s * 0.08f, cy + s * 0.1f, s * 0.08f, color);
            }
            canvas.Line({hx + side * s * 0.3f, cy + s * 0.35f}, {hx + side * s * 0.55f, cy - s * 0.1f}, s * 0.16f, color);
        }
        break;
    case Symbol::Ball: {
        std::vector<Point> ball;
        for (int i = 0; i < 48; ++i) {
            const float t = i / 48.0f * 2 * Pi;
            ball.push_back({cx + s * std::cos(t), cy + s * 0.58f * std::sin(t)});
        }
        canvas.FillPolygon(ball, color);
        const Color32 lace{255, 255, 255, 255};
        canvas.Line({cx - s * 0.35f, cy}, {cx + s * 0.35f, cy}, s * 0.07f, lace);
        // Five stitches 0.13 s apart reach 0.26 s to either side, inside the seam's 0.35 s. They
        // are white whatever colour the ball has.
        for (int i = -2; i <= 2; ++i)
            canvas.Line({cx + i * s * 0.13f, cy - s * 0.12f}, {cx + i * s * 0.13f, cy + s * 0.12f}, s * 0.06f, lace);
        break;
    }
    }
}

void Art::DrawBadge(Canvas& canvas, const Font& font, const Club& club, float cx, float cy, float size, bool onColor) {
    // On a plate in the club's own background colour the two colours change places, so the badge's
    // rim and its face do not both vanish into it.
    const Color32 fill = onColor ? club.accent : club.background;
    const Color32 trim = onColor ? club.background : club.accent;
    const Color32 white{255, 255, 255, 255};
    std::vector<Point> outline;
    // The index picks the outline, so clubs next to each other in the table differ in shape: index
    // 5 leaves 1 and gets the circle, a polygon of 48 sides.
    switch (club.index % 4) {
    case 0: outline = ShieldPoints(cx, cy, size); break;
    case 1: outline = RegularPolygon(cx, cy, size * 0.47f, 48, 0); break;
    // Turned by 30 degrees, the hexagon stands on a corner, with another one straight up.
    case 2: outline = RegularPolygon(cx, cy, size * 0.48f, 6, Pi / 6); break;
    default: outline = RegularPolygon(cx, cy, size * 0.48f, 4, 0); break;
    }
    // Three copies of one outline, largest first, leave a trim band and a white band around the
    // face. For size 100 the circle's radii are 47, 41.4 and 37.6. Any other order would hide the
    // smaller copies.
    canvas.FillPolygon(outline, trim);
    canvas.FillPolygon(Scaled(outline, cx, cy, 0.88f), white);
    canvas.FillPolygon(Scaled(outline, cx, cy, 0.80f), fill);
    // A stripe of the trim colour behind the letters, and a star above them.
    canvas.FillRect(cx - size * 0.3f, cy - size * 0.1f, cx + size * 0.3f, cy + size * 0.12f, WithAlpha(trim, 110));
    DrawSymbol(canvas, Symbol::Star, cx, cy - size * 0.25f, size * 0.16f, white);
    font.DrawCentred(canvas, club.abbreviation, cx, cy + size * 0.03f, size * 0.3f, size * 0.62f,
                     {ContrastOn(fill), size * 0.018f, trim});
}

void Art::DrawLabelledDisc(Canvas& canvas, const Font& font, std::string_view label, Color32 fill, Color32 rim,
                           Symbol symbol) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    // Taken from the shorter side, so the disc fits a canvas of any proportion with a small
    // margin: 200 by 100 gives a radius of 46.
    const float r = std::min(w, h) * 0.46f;
    canvas.FillCircle(w / 2, h / 2, r, rim);
    canvas.FillCircle(w / 2, h / 2, r * 0.88f, fill);
    DrawSymbol(canvas, symbol, w / 2, h * 0.4f, r * 0.8f, WithAlpha(ContrastOn(fill), 200));
    // The label's outline is a dark shade of the plate, so it reads on any rim colour.
    const Color32 text = ContrastOn(fill);
    // The red channel alone tells light text from dark. Light text gets an edge mixed from the
    // plate towards black, dark text one towards white, so the letters stand out either way.
    const Color32 edge = text.r > 128 ? Mix(fill, {0, 0, 0, 255}, 0.6f) : Mix(fill, {255, 255, 255, 255}, 0.6f);
    font.DrawCentred(canvas, label, w / 2, h * 0.72f, r * 0.32f, r * 1.5f, {text, r * 0.03f, edge});
}

void Art::DrawField(Canvas& canvas, Color32 grass, Color32 stripe, Color32 lines) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    canvas.FillRect(0, 0, w, h, grass);
    // Twelve equal bands, of which the even ones are painted: on a width of 1200 they cover 0 to
    // 100, 200 to 300 and so on. The product w * i is already a float, so the division does not
    // cut off fractions.
    for (int i = 0; i < 12; i += 2) canvas.FillRect(w * i / 12, 0, w * (i + 1) / 12, h, stripe);
    // Lines grow with the canvas but never fall below 2: a width of 1000 gives 5, while 300 would
    // give 1.5 and is raised to 2.
    const float thickness = std::max(2.0f, w / 200);
    // Eleven lines on the borders between the bands, none at the canvas's own ends. They stop at 6
    // and 94 percent of the height, where the two sidelines drawn next close them off.
    for (int i = 1; i < 12; ++i) canvas.Line({w * i / 12, h * 0.06f}, {w * i / 12, h * 0.94f}, thickness, lines);
    canvas.Line({0, h * 0.06f}, {w, h * 0.06f}, thickness, lines);
    canvas.Line({0, h * 0.94f}, {w, h * 0.94f}, thickness, lines);
}

} // namespace Zorvex::Project::AssetGen
