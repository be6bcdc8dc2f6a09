#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project::AssetGen {

class Canvas;

// A TrueType font for writing on placeholder pictures. Only printable ASCII is drawn.
class Font {
public:
    // Throws std::runtime_error when the file cannot be read or is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Width(std::string_view text, float pixelHeight) const;

    struct Style {
        Engine::Color32 color{255, 255, 255, 255};
        float outline = 0;  // pixels of `outlineColor` around the letters
        Engine::Color32 outlineColor{0, 0, 0, 255};
    };

    // One line centred on (cx, cy), shrunk to fit `maxWidth` when wider.
    void DrawCentred(Canvas& canvas, std::string_view text, float cx, float cy, float pixelHeight, float maxWidth,
                     const Style& style) const;
    // Words wrapped into lines no wider than `maxWidth`, the block centred on (cx, cy).
    void DrawWrapped(Canvas& canvas, std::string_view text, float cx, float cy, float pixelHeight, float maxWidth,
                     const Style& style) const;

private:
    void DrawLine(Canvas& canvas, std::string_view text, float left, float baseline, float pixelHeight,
                  Engine::Color32 color, float outline) const;
    std::vector<std::string> Wrap(std::string_view text, float pixelHeight, float maxWidth) const;

    std::vector<unsigned char> _bytes;
    struct Info;
    Info* _info;
};

} // namespace Zorvex::Project::AssetGen
