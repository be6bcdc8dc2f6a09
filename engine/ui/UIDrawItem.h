#pragma once

#include "engine/core/Rect.h"

namespace Engine {

class Canvas;
class Graphic;

// One graphic to draw, as the UI lists them for a renderer: back to front.
struct UIDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the canvas it belongs to (the nearest one above it)
    float alpha = 1.0f;              // product of the canvas groups above it
    bool clipped = false;            // drawn only inside clipRect
    Rect clipRect;                   // in the root canvas's world space
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
};

} // namespace Engine
