#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace Zorvex::Project::AssetGen {

struct Point {
    float x = 0;
    float y = 0;
};

// An RGBA picture to draw placeholder art on. Coordinates are in pixels with y growing DOWN (as
// one thinks of a picture); Png() flips the rows into the engine's bottom-first order. Edges are
// anti-aliased from signed distances, so shapes come out smooth at any size.
class Canvas {
public:
    Canvas(int width, int height, Engine::Color32 fill = {0, 0, 0, 0});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Engine::Color32 At(int x, int y) const;

    // `coverage` 0..1 scales the colour's alpha; source-over blending.
    void Blend(int x, int y, Engine::Color32 color, float coverage = 1.0f);

    // Fills where `distance` (negative inside, in pixels) says, within the box [x0,x1) x [y0,y1).
    void FillDistance(float x0, float y0, float x1, float y1, Engine::Color32 color,
                      const std::function<float(float, float)>& distance);

    void FillRect(float x0, float y0, float x1, float y1, Engine::Color32 color);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Engine::Color32 color);
    void FillCircle(float cx, float cy, float radius, Engine::Color32 color);
    void Ring(float cx, float cy, float radius, float thickness, Engine::Color32 color);
    // Any simple or self-crossing polygon (even-odd), points in order.
    void FillPolygon(std::span<const Point> points, Engine::Color32 color);
    void Line(Point from, Point to, float thickness, Engine::Color32 color);
    // Top to bottom across the whole picture, alpha included.
    void VerticalGradient(Engine::Color32 top, Engine::Color32 bottom);

    // Multiplies every pixel's alpha (for ghosted variants).
    void ScaleAlpha(float factor);
    // Every visible pixel becomes `color`, keeping its alpha (silhouettes).
    void Tint(Engine::Color32 color);

    // Encoded PNG, rows flipped to the file's top-first order. Empty on failure.
    std::vector<uint8_t> Png() const;

private:
    int _width;
    int _height;
    std::vector<Engine::Color32> _pixels;  // top row first
};

// "RRGGBB" to a colour; magenta for anything else, so a bad colour shows.
Engine::Color32 FromHex(std::string_view hex);
Engine::Color32 Mix(Engine::Color32 a, Engine::Color32 b, float t);
Engine::Color32 WithAlpha(Engine::Color32 color, uint8_t alpha);
// Black or white, whichever reads better on `background`.
Engine::Color32 ContrastOn(Engine::Color32 background);

} // namespace Zorvex::Project::AssetGen
