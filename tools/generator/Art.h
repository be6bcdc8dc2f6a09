#pragma once

#include "engine/core/Color.h"
#include "tools/generator/Canvas.h"

#include <string_view>
#include <vector>

namespace Zorvex::Project::AssetGen {

class Font;
struct Club;

// Drawings several recipes share. Every one draws inside the box it is given.
class Art {
public:
    Art() = delete;

    enum class Symbol {
        Star, Bolt, Flame, Eye, Shield, Gear, Arrow, Cross, Lock, Trophy, Check, Play, Bars, Ball,
        Note, Speaker, Camera, Gift, Shirt, Posts, Target, Hands
    };

    static void DrawSymbol(Canvas& canvas, Symbol symbol, float cx, float cy, float size, Engine::Color32 color);
    // The badge of a club: one of four shapes in its colours with its abbreviation on it.
    // `onColor` swaps the colours, for a logo that sits on the club's own colour.
    static void DrawBadge(Canvas& canvas, const Font& font, const Club& club, float cx, float cy, float size,
                          bool onColor = false);
    // A round icon plate with a word on it (stickers, thumbs, menu pictures).
    static void DrawLabelledDisc(Canvas& canvas, const Font& font, std::string_view label, Engine::Color32 fill,
                                 Engine::Color32 rim, Symbol symbol);
    // An American football field seen from above, filling the canvas.
    static void DrawField(Canvas& canvas, Engine::Color32 grass, Engine::Color32 stripe, Engine::Color32 lines);
    // A five-pointed star's outline points.
    static std::vector<Point> StarPoints(float cx, float cy, float outer, float inner, int points = 5);
};

} // namespace Zorvex::Project::AssetGen
