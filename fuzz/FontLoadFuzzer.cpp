// Font files as the window's text reads them: checked, set up, baked into the glyph atlas, measured.
#include "engine/image/Texture2D.h"
#include "engine/window/TrueTypeFont.h"
#include "fuzz/support/Fuzz.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <fstream>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static TestSupport::TempDir folder;
    const auto file = folder / "font.ttf";
    {
        // Load takes a path, so the input goes through a file that is truncated for each run and
        // closed before the font is read.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto font = Engine::TrueTypeFont::Load(file, "Fuzz");
    if (!font) return 0;
    const float line = font->LineHeight(20.0f);
    Fuzz::Require(std::isfinite(line) && std::isfinite(font->Ascent(20.0f)), "a font measures its lines");
    // The atlas pointer is tested first, so a missing atlas fails the check instead of being
    // dereferenced.
    Fuzz::Require(font->Atlas() && font->Atlas()->Width() == Engine::TrueTypeFont::AtlasSize, "a font has its atlas");
    // Ranges from plain ASCII to the last code point, U+10FFFF, with zero as well; U+1F600 is
    // there as a character that does not fit in 16 bits.
    for (const char32_t c : {U'A', U' ', U'\u00E9', U'\u20AC', U'\u4E00', U'\U0001F600', U'\U0010FFFF', char32_t{0}}) {
        Fuzz::Require(std::isfinite(font->Advance(c, 20.0f)), "every character measures");
        // Find may return null for a character, which is accepted; Advance has to give a finite
        // number all the same.
        if (const auto* glyph = font->Find(c)) {
            // Texture coordinates are fractions from 0 to 1. Equal edges pass, so a glyph without
            // area is allowed, while a NaN fails because every comparison with it is false.
            Fuzz::Require(glyph->u0 >= 0 && glyph->u1 <= 1 && glyph->v0 >= 0 && glyph->v1 <= 1 && glyph->u0 <= glyph->u1 &&
                              glyph->v0 <= glyph->v1,
                          "a baked glyph lies in the atlas");
        }
    }
    return 0;
}
