/*
 * Checks a TrueType font's bytes before glyphs are drawn from it, and answers character lookups
 * and advance widths from its tables. Read must succeed first: it finds the tables, checks their
 * lengths against the counts the font declares and picks one character map, and the later lookups
 * lean on those checks. OutlineIsWhole walks a glyph's outline through OutlineOf, which hands it
 * to Simple or Composite; Composite calls OutlineOf again for its parts, and the results are
 * shared in the _outlines cache. Reads go through bounds-checked helpers that give 0 past the end.
 */
#include "engine/window/TrueTypeFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

// Packs four characters big-endian, as U32 reads them from the file: "cmap" becomes 0x636D6170.
// Going through uint8_t keeps a negative char from spreading its sign over the higher bytes. The
// name must have at least four characters.
constexpr uint32_t Tag(std::string_view name) {
    return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 8 | static_cast<uint32_t>(static_cast<uint8_t>(name[3]));
}

// An offset of 0 doubles as "not found yet"; no real table can start there, since the file header
// does.
struct Table {
    uint32_t tag;
    uint32_t minimum;  // bytes every reader of it needs
    uint32_t offset = 0;
    uint32_t length = 0;
};

// Flags of a simple glyph's points and of a composite glyph's parts.
constexpr uint8_t OnCurve = 0x01, ShortX = 0x02, ShortY = 0x04, Repeat = 0x08, SameOrPositiveX = 0x10, SameOrPositiveY = 0x20;
constexpr uint16_t WordArguments = 0x0001, ArgumentsAreOffsets = 0x0002, HasScale = 0x0008, MoreParts = 0x0020,
                   HasXYScale = 0x0040, HasTwoByTwo = 0x0080;

// Placed points stay this far inside 16 bits, so float rounding cannot carry one over.
constexpr double PlacedLimit = 32000.0;

} // namespace

// Subtracts instead of adding offset and length, so huge values from a broken font cannot wrap
// round and pass. A length of 0 exactly at the end is accepted.
bool TrueTypeFile::Has(uint64_t offset, uint64_t length) const {
    return offset <= _bytes.size() && length <= _bytes.size() - offset;
}

uint8_t TrueTypeFile::U8(uint64_t offset) const { return Has(offset, 1) ? _bytes[offset] : 0; }

// Big-endian, like every number in the font. Past the end it gives 0, so callers for whom 0 is a
// valid value must call Has themselves.
uint16_t TrueTypeFile::U16(uint64_t offset) const {
    return Has(offset, 2) ? static_cast<uint16_t>(_bytes[offset] << 8 | _bytes[offset + 1]) : 0;
}

uint32_t TrueTypeFile::U32(uint64_t offset) const {
    if (!Has(offset, 4)) return 0;
    return static_cast<uint32_t>(_bytes[offset]) << 24 | static_cast<uint32_t>(_bytes[offset + 1]) << 16 |
           static_cast<uint32_t>(_bytes[offset + 2]) << 8 | static_cast<uint32_t>(_bytes[offset + 3]);
}

