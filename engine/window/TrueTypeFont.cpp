/*
 * Loads a font file into memory, has TrueTypeFile check it, then rasterises a fixed set of
 * characters into one texture and answers lookups and measurements from the result. Load fills a
 * Face in a strict order (bytes, checked tables, stb_truetype's state, scale) before Bake runs on
 * the finished object. Bake works in two passes, first outlining and measuring, then packing and
 * drawing; the shapes, codepoints and glyphs it collects share one index. Find searches the
 * codepoints, and Advance falls back to the kept Face for a character that was not baked.
 */
#include "engine/window/TrueTypeFont.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"
#include "engine/window/TrueTypeFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {

// `file` and `info` both refer into `bytes`, so the vector is filled before either is made and
// must not change or reallocate afterwards. The Face stays with the font after baking because
// Advance still reads metrics from it.
struct TrueTypeFont::Face {
    std::vector<unsigned char> bytes;
    std::optional<TrueTypeFile> file;  // over `bytes`
    stbtt_fontinfo info{};
    float unitScale = 1.0f;  // font units to a pixel height of 1
};

namespace {

// What the game writes: ASCII, Latin-1 and the punctuation and signs its texts use.
struct Range {
    char32_t first;
    char32_t last;
};
// Must stay ascending and free of overlaps, since Bake appends codepoints in this order and Find
// binary-searches them. Both ends of a range are included.
constexpr std::array<Range, 8> BakedRanges{{
    {0x20, 0x7E}, {0xA0, 0xFF}, {0x2010, 0x2027}, {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2190, 0x2193},
    {0x2588, 0x2588}, {0x25A0, 0x25CF},
}};

// Far beyond any font the game ships (some hundreds of kilobytes).
constexpr uintmax_t MaxFileBytes = 32u << 20;

} // namespace

TrueTypeFont::TrueTypeFont(std::string name, std::unique_ptr<Face> face)
    : Font(std::move(name)), _face(std::move(face)) {}

// Defined here, where Face is a complete type, because unique_ptr cannot delete the incomplete one
// the header declares.
TrueTypeFont::~TrueTypeFont() = default;

std::shared_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& file, std::string name) {
    auto face = std::make_unique<Face>();
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // The size is tested before reading, so an oversized file is never pulled into memory. `bytes`
    // then stays empty, and the problem set below keeps the parser from running on it.
    if (!error && size <= MaxFileBytes) {
        std::ifstream in(file, std::ios::binary);
        face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string problem = error ? error.message() : size > MaxFileBytes ? "too big for a font" : "";
    if (problem.empty()) face->file = TrueTypeFile::Read(face->bytes, problem);
    // The checked directory and character map are all stb_truetype reads in setting up.
    if (!face->file || !stbtt_InitFont(&face->info, face->bytes.data(), 0)) {
        Log::Warning(fmt::format("Font {}: {} is not a readable TrueType file{}", name, file.string(),
                                 problem.empty() ? "" : " (" + problem + ")"));
        return nullptr;
    }
    // Descent is normally negative, so an ascent of 1900 and a descent of -500 span 2400 units. A
    // font size therefore covers ascent to descent, not the em square.
    face->unitScale = 1.0f / static_cast<float>(face->file->Ascent() - face->file->Descent());
    // Plain `new`, because make_shared cannot reach the private constructor.
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont(std::move(name), std::move(face)));
    if (!font->Bake()) return nullptr;
    return font;
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::LoadDejaVu(bool bold) {
    const char* fileName = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
        const std::filesystem::path file = std::filesystem::path(folder) / fileName;
        std::error_code error;
        // The first folder that has the file decides: if Load fails on it, the later folders are
        // not tried.
        if (std::filesystem::is_regular_file(file, error)) return Load(file, bold ? "DejaVu Sans Bold" : "DejaVu Sans");
    }
    Log::Warning(fmt::format("Font {} not found (Debian package fonts-dejavu-core)", fileName));
    return nullptr;
}

