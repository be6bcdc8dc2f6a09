/*
 * Builds a small TrueType font in memory. The Add methods encode each glyph to bytes and return
 * its index, which composites and the character map then use; Build lays the glyphs end to end,
 * derives the other tables from them and writes a directory in front. Glyph bytes and advances are
 * kept in two parallel lists, so glyphs have to go through AddRaw to stay in step. A part's glyph
 * should be added before the composite that uses it, because the composite's box is computed from
 * the stored bytes.
 */
#include "tests/support/TrueTypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace TestSupport {

namespace {

// Byte buffer that writes big-endian, as TrueType requires: U16(0x1234) appends 0x12, then 0x34.
// Set16 and Set32 overwrite bytes already written, for lengths and offsets known only later.
class Bytes {
public:
    std::vector<uint8_t> data;

    void U8(uint32_t v) { data.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v >> 8);
        U8(v);
    }
    void S16(int v) { U16(static_cast<uint16_t>(static_cast<int16_t>(v))); }
    void U32(uint32_t v) {
        U16(v >> 16);
        U16(v);
    }
    void Tag(std::string_view tag) {
        for (const char c : tag) U8(static_cast<uint8_t>(c));
    }
    void Append(const std::vector<uint8_t>& more) { data.insert(data.end(), more.begin(), more.end()); }
    void Pad() {
        while (data.size() % 4 != 0) U8(0);
    }
    void Set16(size_t at, uint32_t v) {
        data[at] = static_cast<uint8_t>(v >> 8);
        data[at + 1] = static_cast<uint8_t>(v);
    }
    void Set32(size_t at, uint32_t v) {
        Set16(at, v >> 16);
        Set16(at + 2, v);
    }
};

// Header box of a glyph's points.
void Box(Bytes& out, int contours, int minX, int minY, int maxX, int maxY) {
    // A contour count of -1 marks a composite glyph. AddComposite reads the box back at byte
    // offsets 2, 4, 6 and 8, so this order must stay.
    out.S16(contours);
    out.S16(minX);
    out.S16(minY);
    out.S16(maxX);
    out.S16(maxY);
}

std::vector<uint8_t> CharacterMap4(const std::vector<std::pair<char32_t, int>>& mapped) {
    // One segment per character (a list entry for each, through the glyph list), then the end.
    std::vector<std::pair<uint16_t, int>> bmp;
    // Format 4 holds 16-bit characters, and 0xFFFF is reserved for the closing segment. The list's
    // order is kept, and readers search it, so it must ascend by character.
    for (const auto& [c, glyph] : mapped)
        if (c < 0xFFFF) bmp.emplace_back(static_cast<uint16_t>(c), glyph);
    const size_t segments = bmp.size() + 1;
    Bytes out;
    out.U16(4);
    out.U16(0);  // length, set below
    out.U16(0);
    out.U16(static_cast<uint32_t>(segments * 2));
    // Search hints from the largest power of two that fits. With 6 segments, power is 4 and
    // selector 2, giving 8, 2 and 12 - 8 = 4.
    int power = 1, selector = 0;
    while (power * 2 <= static_cast<int>(segments)) power *= 2, ++selector;
    out.U16(static_cast<uint32_t>(power * 2));
    out.U16(static_cast<uint32_t>(selector));
    out.U16(static_cast<uint32_t>(segments * 2 - static_cast<size_t>(power) * 2));
    for (const auto& [c, glyph] : bmp) out.U16(c);
    out.U16(0xFFFF);
    out.U16(0);
    for (const auto& [c, glyph] : bmp) out.U16(c);
    out.U16(0xFFFF);
    for (size_t i = 0; i < bmp.size(); ++i) out.U16(0);
    // The closing segment maps through its delta: 0xFFFF + 1 wraps to glyph 0 in 16 bits. The
    // other segments have delta 0, so their glyph list entries are used unchanged.
    out.U16(1);
    // Segment i's list entry is entry i of the glyph list, which starts after the offsets: as
    // far from segment i's offset as the offsets' length.
    for (size_t i = 0; i < bmp.size(); ++i) out.U16(static_cast<uint32_t>(segments * 2));
    out.U16(0);
    for (const auto& [c, glyph] : bmp) out.U16(static_cast<uint32_t>(glyph));
    out.Set16(2, static_cast<uint32_t>(out.data.size()));
    return out.data;
}