// On failure gives nullopt and says why in `problem`; on success `problem` is left as it was.
std::optional<TrueTypeFile> TrueTypeFile::Read(std::span<const uint8_t> bytes, std::string& problem) {
    TrueTypeFile file(bytes);
    const uint32_t version = file.U32(0);
    if (!file.Has(0, 12) || (version != 0x00010000 && version != Tag("true"))) {
        problem = "not a TrueType font (a collection or CFF outlines are not read)";
        return std::nullopt;
    }
    const uint16_t tableCount = file.U16(4);
    // The header takes 12 bytes and each table record 16. The product is made in 64 bits so that
    // the count cannot overflow it.
    if (!file.Has(12, uint64_t{16} * tableCount)) {
        problem = "its table directory runs past the end";
        return std::nullopt;
    }
    std::array<Table, 7> tables{{{Tag("cmap"), 4}, {Tag("head"), 54}, {Tag("hhea"), 36}, {Tag("hmtx"), 0},
                                 {Tag("maxp"), 6}, {Tag("loca"), 0}, {Tag("glyf"), 0}}};
    for (uint16_t i = 0; i < tableCount; ++i) {
        const uint64_t record = 12 + uint64_t{16} * i;
        // A record holds tag, checksum, offset and length, four bytes each; the checksum at +4 is
        // not compared.
        const uint32_t tag = file.U32(record), offset = file.U32(record + 8), length = file.U32(record + 12);
        // Applies to every listed table, also those not used here, so one bad record refuses the
        // whole font.
        if (!file.Has(offset, length)) {
            problem = fmt::format("table {} of {} runs past the end", i, tableCount);
            return std::nullopt;
        }
        // The first of a name counts, as stb_truetype takes it.
        for (Table& table : tables)
            if (table.tag == tag && table.offset == 0) table.offset = offset, table.length = length;
    }
    // The minimum lengths cover the fixed fields read below, such as the two bytes at 34 in hhea,
    // which needs 36. hmtx and loca have a minimum of 0 because their sizes depend on counts
    // checked further down.
    for (const Table& table : tables) {
        if (table.offset == 0 || table.length < table.minimum) {
            const char name[5] = {static_cast<char>(table.tag >> 24), static_cast<char>(table.tag >> 16),
                                  static_cast<char>(table.tag >> 8), static_cast<char>(table.tag), 0};
            problem = fmt::format("its '{}' table is missing or short", name);
            return std::nullopt;
        }
    }
    // Bound by position, so the names must stay in the order of the array above.
    const auto& [cmap, head, hhea, hmtx, maxp, loca, glyf] = tables;

    const uint16_t locaFormat = file.U16(head.offset + 50);
    file._glyphCount = file.U16(maxp.offset + 4);
    file._ascent = file.S16(hhea.offset + 4);
    file._descent = file.S16(hhea.offset + 6);
    file._lineGap = file.S16(hhea.offset + 8);
    file._longMetrics = file.U16(hhea.offset + 34);
    if (locaFormat > 1 || file._glyphCount == 0) {
        problem = "its header or glyph count is not one of a font";
        return std::nullopt;
    }
    // The descent is normally negative: 1900 and -500 give a height of 2400. Both are read as
    // signed for this reason.
    if (file._ascent - file._descent <= 0) {
        problem = "its ascent is not above its descent";
        return std::nullopt;
    }
    // Each long metric is four bytes, the advance and the left side bearing. At least one is
    // required, as AdvanceWidth clamps to _longMetrics - 1.
    if (file._longMetrics == 0 || hmtx.length < uint64_t{4} * static_cast<uint64_t>(file._longMetrics)) {
        problem = "its horizontal metrics are missing or short";
        return std::nullopt;
    }
    file._longOffsets = locaFormat == 1;
    // One entry more than there are glyphs, because a glyph ends where the next begins: 100 glyphs
    // need 202 bytes with short offsets, 404 with long ones.
    if (loca.length < (uint64_t{file._longOffsets ? 4u : 2u}) * (static_cast<uint64_t>(file._glyphCount) + 1)) {
        problem = "its glyph locations are short";
        return std::nullopt;
    }
    file._hmtx = hmtx.offset;
    file._loca = loca.offset;
    file._glyf = glyf.offset;
    file._glyfEnd = glyf.offset + glyf.length;
    if (!file.ReadCharacterMap(cmap.offset, cmap.length, problem)) return std::nullopt;
    return file;
}

// Sets _map and _mapFormat, which GlyphIndex depends on. A map that is cut off or of another
// format is passed over, so an earlier good one stays chosen.
bool TrueTypeFile::ReadCharacterMap(uint32_t cmap, uint32_t cmapLength, std::string& problem) {
    const uint16_t count = U16(cmap + 2);
    if (uint64_t{4} + uint64_t{8} * count > cmapLength) {
        problem = "its character map's list runs past the table";
        return false;
    }
    // The last Unicode map of a form read here, as stb_truetype also takes the last.
    for (uint16_t i = 0; i < count; ++i) {
        const uint64_t record = cmap + 4 + uint64_t{8} * i;
        const uint16_t platform = U16(record), encoding = U16(record + 2);
        // Platform 0 is Unicode; platform 3 is Windows, where encoding 1 covers the basic plane
        // and 10 the full range.
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode) continue;
        const uint64_t at = uint64_t{cmap} + U32(record + 4);
        const uint16_t format = U16(at);
        bool whole = false;
        if (format == 4 && Has(at, 14)) {
            // The field holds twice the segment count. Each segment has four 16-bit values, and
            // the extra 2 bytes are the padding word between the ends and the starts.
            const uint64_t segments = U16(at + 6) / 2;
            whole = segments > 0 && Has(at + 14, segments * 8 + 2);
        } else if (format == 12 && Has(at, 16)) {
            whole = Has(at + 16, uint64_t{12} * U32(at + 12));
        }
        if (!whole) continue;
        _map = static_cast<uint32_t>(at);
        _mapFormat = format;
    }
    if (_mapFormat == 0) {
        problem = "it has no whole Unicode character map (format 4 or 12)";
        return false;
    }
    return true;
}