bool TrueTypeFont::Bake() {
    const TrueTypeFile& file = *_face->file;
    _ascentEm = static_cast<float>(file.Ascent()) * _face->unitScale;
    _lineHeightEm = static_cast<float>(file.Ascent() - file.Descent() + file.LineGap()) * _face->unitScale;
    const float scale = BakeSize * _face->unitScale;

    // Each character's glyph as stb_truetype outlines it (only glyphs checked whole), boxed by
    // its points, so drawing stays inside the box.
    struct Shape {
        stbtt_vertex* vertices = nullptr;
        int count = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y down from the baseline
    };
    std::vector<Shape> shapes;
    std::vector<stbrp_rect> rects;
    bool damaged = false;
    for (const Range& range : BakedRanges) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            // A character the font lacks gets glyph 0, so the missing-character shape is baked
            // under its codepoint and Find still returns an entry.
            const int glyph = file.GlyphIndex(c);
            Shape shape;
            if (file.OutlineIsWhole(glyph)) {
                shape.count = stbtt_GetGlyphShape(&_face->info, glyph, &shape.vertices);
            } else {
                // The shape keeps a count of 0 and goes on through the loop, so the glyph still
                // gets its advance and the parallel vectors stay aligned.
                damaged = true;
            }
            if (shape.count > 0) {
                float minX = shape.vertices[0].x, maxX = minX, minY = shape.vertices[0].y, maxY = minY;
                const auto take = [&](float x, float y) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                };
                for (int i = 0; i < shape.count; ++i) {
                    const stbtt_vertex& v = shape.vertices[i];
                    take(v.x, v.y);
                    if (v.type == STBTT_vcurve) take(v.cx, v.cy);  // a curve stays within its control points
                }
                // Rounded outward to whole pixels. At a scale of 0.02, x from 130 to 1130 units is
                // 2.6 to 22.6 pixels, giving x0 = 2 and x1 = 23; y from -20 to 1490 is -0.4 to
                // 29.8, which flipped gives y0 = -30 and y1 = 1.
                shape.x0 = static_cast<int>(std::floor(minX * scale));
                shape.x1 = static_cast<int>(std::ceil(maxX * scale));
                shape.y0 = static_cast<int>(std::floor(-maxY * scale));
                shape.y1 = static_cast<int>(std::ceil(-minY * scale));
            }
            stbrp_rect rect{};
            // The index into shapes and _glyphs, by which the second pass finds what a packed
            // rectangle belongs to.
            rect.id = static_cast<int>(shapes.size());
            // One pixel apart, so sampling one never reads its neighbour.
            rect.w = shape.x1 - shape.x0 > 0 && shape.y1 - shape.y0 > 0 ? shape.x1 - shape.x0 + 1 : 0;
            rect.h = rect.w > 0 ? shape.y1 - shape.y0 + 1 : 0;
            if (rect.w > AtlasSize || rect.h > AtlasSize) rect.w = rect.h = 0;  // drawn as nothing
            rects.push_back(rect);
            shapes.push_back(shape);
            _codepoints.push_back(c);
            Glyph baked;
            baked.advance = static_cast<float>(file.AdvanceWidth(glyph)) * scale;
            _glyphs.push_back(baked);
        }
    }
    if (damaged) Log::Warning(fmt::format("Font {}: some glyph outlines are damaged; they draw as nothing", Name()));

    std::vector<unsigned char> coverage(static_cast<size_t>(AtlasSize) * AtlasSize);
    // With as many nodes as the atlas is wide, stb_rect_pack need not round widths up to fit its
    // node count.
    std::vector<stbrp_node> nodes(AtlasSize);
    stbrp_context pack;
    stbrp_init_target(&pack, AtlasSize, AtlasSize, nodes.data(), static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&pack, rects.data(), static_cast<int>(rects.size())))
        Log::Warning(fmt::format("Font {}: the glyph atlas is full", Name()));
    for (const stbrp_rect& rect : rects) {
        Shape& shape = shapes[static_cast<size_t>(rect.id)];
        // stb_rect_pack reports a zero-sized rectangle as packed, so the width is tested as well.
        if (rect.was_packed && rect.w > 0) {
            // The bitmap is a window into the atlas: its stride is a whole atlas row, so stb draws
            // straight into place. Its size leaves out the spare pixel.
            stbtt__bitmap bitmap{shape.x1 - shape.x0, shape.y1 - shape.y0, AtlasSize,
                                 coverage.data() + static_cast<size_t>(rect.y) * AtlasSize + static_cast<size_t>(rect.x)};
            stbtt_Rasterize(&bitmap, 0.35f, shape.vertices, shape.count, scale, scale, 0.0f, 0.0f, shape.x0, shape.y0, 1,
                            nullptr);
            Glyph& glyph = _glyphs[static_cast<size_t>(rect.id)];
            glyph.x0 = static_cast<float>(shape.x0);
            glyph.x1 = static_cast<float>(shape.x1);
            // Negating swaps the two ends: y0 = -30 and y1 = 1 in the shape become a quad from -1
            // to 30.
            glyph.y0 = static_cast<float>(-shape.y1);  // stb's y grows downward from the baseline
            glyph.y1 = static_cast<float>(-shape.y0);
            constexpr float size = static_cast<float>(AtlasSize);
            glyph.u0 = static_cast<float>(rect.x) / size;
            glyph.u1 = static_cast<float>(rect.x + bitmap.w) / size;
            glyph.v0 = 1.0f - static_cast<float>(rect.y + bitmap.h) / size;  // the atlas is stored bottom row first
            glyph.v1 = 1.0f - static_cast<float>(rect.y) / size;
        }
        stbtt_FreeShape(&_face->info, shape.vertices);
    }

    _atlas = std::make_shared<Texture2D>(AtlasSize, AtlasSize, Name() + " atlas");
    std::span<Color32> pixels = _atlas->RawPixels();
    for (int y = 0; y < AtlasSize; ++y) {
        // Texture row 0 takes coverage row 1023, the same flip the v coordinates above are
        // computed for; the two must change together.
        const unsigned char* row = coverage.data() + static_cast<size_t>(AtlasSize - 1 - y) * AtlasSize;
        for (int x = 0; x < AtlasSize; ++x)
            pixels[static_cast<size_t>(y) * AtlasSize + static_cast<size_t>(x)] = Color32(255, 255, 255, row[x]);
    }
    _atlas->Apply();
    return true;
}

const TrueTypeFont::Glyph* TrueTypeFont::Find(char32_t codepoint) const {
    const auto it = std::lower_bound(_codepoints.begin(), _codepoints.end(), codepoint);
    // lower_bound gives the first codepoint not below the one asked, so 0x90 lands on 0xA0 and has
    // to be rejected here.
    if (it == _codepoints.end() || *it != codepoint) return nullptr;
    return &_glyphs[static_cast<size_t>(it - _codepoints.begin())];
}

float TrueTypeFont::Advance(char32_t codepoint, float fontSize) const {
    // Both paths give the same measure: 1200 of 2400 units bakes to 24 pixels and reads 8 at size
    // 16, as does 0.5 * 16 below.
    if (const Glyph* glyph = Find(codepoint)) return glyph->advance / BakeSize * fontSize;
    const TrueTypeFile& file = *_face->file;
    return static_cast<float>(file.AdvanceWidth(file.GlyphIndex(codepoint))) * _face->unitScale * fontSize;
}

float TrueTypeFont::LineHeight(float fontSize) const { return _lineHeightEm * fontSize; }

} // namespace Engine
