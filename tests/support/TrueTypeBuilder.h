#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace TestSupport {

// A small TrueType file written from scratch, for the font loader's tests and fuzz seeds: glyphs
// made of contours of points or of parts of other glyphs, a character map (formats 4 and 12), and
// the tables the loader reads (head, hhea, hmtx, maxp, loca, glyf, cmap). Units per em 1000,
// ascent 800, descent -200.
class TrueTypeBuilder {
public:
    struct Point {
        int16_t x = 0;
        int16_t y = 0;
        bool onCurve = true;
    };
    // Another glyph placed by an offset and scaled.
    struct Part {
        uint16_t glyph = 0;
        int16_t dx = 0;
        int16_t dy = 0;
        float scale = 1.0f;
    };

    // Each gives the new glyph's index (the first is the missing-character glyph, 0).
    int AddSimple(const std::vector<std::vector<Point>>& contours, uint16_t advance);
    int AddComposite(const std::vector<Part>& parts, uint16_t advance);
    int AddEmpty(uint16_t advance);
    // A glyph of exactly these bytes in the glyph table.
    int AddRaw(std::vector<uint8_t> bytes, uint16_t advance);

    void Map(char32_t codepoint, int glyph) { _map[codepoint] = glyph; }

    bool longLocations = false;  // 32-bit glyph locations
    bool withFormat12 = true;    // a second, full Unicode map beside the BMP one

    std::vector<uint8_t> Build() const;

private:
    std::vector<std::vector<uint8_t>> _glyphs;
    std::vector<uint16_t> _advances;
    std::map<char32_t, int> _map;
};

} // namespace TestSupport
