#pragma once

#include "engine/ui/Font.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Texture2D;

// A TrueType face measured and drawn with real glyphs: the common Latin characters and punctuation
// are baked once, at BakeSize pixels, into a white glyph atlas whose alpha is the coverage, so text
// draws as tinted quads of one texture at any size. Characters outside the atlas still measure
// (from the face itself) but draw as nothing.
class TrueTypeFont final : public Font {
public:
    static constexpr float BakeSize = 48.0f;
    static constexpr int AtlasSize = 1024;

    // A baked glyph in BakeSize pixels: the quad from the pen on the baseline (y up) and its
    // place in the atlas (v up, as textures are sampled).
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // None (logged) when the file cannot be read or is not a font.
    static std::shared_ptr<TrueTypeFont> Load(const std::filesystem::path& file, std::string name);
    // The DejaVu Sans face (bold when asked) from the system's font folders; none when missing.
    static std::shared_ptr<TrueTypeFont> LoadDejaVu(bool bold);

    ~TrueTypeFont() override;

    float Advance(char32_t codepoint, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    // Distance from the top of a line to its baseline at `fontSize`.
    float Ascent(float fontSize) const { return _ascentEm * fontSize; }

    // The baked glyph, or null for a character the atlas does not hold.
    const Glyph* Find(char32_t codepoint) const;
    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

    struct Face;  // the parsed file (stb_truetype's state)

private:
    TrueTypeFont(std::string name, std::unique_ptr<Face> face);
    bool Bake();

    std::unique_ptr<Face> _face;
    std::shared_ptr<Texture2D> _atlas;
    std::vector<char32_t> _codepoints;  // sorted, parallel to _glyphs
    std::vector<Glyph> _glyphs;
    float _ascentEm = 0.8f;
    float _lineHeightEm = 1.15f;
};

} // namespace Engine
