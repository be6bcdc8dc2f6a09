#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace Engine {

// The tables of a TrueType file that the font loader reads, each read checked against the file's
// end: the table directory, the header, the metrics, the character map and the glyph outlines.
// stb_truetype trusts its file completely, so it is handed only what has passed here: it sets
// up from a checked directory and reads the outlines of checked glyphs; the character map and
// the advances are read here.
class TrueTypeFile {
public:
    // Nesting and size limits of a composite glyph's parts.
    static constexpr int MaxDepth = 8;
    static constexpr int64_t MaxVertices = 1 << 17;

    // A plain TrueType font (not a collection, no CFF outlines), or none with `problem` saying why.
    // The bytes must outlive what is made of them.
    static std::optional<TrueTypeFile> Read(std::span<const uint8_t> bytes, std::string& problem);

    int GlyphCount() const { return _glyphCount; }
    // In font units.
    int Ascent() const { return _ascent; }
    int Descent() const { return _descent; }
    int LineGap() const { return _lineGap; }
    int AdvanceWidth(int glyph) const;

    // The glyph the character map gives a character; 0 (the missing-character glyph) for none.
    int GlyphIndex(char32_t codepoint) const;

    // Whether the glyph's outline, and those of the parts a composite glyph is made of, lie whole
    // in the file and in the shape stb_truetype's outline reader keeps to (its contours in order,
    // its parts placed by offsets, nested at most MaxDepth deep, at most MaxVertices in all, their
    // placed points within 16 bits). A glyph past the last, or one without an outline, has none
    // to read and passes.
    bool OutlineIsWhole(int glyph) const;

private:
    struct Outline {
        bool whole = false;
        bool cut = false;      // not read to the end: nested deeper than MaxDepth from where it was asked
        int height = 0;        // nesting of parts: 0 for a simple glyph
        int64_t vertices = 0;  // at most what stb makes of it
        bool empty = true;
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
    };

    explicit TrueTypeFile(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    bool Has(uint64_t offset, uint64_t length) const;
    uint8_t U8(uint64_t offset) const;
    uint16_t U16(uint64_t offset) const;
    int16_t S16(uint64_t offset) const { return static_cast<int16_t>(U16(offset)); }
    uint32_t U32(uint64_t offset) const;

    bool ReadCharacterMap(uint32_t cmap, uint32_t cmapLength, std::string& problem);
    Outline OutlineOf(int glyph, int depth) const;
    Outline Simple(uint64_t start, uint64_t end, int contours) const;
    Outline Composite(uint64_t start, uint64_t end, int depth) const;

    std::span<const uint8_t> _bytes;
    int _glyphCount = 0;
    int _ascent = 0, _descent = 0, _lineGap = 0;
    uint32_t _hmtx = 0;
    int _longMetrics = 0;
    uint32_t _loca = 0;
    bool _longOffsets = false;
    uint32_t _glyf = 0;
    uint32_t _glyfEnd = 0;
    uint32_t _map = 0;  // the character map's subtable
    uint16_t _mapFormat = 0;

    // Checked outlines by glyph (none cut short); a glyph being checked is in it as not whole, so
    // a part that contains itself fails.
    mutable std::unordered_map<int, Outline> _outlines;
};

} // namespace Engine
