/*
 * Rasterises shapes into a top-row-first pixel array and encodes the result. Most shapes supply a
 * signed distance function to FillDistance, which samples it at pixel centres, turns it into
 * coverage and hands that to Blend; polygons do the same with a row scan of their own. Blend
 * composites over what is already there, so later calls land on top and the order of drawing
 * matters. ScaleAlpha and Tint rewrite the whole picture as it stands at the time of the call. The
 * free functions at the end make and mix colours.
 */
#include "tools/generator/Canvas.h"

#include "engine/image/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;

namespace {

// The edge is a ramp one pixel wide: half a pixel inside gives 1, exactly on the edge 0.5, half a
// pixel outside 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float SegmentDistanceSquared(float px, float py, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Clamping t to the segment measures past its ends to the end point itself, which gives lines
    // round caps. A segment of zero length counts as a point, avoiding a division by zero, so such
    // a line draws a disc.
    const float t = lengthSquared > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / lengthSquared, 0.0f, 1.0f) : 0;
    const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
    return ex * ex + ey * ey;
}

float SegmentDistance(float px, float py, Point a, Point b) { return std::sqrt(SegmentDistanceSquared(px, py, a, b)); }

// Rounds by truncating after adding a half, so it needs a value from 0 to 255.
uint8_t Round(float v) { return static_cast<uint8_t>(v + 0.5f); }

} // namespace

Canvas::Canvas(int width, int height, Color32 fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

// Reading outside the picture returns the nearest edge pixel, whereas Blend ignores such
// positions. The canvas must hold at least one pixel.
Color32 Canvas::At(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Canvas::Blend(int x, int y, Color32 color, float coverage) {
    // Shapes may hang over the border: what falls outside is dropped here.
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0) return;
    Color32& dst = _pixels[static_cast<size_t>(y) * _width + x];
    if (coverage >= 1 && color.a == 255) {
        dst = color;
        return;
    }
    const float sa = color.a / 255.0f * std::min(coverage, 1.0f);
    const float da = dst.a / 255.0f;
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
    // resulting alpha. Red at coverage 0.5 over an empty pixel gives sa = outA = 0.5, so the
    // channel stays 255 and the alpha becomes 128; without the division the edges would darken.
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) {
        dst = {0, 0, 0, 0};
        return;
    }
    auto channel = [&](uint8_t s, uint8_t d) {
        return Round((s * sa + d * da * (1 - sa)) / outA);
    };
    dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), Round(outA * 255)};
}

void Canvas::FillDistance(float x0, float y0, float x1, float y1, Color32 color,
                          const std::function<float(float, float)>& distance) {
    // The box grows by a pixel because the soft edge reaches half a pixel past the shape, and is
    // cut to the canvas so that no time goes on pixels outside it.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(_width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(_height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) Blend(x, y, color, Coverage(distance(x + 0.5f, y + 0.5f)));
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Color32 color) {
    FillRoundedRect(x0, y0, x1, y1, 0, color);
}

void Canvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color32 color) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius larger than half the shorter side is cut to it, which gives a pill or a circle.
    radius = std::min({radius, hx, hy});
    FillDistance(x0, y0, x1, y1, color, [=](float px, float py) {
        // qx and qy measure how far the point lies beyond an inner box shrunk by the radius. For a
        // 100 x 40 box with radius 10, the middle of the right edge gives qx = 10 and qy = -10, so
        // the distance is 10 + 0 - 10 = 0; the centre gives 0 - 10 - 10 = -20, its distance to the
        // top edge.
        const float qx = std::abs(px - cx) - (hx - radius), qy = std::abs(py - cy) - (hy - radius);
        const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void Canvas::FillCircle(float cx, float cy, float radius, Color32 color) {
    FillDistance(cx - radius, cy - radius, cx + radius, cy + radius, color,
                 [=](float px, float py) { return std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - radius; });
}

void Canvas::Ring(float cx, float cy, float radius, float thickness, Color32 color) {
    // The band is centred on the radius: radius 11 and thickness 2.5 cover 9.75 to 12.25.
    const float outer = radius + thickness / 2;
    FillDistance(cx - outer, cy - outer, cx + outer, cy + outer, color, [=](float px, float py) {
        return std::abs(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - radius) - thickness / 2;
    });
}

void Canvas::FillPolygon(std::span<const Point> points, Color32 color) {
    if (points.size() < 3) return;
    float y0 = points[0].y, y1 = y0;
    for (const Point& p : points) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // Row by row, only the edges within a pixel of the row matter: for the inside test (edges
    // crossing the row) and for the anti-aliased border (edges near it).
    std::vector<std::pair<Point, Point>> near;
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int bottom = std::min(_height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y) {
        const float py = y + 0.5f;
        near.clear();
        float x0 = 1e9f, x1 = -1e9f;
        // j trails i and starts at the last point, so the closing edge is included and callers
        // need not repeat the first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j], b = points[i];
            if (py < std::min(a.y, b.y) - 1 || py > std::max(a.y, b.y) + 1) continue;
            near.emplace_back(a, b);
            x0 = std::min({x0, a.x, b.x}), x1 = std::max({x1, a.x, b.x});
        }
        if (near.empty()) continue;
        const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        const int right = std::min(_width, static_cast<int>(std::ceil(x1)) + 1);
        for (int x = left; x < right; ++x) {
            const float px = x + 0.5f;
            float nearest = 4.0f;  // squared; anything past 2 px is fully in or out
            bool inside = false;
            for (const auto& [a, b] : near) {
                nearest = std::min(nearest, SegmentDistanceSquared(px, py, a, b));
                // A ray to the right flips `inside` at each edge it crosses. Comparing with > on
                // both ends counts a corner shared by two edges once, and makes the test false for
                // horizontal edges before the division by a.y - b.y is reached.
                if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            const float distance = std::sqrt(nearest);
            // The distance to the outline has no sign of its own, so the inside test supplies it.
            Blend(x, y, color, Coverage(inside ? -distance : distance));
        }
    }
}

void Canvas::Line(Point from, Point to, float thickness, Color32 color) {
    const float pad = thickness / 2 + 1;
    FillDistance(std::min(from.x, to.x) - pad, std::min(from.y, to.y) - pad, std::max(from.x, to.x) + pad,
                 std::max(from.y, to.y) + pad, color,
                 [=](float px, float py) { return SegmentDistance(px, py, from, to) - thickness / 2; });
}

void Canvas::VerticalGradient(Color32 top, Color32 bottom) {
    for (int y = 0; y < _height; ++y) {
        // A picture one row high takes the top colour, which avoids dividing by zero. Rows are
        // blended, so a translucent gradient lets earlier drawing show through.
        const Color32 row = Mix(top, bottom, _height > 1 ? static_cast<float>(y) / (_height - 1) : 0);
        for (int x = 0; x < _width; ++x) Blend(x, y, row);
    }
}

void Canvas::ScaleAlpha(float factor) {
    // The clamp lets a factor above 1 saturate at 255 instead of wrapping round.
    for (Color32& p : _pixels) p.a = static_cast<uint8_t>(std::lround(std::clamp(p.a * factor, 0.0f, 255.0f)));
}

void Canvas::Tint(Color32 color) {
    // The alphas multiply, so an opaque colour leaves each pixel's alpha alone, while 200 tinted
    // at alpha 128 becomes 100.
    for (Color32& p : _pixels) p = {color.r, color.g, color.b, static_cast<uint8_t>(p.a * color.a / 255)};
}

std::vector<uint8_t> Canvas::Png() const {
    // The encoder is given rows bottom first, so row 0 goes to the end of a copy; the canvas is
    // unchanged and can be drawn on further.
    std::vector<Color32> bottomFirst(_pixels.size());
    for (int y = 0; y < _height; ++y)
        std::copy_n(_pixels.begin() + static_cast<ptrdiff_t>(y) * _width, _width,
                    bottomFirst.begin() + static_cast<ptrdiff_t>(_height - 1 - y) * _width);
    std::string error;
    return Engine::ImageCodec::EncodePng(_width, _height, bottomFirst, error);
}

Color32 FromHex(std::string_view hex) {
    // Exactly six hex digits pass, without a leading '#', so the conversion below cannot throw.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return {255, 0, 255, 255};
    const unsigned long value = std::stoul(std::string(hex), nullptr, 16);
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255};
}

Color32 Mix(Color32 a, Color32 b, float t) {
    // The difference is taken as an int, so falling channels work: 200 to 100 at t = 0.25 gives
    // 175. Keep t within 0 to 1, or the result may not fit a byte.
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color32 WithAlpha(Color32 color, uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

Color32 ContrastOn(Color32 background) {
    // The weights add up to 1, so luminance runs from 0 to 255. Pure red is about 76 and gets
    // white; yellow is about 226 and gets the dark colour. Alpha plays no part.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 150 ? Color32{25, 25, 35, 255} : Color32{255, 255, 255, 255};
}

} // namespace Zorvex::Project::AssetGen
