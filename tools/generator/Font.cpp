/*
 * Reads a TrueType file through stb_truetype and writes text onto a Canvas, measured in pixels.
 * DrawWrapped breaks text into lines with Wrap and passes each one to DrawCentred, which shrinks
 * it if needed, finds the baseline and calls DrawLine for the outline and then the fill. Width and
 * DrawLine add up advances and kerning in the same way, so a change to one must be made in the
 * other or centred text drifts. The font data is parsed in place, so the bytes must stay unchanged
 * as long as the object lives.
 */
#include "tools/generator/Font.h"

#include "tools/generator/Canvas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <utility>
#include <sstream>
#include <stdexcept>

namespace Zorvex::Project::AssetGen {

// Keeps the stb type out of the header. The stbtt_fontinfo points into `_bytes` instead of holding
// a copy, so refilling that vector would leave it dangling.
struct Font::Info {
    stbtt_fontinfo font;
};

Font::Font(const std::filesystem::path& file) : _info(new Info) {
    std::ifstream in(file, std::ios::binary);
    _bytes.assign(std::istreambuf_iterator<char>(in), {});
    // A file that could not be opened also ends up here, as an empty buffer. Emptiness is tested
    // first because stb takes no length and reads the header straight away.
    if (_bytes.empty() || !stbtt_InitFont(&_info->font, _bytes.data(), stbtt_GetFontOffsetForIndex(_bytes.data(), 0))) {
        // The destructor does not run when a constructor throws, so the allocation is released by
        // hand.
        delete _info;
        throw std::runtime_error("cannot read the font " + file.string());
    }
}

Font::~Font() { delete _info; }

float Font::Width(std::string_view text, float pixelHeight) const {
    const float scale = stbtt_ScaleForPixelHeight(&_info->font, pixelHeight);
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int advance = 0, bearing = 0;
        // The cast keeps bytes above 127 from becoming negative code points where char is signed.
        stbtt_GetCodepointHMetrics(&_info->font, static_cast<unsigned char>(text[i]), &advance, &bearing);
        width += advance * scale;
        if (i + 1 < text.size())
            width += scale * stbtt_GetCodepointKernAdvance(&_info->font, static_cast<unsigned char>(text[i]),
                                                           static_cast<unsigned char>(text[i + 1]));
    }
    return width;
}

void Font::DrawLine(Canvas& canvas, std::string_view text, float left, float baseline, float pixelHeight,
                    Engine::Color32 color, float outline) const {
    const float scale = stbtt_ScaleForPixelHeight(&_info->font, pixelHeight);
    // An outline is each glyph stamped at every pixel offset around a circle (two circles when
    // thick, so its edge shows no notches); the fill is drawn over it in a later pass.
    std::set<std::pair<int, int>> offsets{{0, 0}};
    // Outline 6 gives 24 steps on circles of radius 6 and 3; outline 2 would give 8, raised to 16.
    // The set drops offsets that round to the same pixel, so a glyph is not blended twice at one
    // place.
    if (outline > 0) {
        offsets.clear();
        const int steps = std::clamp(static_cast<int>(outline * 4), 16, 96);
        for (const float radius : {outline, outline / 2}) {
            for (int step = 0; step < steps; ++step) {
                const float angle = static_cast<float>(step) * 2 * std::numbers::pi_v<float> / steps;
                offsets.emplace(static_cast<int>(std::lround(std::cos(angle) * radius)),
                                static_cast<int>(std::lround(std::sin(angle) * radius)));
            }
            if (outline <= 4) break;
        }
    }
    float x = left;
    for (size_t i = 0; i < text.size(); ++i) {
        const int codepoint = static_cast<unsigned char>(text[i]);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&_info->font, codepoint, &advance, &bearing);
        // Other characters draw nothing but still move the pen, which keeps the line as long as
        // Width measured it.
        if (codepoint > ' ' && codepoint < 127) {
            // The pen keeps its fraction: at x = 10.3 the glyph is rasterised 0.3 to the right and
            // placed from pixel 10, so spacing stays even.
            const float shift = x - std::floor(x);
            int w = 0, h = 0, xoff = 0, yoff = 0;
            unsigned char* glyph = stbtt_GetCodepointBitmapSubpixel(&_info->font, scale, scale, shift, 0, codepoint,
                                                                    &w, &h, &xoff, &yoff);
            const int ox = static_cast<int>(std::floor(x)) + xoff;
            const int oy = static_cast<int>(std::lround(baseline)) + yoff;
            for (const auto& [dx, dy] : offsets) {
                for (int gy = 0; gy < h; ++gy)
                    for (int gx = 0; gx < w; ++gx)
                        if (glyph[gy * w + gx]) canvas.Blend(ox + gx + dx, oy + gy + dy, color, glyph[gy * w + gx] / 255.0f);
            }
            stbtt_FreeBitmap(glyph, nullptr);
        }
        x += advance * scale;
        if (i + 1 < text.size())
            x += scale * stbtt_GetCodepointKernAdvance(&_info->font, codepoint, static_cast<unsigned char>(text[i + 1]));
    }
}

void Font::DrawCentred(Canvas& canvas, std::string_view text, float cx, float cy, float pixelHeight, float maxWidth,
                       const Style& style) const {
    float width = Width(text, pixelHeight);
    if (width > maxWidth && width > 0) {
        // Width grows in proportion to height, so one multiplication is enough: 600 wide at height
        // 100 with a limit of 440 becomes height 73.3. The outline is neither counted nor shrunk.
        pixelHeight *= maxWidth / width;
        width = maxWidth;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_info->font, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&_info->font, pixelHeight);
    // Centre on the capitals' height, which is what the eye reads as the middle of a label.
    const float capHeight = ascent * scale * 0.72f;
    // y grows downwards, so the baseline lies below the centre: capitals 72 high put it at cy +
    // 36.
    const float baseline = cy + capHeight / 2;
    const float left = cx - width / 2;
    if (style.outline > 0) DrawLine(canvas, text, left, baseline, pixelHeight, style.outlineColor, style.outline);
    DrawLine(canvas, text, left, baseline, pixelHeight, style.color, 0);
}

// Greedy: a word joins the line while the result fits. A single word wider than the limit keeps
// its own line, and DrawCentred shrinks it later. Runs of whitespace, line breaks included, count
// as one space; blank text gives no lines.
std::vector<std::string> Font::Wrap(std::string_view text, float pixelHeight, float maxWidth) const {
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && Width(candidate, pixelHeight) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void Font::DrawWrapped(Canvas& canvas, std::string_view text, float cx, float cy, float pixelHeight, float maxWidth,
                       const Style& style) const {
    const std::vector<std::string> lines = Wrap(text, pixelHeight, maxWidth);
    const float lineHeight = pixelHeight * 1.2f;
    // Three lines at height 50 are 60 apart, so they sit at cy - 60, cy and cy + 60.
    float y = cy - lineHeight * (static_cast<float>(lines.size()) - 1) / 2;
    for (const std::string& line : lines) {
        DrawCentred(canvas, line, cx, y, pixelHeight, maxWidth, style);
        y += lineHeight;
    }
}

} // namespace Zorvex::Project::AssetGen