std::vector<uint8_t> CharacterMap12(const std::vector<std::pair<char32_t, int>>& mapped) {
    Bytes out;
    out.U16(12);
    out.U16(0);
    // A 16-byte header and 12 bytes per group, so 2 characters take 40 bytes. Each group covers
    // one character, with equal start and end.
    out.U32(static_cast<uint32_t>(16 + 12 * mapped.size()));
    out.U32(0);
    out.U32(static_cast<uint32_t>(mapped.size()));
    for (const auto& [c, glyph] : mapped) {
        out.U32(c);
        out.U32(c);
        out.U32(static_cast<uint32_t>(glyph));
    }
    return out.data;
}

} // namespace

int TrueTypeBuilder::AddSimple(const std::vector<std::vector<Point>>& contours, uint16_t advance) {
    std::vector<Point> points;
    std::vector<uint16_t> ends;
    for (const auto& contour : contours) {
        points.insert(points.end(), contour.begin(), contour.end());
        // Ends are inclusive point indices over all contours: contours of 4 and 3 points give 3
        // and 6. A contour therefore needs at least one point.
        ends.push_back(static_cast<uint16_t>(points.size() - 1));
    }
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!points.empty()) {
        // Starts from a real point, since starting from 0 would stretch the box to the origin for
        // a glyph lying wholly to one side of it.
        minX = maxX = points[0].x;
        minY = maxY = points[0].y;
    }
    for (const Point& p : points) {
        minX = std::min<int>(minX, p.x), maxX = std::max<int>(maxX, p.x);
        minY = std::min<int>(minY, p.y), maxY = std::max<int>(maxY, p.y);
    }
    Bytes out;
    Box(out, static_cast<int>(contours.size()), minX, minY, maxX, maxY);
    for (const uint16_t end : ends) out.U16(end);
    out.U16(0);  // no instructions
    // Whole 16-bit steps for every coordinate: only the on-curve bit is set.
    for (const Point& p : points) out.U8(p.onCurve ? 1 : 0);
    int at = 0;
    // Coordinates are stored as steps from the previous point: x values 100, 300, 250 become 100,
    // 200, -50. The exchange yields the old position while storing the new one.
    for (const Point& p : points) out.S16(p.x - std::exchange(at, p.x));
    at = 0;
    for (const Point& p : points) out.S16(p.y - std::exchange(at, p.y));
    return AddRaw(std::move(out.data), advance);
}

int TrueTypeBuilder::AddComposite(const std::vector<Part>& parts, uint16_t advance) {
    // The header box: the parts' boxes, placed.
    bool boxed = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Part& part : parts) {
        // A part without a 10-byte header, such as an empty glyph, has no box to add, but it is
        // still written as a component below.
        if (part.glyph >= _glyphs.size() || _glyphs[part.glyph].size() < 10) continue;
        const auto& g = _glyphs[part.glyph];
        const auto at = [&](size_t i) { return static_cast<int16_t>(g[i] << 8 | g[i + 1]); };
        // Scales first, then shifts: x = 301 at scale 0.5 with dx = 20 gives 151 + 20 = 171, as
        // lround rounds halves away from zero.
        const auto placeX = [&](int x) { return static_cast<int>(std::lround(part.scale * static_cast<float>(x))) + part.dx; };
        const auto placeY = [&](int y) { return static_cast<int>(std::lround(part.scale * static_cast<float>(y))) + part.dy; };
        const int x0 = placeX(at(2)), y0 = placeY(at(4)), x1 = placeX(at(6)), y1 = placeY(at(8));
        minX = boxed ? std::min(minX, x0) : x0, minY = boxed ? std::min(minY, y0) : y0;
        maxX = boxed ? std::max(maxX, x1) : x1, maxY = boxed ? std::max(maxY, y1) : y1;
        boxed = true;
    }
    Bytes out;
    Box(out, -1, minX, minY, maxX, maxY);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const bool scaled = part.scale != 1.0f;
        // 0x0008 announces the scale value written below, and 0x0020 says another part follows.
        // Two parts with only the first scaled give 0x002B and 0x0003.
        out.U16(0x0001 | 0x0002 | (scaled ? 0x0008 : 0) | (i + 1 < parts.size() ? 0x0020 : 0));
        out.U16(part.glyph);
        out.S16(part.dx);
        out.S16(part.dy);
        // Fixed point with 14 fraction bits: 0.5 becomes 8192. The signed 16-bit field holds
        // scales from -2 to just under 2.
        if (scaled) out.S16(static_cast<int>(std::lround(part.scale * 16384.0f)));
    }
    return AddRaw(std::move(out.data), advance);
}

// With no bytes, the glyph's start and end locations are equal, which means no outline; the
// advance still counts.
int TrueTypeBuilder::AddEmpty(uint16_t advance) { return AddRaw({}, advance); }