// In font units. Glyphs past the last long metric share its advance, as in monospaced fonts that
// store just one; a negative glyph gets that of glyph 0.
int TrueTypeFile::AdvanceWidth(int glyph) const {
    const int metric = std::clamp(glyph, 0, _longMetrics - 1);
    return U16(uint64_t{_hmtx} + 4 * static_cast<uint64_t>(metric));
}

// Gives 0, the missing glyph, for characters the map lacks and for indices at or beyond the glyph
// count.
int TrueTypeFile::GlyphIndex(char32_t codepoint) const {
    if (_mapFormat == 12) {
        // Format 12 is sorted groups of first character, last character and first glyph. A group
        // from 0x4E00 starting at glyph 100 maps 0x4E05 to 105.
        uint64_t low = 0, high = U32(_map + 12);
        while (low < high) {
            const uint64_t middle = (low + high) / 2;
            const uint64_t group = _map + 16 + 12 * middle;
            const uint32_t first = U32(group), last = U32(group + 4);
            if (codepoint < first) {
                high = middle;
            } else if (codepoint > last) {
                low = middle + 1;
            } else {
                const uint64_t glyph = uint64_t{U32(group + 8)} + (codepoint - first);
                return glyph < static_cast<uint64_t>(_glyphCount) ? static_cast<int>(glyph) : 0;
            }
        }
        return 0;
    }
    if (codepoint > 0xFFFF) return 0;
    const uint64_t segments = U16(_map + 6) / 2;
    // Four parallel arrays: with three segments the ends begin at +14, the starts at +22, the
    // deltas at +28 and the range offsets at +34.
    const uint64_t ends = _map + 14, starts = ends + segments * 2 + 2, deltas = starts + segments * 2,
                   rangeOffsets = deltas + segments * 2;
    // Finds the first segment whose end is not below the character. The character may still fall
    // in the gap before that segment, hence the check against its start.
    uint64_t low = 0, high = segments;
    while (low < high) {
        const uint64_t middle = (low + high) / 2;
        if (U16(ends + middle * 2) < codepoint) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == segments) return 0;
    const uint16_t start = U16(starts + low * 2);
    if (codepoint < start) return 0;
    const uint16_t delta = U16(deltas + low * 2);
    const uint64_t rangeAt = rangeOffsets + low * 2;
    const uint16_t rangeOffset = U16(rangeAt);
    uint32_t glyph = 0;
    if (rangeOffset == 0) {
        // The sum wraps at 16 bits, which is how a delta goes down: 0x41 + 0xFFC4 = 0x10005 gives
        // glyph 5.
        glyph = (codepoint + delta) & 0xFFFF;
    } else {
        // The range offset counts from its own position in the file, so rangeAt is part of the
        // address. A listed 0 stays 0, as adding the delta would turn a missing glyph into some
        // other one.
        const uint16_t listed = U16(rangeAt + rangeOffset + 2 * (codepoint - start));
        glyph = listed == 0 ? 0 : (listed + delta) & 0xFFFF;
    }
    return glyph < static_cast<uint32_t>(_glyphCount) ? static_cast<int>(glyph) : 0;
}

// A glyph without an outline, such as a space, counts as whole, and so does an index outside the
// font.
bool TrueTypeFile::OutlineIsWhole(int glyph) const {
    const Outline outline = OutlineOf(glyph, 0);
    return outline.whole && outline.height <= MaxDepth && outline.vertices <= MaxVertices;
}

