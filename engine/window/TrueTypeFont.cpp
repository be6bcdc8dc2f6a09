#include "engine/window/TrueTypeFont.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"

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
#include <fstream>
#include <iterator>

namespace Engine {

struct TrueTypeFont::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float unitScale = 1.0f;  // font units to a pixel height of 1
};

namespace {

// What the game writes: ASCII, Latin-1 and the punctuation and signs its texts use.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr std::array<Range, 8> BakedRanges{{
    {0x20, 0x7E}, {0xA0, 0xFF}, {0x2010, 0x2027}, {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2190, 0x2193},
    {0x2588, 0x2588}, {0x25A0, 0x25CF},
}};

} // namespace

TrueTypeFont::TrueTypeFont(std::string name, std::unique_ptr<Face> face)
    : Font(std::move(name)), _face(std::move(face)) {}

TrueTypeFont::~TrueTypeFont() = default;

std::shared_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& file, std::string name) {
    auto face = std::make_unique<Face>();
    std::ifstream in(file, std::ios::binary);
    face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = face->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Warning(fmt::format("Font {}: {} is not a readable TrueType file", name, file.string()));
        return nullptr;
    }
    face->unitScale = stbtt_ScaleForPixelHeight(&face->info, 1.0f);
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont(std::move(name), std::move(face)));
    if (!font->Bake()) return nullptr;
    return font;
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::LoadDejaVu(bool bold) {
    const char* fileName = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
        const std::filesystem::path file = std::filesystem::path(folder) / fileName;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return Load(file, bold ? "DejaVu Sans Bold" : "DejaVu Sans");
    }
    Log::Warning(fmt::format("Font {} not found (Debian package fonts-dejavu-core)", fileName));
    return nullptr;
}

bool TrueTypeFont::Bake() {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_face->info, &ascent, &descent, &gap);
    _ascentEm = static_cast<float>(ascent) * _face->unitScale;
    _lineHeightEm = static_cast<float>(ascent - descent + gap) * _face->unitScale;

    std::vector<unsigned char> coverage(static_cast<size_t>(AtlasSize) * AtlasSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), AtlasSize, AtlasSize, 0, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    for (const Range& range : BakedRanges) {
        const int count = static_cast<int>(range.last - range.first + 1);
        std::vector<stbtt_packedchar> packed(static_cast<size_t>(count));
        if (!stbtt_PackFontRange(&pack, _face->bytes.data(), 0, BakeSize, static_cast<int>(range.first), count,
                                 packed.data())) {
            Log::Warning(fmt::format("Font {}: the glyph atlas is full", Name()));
        }
        for (int i = 0; i < count; ++i) {
            const stbtt_packedchar& p = packed[static_cast<size_t>(i)];
            Glyph glyph;
            glyph.advance = p.xadvance;
            glyph.x0 = p.xoff;
            glyph.x1 = p.xoff2;
            glyph.y0 = -p.yoff2;  // stb's y grows downward from the baseline
            glyph.y1 = -p.yoff;
            constexpr float size = static_cast<float>(AtlasSize);
            glyph.u0 = p.x0 / size;
            glyph.u1 = p.x1 / size;
            glyph.v0 = 1.0f - p.y1 / size;  // the atlas is stored bottom row first
            glyph.v1 = 1.0f - p.y0 / size;
            _codepoints.push_back(range.first + static_cast<char32_t>(i));
            _glyphs.push_back(glyph);
        }
    }
    stbtt_PackEnd(&pack);

    _atlas = std::make_shared<Texture2D>(AtlasSize, AtlasSize, Name() + " atlas");
    std::span<Color32> pixels = _atlas->RawPixels();
    for (int y = 0; y < AtlasSize; ++y) {
        const unsigned char* row = coverage.data() + static_cast<size_t>(AtlasSize - 1 - y) * AtlasSize;
        for (int x = 0; x < AtlasSize; ++x)
            pixels[static_cast<size_t>(y) * AtlasSize + static_cast<size_t>(x)] = Color32(255, 255, 255, row[x]);
    }
    _atlas->Apply();
    return true;
}

const TrueTypeFont::Glyph* TrueTypeFont::Find(char32_t codepoint) const {
    const auto it = std::lower_bound(_codepoints.begin(), _codepoints.end(), codepoint);
    if (it == _codepoints.end() || *it != codepoint) return nullptr;
    return &_glyphs[static_cast<size_t>(it - _codepoints.begin())];
}

float TrueTypeFont::Advance(char32_t codepoint, float fontSize) const {
    if (const Glyph* glyph = Find(codepoint)) return glyph->advance / BakeSize * fontSize;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * _face->unitScale * fontSize;
}

float TrueTypeFont::LineHeight(float fontSize) const { return _lineHeightEm * fontSize; }

} // namespace Engine