int TrueTypeBuilder::AddRaw(std::vector<uint8_t> bytes, uint16_t advance) {
    if (bytes.size() % 2 != 0) bytes.push_back(0);  // short locations count in pairs of bytes
    _glyphs.push_back(std::move(bytes));
    _advances.push_back(advance);
    return static_cast<int>(_glyphs.size() - 1);
}

std::vector<uint8_t> TrueTypeBuilder::Build() const {
    const auto glyphCount = static_cast<uint32_t>(_glyphs.size());
    Bytes glyf, loca;
    for (const auto& glyph : _glyphs) {
        const auto at = static_cast<uint32_t>(glyf.data.size());
        longLocations ? loca.U32(at) : loca.U16(at / 2);
        glyf.Append(glyph);
    }
    // One location more than there are glyphs, since a glyph's length is the next location minus
    // its own. Short locations store half the offset, which is exact because AddRaw pads to even
    // lengths.
    longLocations ? loca.U32(static_cast<uint32_t>(glyf.data.size())) : loca.U16(static_cast<uint32_t>(glyf.data.size() / 2));

    Bytes head;
    head.U32(0x00010000);
    head.U32(0x00010000);
    head.U32(0);
    head.U32(0x5F0F3CF5);
    head.U16(0);
    head.U16(1000);  // units per em
    for (int i = 0; i < 4; ++i) head.U32(0);  // created, modified
    head.S16(0);
    head.S16(-200);
    head.S16(1000);
    head.S16(800);
    head.U16(0);
    head.U16(8);
    head.S16(2);
    head.S16(longLocations ? 1 : 0);
    head.S16(0);

    Bytes hhea;
    hhea.U32(0x00010000);
    hhea.S16(800);
    hhea.S16(-200);
    hhea.S16(90);
    // Needs at least one glyph, because the result of max_element is dereferenced.
    hhea.U16(*std::max_element(_advances.begin(), _advances.end()));
    for (int i = 0; i < 11; ++i) hhea.S16(i == 3 ? 1 : 0);  // caret slope rise 1
    hhea.U16(glyphCount);

    Bytes hmtx;
    for (const uint16_t advance : _advances) {
        hmtx.U16(advance);
        hmtx.S16(0);
    }

    Bytes maxp;
    maxp.U32(0x00005000);
    maxp.U16(glyphCount);

    const std::vector<std::pair<char32_t, int>> mapped(_map.begin(), _map.end());
    Bytes cmap;
    const auto four = CharacterMap4(mapped), twelve = CharacterMap12(mapped);
    cmap.U16(0);
    cmap.U16(withFormat12 ? 2 : 1);
    // The first subtable follows a 4-byte header and 8 bytes per record: 4 + 8 = 12, or 4 + 16 =
    // 20 with two records.
    const uint32_t first = withFormat12 ? 20 : 12;
    cmap.U16(3);
    cmap.U16(1);
    cmap.U32(first);
    if (withFormat12) {
        cmap.U16(3);
        cmap.U16(10);
        cmap.U32(first + static_cast<uint32_t>(four.size()));
    }
    cmap.Append(four);
    if (withFormat12) cmap.Append(twelve);

    const std::pair<std::string_view, const Bytes*> tables[] = {{"cmap", &cmap}, {"glyf", &glyf}, {"head", &head},
                                                                {"hhea", &hhea}, {"hmtx", &hmtx}, {"loca", &loca},
                                                                {"maxp", &maxp}};
    constexpr uint32_t tableCount = std::size(tables);
    Bytes file;
    file.U32(0x00010000);
    file.U16(tableCount);
    // Search hints for 7 tables: the largest power of two is 4, so 4 * 16 = 64, selector 2 and 112
    // - 64 = 48. The first two are fixed numbers that an eighth table would change.
    file.U16(64);
    file.U16(2);
    file.U16(tableCount * 16 - 64);
    const size_t directory = file.data.size();
    for (uint32_t i = 0; i < tableCount; ++i) {
        file.Tag(tables[i].first);
        for (int j = 0; j < 3; ++j) file.U32(0);  // checksum, offset, length
    }
    for (uint32_t i = 0; i < tableCount; ++i) {
        file.Pad();
        // Fills in the offset and length left as zeros above, at bytes 8 and 12 of the 16-byte
        // entry. Padding comes first so that each table starts on a multiple of 4, and the length
        // leaves the padding out.
        file.Set32(directory + 16 * i + 8, static_cast<uint32_t>(file.data.size()));
        file.Set32(directory + 16 * i + 12, static_cast<uint32_t>(tables[i].second->data.size()));
        file.Append(tables[i].second->data);
    }
    return file.data;
}

} // namespace TestSupport