TrueTypeFile::Outline TrueTypeFile::OutlineOf(int glyph, int depth) const {
    if (const auto found = _outlines.find(glyph); found != _outlines.end()) return found->second;
    // Deeper than any whole glyph nests: not read on, so a long chain of parts cannot exhaust the stack.
    if (depth > MaxDepth) return Outline{.cut = true};
    // A glyph that contains itself, directly or through its parts, meets this entry and is refused
    // instead of recursing without end.
    _outlines[glyph] = Outline{};  // not whole while it is read
    Outline read{.whole = true};
    if (glyph >= 0 && glyph < _glyphCount) {
        // As stb_truetype finds a glyph: 32-bit sums, and an outline of no length is none.
        const uint64_t entry = _longOffsets ? U32(_loca + uint64_t{4} * static_cast<uint64_t>(glyph))
                                            : uint64_t{2} * U16(_loca + uint64_t{2} * static_cast<uint64_t>(glyph));
        const uint64_t next = _longOffsets ? U32(_loca + uint64_t{4} * static_cast<uint64_t>(glyph) + 4)
                                           : uint64_t{2} * U16(_loca + uint64_t{2} * static_cast<uint64_t>(glyph) + 2);
        const uint32_t start = static_cast<uint32_t>(_glyf + entry), end = static_cast<uint32_t>(_glyf + next);
        if (start != end) {
            // Offsets that wrapped or run backwards are caught here too. Ten bytes are the contour
            // count and the bounding box, which open every outline.
            if (start < _glyf || end < start || end > _glyfEnd || end - start < 10) {
                read.whole = false;
            } else {
                // Positive for a simple glyph, negative for a composite; 0 leaves the outline
                // whole and empty.
                const int contours = S16(start);
                if (contours > 0) read = Simple(start, end, contours);
                if (contours < 0) read = Composite(start, end, depth);
            }
        }
    }
    // A cut result depends on the depth the glyph was reached at, so it is not kept: asked for
    // directly, the same glyph may be whole.
    if (read.cut) {
        _outlines.erase(glyph);
    } else {
        _outlines[glyph] = read;
    }
    return read;
}

TrueTypeFile::Outline TrueTypeFile::Simple(uint64_t start, uint64_t end, int contours) const {
    Outline outline;
    const uint64_t endPoints = start + 10;
    const uint64_t instructions = endPoints + 2 * static_cast<uint64_t>(contours);
    if (instructions + 2 > end) return outline;
    // Contours end in order and each has a point; one that starts off the curve has a second
    // point to start from (stb_truetype reads the point after it).
    int64_t previous = -1;
    for (int c = 0; c < contours; ++c) {
        const int64_t last = U16(endPoints + 2 * static_cast<uint64_t>(c));
        if (last <= previous) return outline;
        previous = last;
    }
    // End points are indices, so the last one plus one is the number of points, at most 65536.
    const uint64_t points = static_cast<uint64_t>(previous) + 1;
    uint64_t at = instructions + 2 + U16(instructions);
    if (at > end) return outline;

    std::vector<uint8_t> flags(points);
    for (uint64_t i = 0; i < points;) {
        if (at >= end) return outline;
        const uint8_t flag = U8(at++);
        uint64_t repeats = 0;
        if (flag & Repeat) {
            if (at >= end) return outline;
            repeats = U8(at++);
        }
        // The repeat byte counts further points: flag 0x09 followed by 3 covers four. Repeats
        // beyond the last point are dropped.
        for (uint64_t r = 0; r <= repeats && i < points; ++r) flags[i++] = flag;
    }
    int64_t previousEnd = -1;
    for (int c = 0; c < contours; ++c) {
        const int64_t last = U16(endPoints + 2 * static_cast<uint64_t>(c));
        if (!(flags[static_cast<size_t>(previousEnd + 1)] & OnCurve) && last == previousEnd + 1) return outline;
        previousEnd = last;
    }
    // The coordinates, decoded as stb_truetype does: sums in 32 bits, each point kept in 16.
    std::vector<int16_t> xs(points), ys(points);
    // All x values come before all y values, so `at` runs on from one axis to the next.
    for (int axis = 0; axis < 2; ++axis) {
        const uint8_t shortBit = axis == 0 ? ShortX : ShortY, sameBit = axis == 0 ? SameOrPositiveX : SameOrPositiveY;
        std::vector<int16_t>& values = axis == 0 ? xs : ys;
        int32_t value = 0;
        for (uint64_t i = 0; i < points; ++i) {
            const uint8_t flag = flags[i];
            // A short step is one byte with its sign in the other bit. Without the short bit, that
            // other bit means the coordinate is unchanged and takes no bytes; otherwise a signed
            // 16-bit step follows.
            if (flag & shortBit) {
                if (at + 1 > end) return outline;
                const int32_t step = U8(at++);
                value += (flag & sameBit) ? step : -step;
            } else if (!(flag & sameBit)) {
                if (at + 2 > end) return outline;
                value += S16(at);
                at += 2;
            }
            values[i] = static_cast<int16_t>(value);
        }
    }
    outline.whole = true;
    outline.vertices = static_cast<int64_t>(points) + 2 * contours;
    outline.empty = false;
    outline.minX = *std::min_element(xs.begin(), xs.end());
    outline.maxX = *std::max_element(xs.begin(), xs.end());
    outline.minY = *std::min_element(ys.begin(), ys.end());
    outline.maxY = *std::max_element(ys.begin(), ys.end());
    return outline;
}

TrueTypeFile::Outline TrueTypeFile::Composite(uint64_t start, uint64_t end, int depth) const {
    Outline outline;
    uint64_t at = start + 10;
    bool more = true;
    while (more) {
        if (at + 4 > end) return outline;
        const uint16_t flags = U16(at);
        const uint16_t part = U16(at + 2);
        at += 4;
        // Parts placed by matching points are not read by stb_truetype.
        if (!(flags & ArgumentsAreOffsets)) return outline;
        const uint64_t arguments = (flags & WordArguments) ? 4 : 2;
        if (at + arguments > end) return outline;
        std::array<float, 6> m{1, 0, 0, 1, 0, 0};
        if (flags & WordArguments) {
            m[4] = S16(at);
            m[5] = S16(at + 2);
        } else {
            m[4] = static_cast<int8_t>(U8(at));
            m[5] = static_cast<int8_t>(U8(at + 1));
        }
        at += arguments;
        // Signed fixed point with 14 fraction bits: 0x2000, or 8192, is 0.5.
        const auto scale = [&](uint64_t offset) { return static_cast<float>(S16(offset)) / 16384.0f; };
        if (flags & HasScale) {
            if (at + 2 > end) return outline;
            m[0] = m[3] = scale(at);
            at += 2;
        } else if (flags & HasXYScale) {
            if (at + 4 > end) return outline;
            m[0] = scale(at);
            m[3] = scale(at + 2);
            at += 4;
        } else if (flags & HasTwoByTwo) {
            if (at + 8 > end) return outline;
            m[0] = scale(at);
            m[1] = scale(at + 2);
            m[2] = scale(at + 4);
            m[3] = scale(at + 6);
            at += 8;
        }
        more = (flags & MoreParts) != 0;

        const Outline placed = OutlineOf(part, depth + 1);
        if (placed.cut) return placed;
        if (!placed.whole) return outline;
        // Parts count each time they are placed, cached or not. Checking within the loop stops a
        // small font whose glyphs multiply through nesting before the total grows out of hand.
        outline.height = std::max(outline.height, placed.height + 1);
        outline.vertices += placed.vertices;
        if (outline.height > MaxDepth || outline.vertices > MaxVertices) return outline;
        if (placed.empty) continue;
        // stb_truetype places a part's points by m, scaled again by the lengths of its columns.
        const double sx = std::sqrt(double{m[0]} * m[0] + double{m[1]} * m[1]);
        const double sy = std::sqrt(double{m[2]} * m[2] + double{m[3]} * m[3]);
        // The four corners suffice: the placement is affine, so every point of the part lands
        // within the box around them. With a scale of 0.5 and an offset of 40, x = 100 lands at
        // 0.5 * (50 + 40) = 45.
        for (const int x : {placed.minX, placed.maxX}) {
            for (const int y : {placed.minY, placed.maxY}) {
                const double px = sx * (m[0] * x + m[2] * y + m[4]);
                const double py = sy * (m[1] * x + m[3] * y + m[5]);
                if (std::fabs(px) > PlacedLimit || std::fabs(py) > PlacedLimit) return Outline{};
                const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                if (outline.empty) {
                    outline.minX = outline.maxX = ix;
                    outline.minY = outline.maxY = iy;
                    outline.empty = false;
                }
                outline.minX = std::min(outline.minX, ix);
                outline.maxX = std::max(outline.maxX, ix);
                outline.minY = std::min(outline.minY, iy);
                outline.maxY = std::max(outline.maxY, iy);
            }
        }
    }
    outline.whole = true;
    return outline;
}

} // namespace Engine
