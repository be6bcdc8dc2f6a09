/*
 * Checks PNG and JPEG bytes without decoding them, answering an empty string or the first problem
 * met. The opening bytes choose the format, and a walker for that format steps through the whole
 * span. The PNG walker goes chunk by chunk. The JPEG walker goes marker by marker and hands
 * segments to checkers that share one JpegTables, which lives for a single walk. Segments must be
 * visited in file order, because a scan is judged by the tables and frame recorded before it.
 */
#include "engine/image/ImageStructure.h"

#include "engine/image/Crc32.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

using Bytes = std::span<const uint8_t>;

constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint32_t PNG_MAX_CHUNK_LENGTH = 0x7FFFFFFFu;  // the format's own limit
constexpr size_t PNG_CHUNK_FRAME = 12;                  // length, type and CRC around the data

constexpr uint8_t JPEG_MARKER = 0xFF;
constexpr uint8_t JPEG_SOI = 0xD8;
constexpr uint8_t JPEG_EOI = 0xD9;
constexpr uint8_t JPEG_SOS = 0xDA;
constexpr uint8_t JPEG_DHT = 0xC4;
constexpr uint8_t JPEG_DQT = 0xDB;
constexpr uint8_t JPEG_SOF0 = 0xC0;  // baseline; the decoder reads these three frame kinds only
constexpr uint8_t JPEG_SOF1 = 0xC1;
constexpr uint8_t JPEG_SOF2 = 0xC2;  // progressive
constexpr uint8_t JPEG_TEM = 0x01;
constexpr size_t JPEG_HUFFMAN_HEADER = 17;  // class and slot, then a count per code length 1..16
constexpr int JPEG_MAX_HUFFMAN_CODES = 256;

// The caller must have made sure that four bytes remain from `at`. Each byte is widened before its
// shift, so a high first byte cannot run into the sign bit of an int.
uint32_t BigEndian32(Bytes bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

size_t BigEndian16(Bytes bytes, size_t at) { return size_t{bytes[at]} << 8 | bytes[at + 1]; }

// Plain ASCII ranges, so the answer does not depend on the locale. A type that passes can also be
// printed as it is in the later messages.
bool IsChunkType(Bytes type) {
    return std::all_of(type.begin(), type.end(),
                       [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string PngProblem(Bytes bytes) {
    bool first = true;
    bool sawImageData = false;
    // `at` is the start of a chunk and never passes the end, since each length is held to the room
    // left before it is added; the subtraction below therefore cannot wrap. The walk stops at IEND
    // and ignores bytes after it.
    for (size_t at = sizeof(PNG_SIGNATURE);;) {
        const size_t left = bytes.size() - at;
        if (left < PNG_CHUNK_FRAME)
            return fmt::format("the PNG ends at byte {} without an IEND chunk", bytes.size());
        const uint32_t length = BigEndian32(bytes, at);
        const Bytes type = bytes.subspan(at + 4, 4);
        if (!IsChunkType(type)) return fmt::format("the PNG chunk at byte {} has no valid type", at);
        const std::string name(type.begin(), type.end());
        // With 40 bytes left the room is 28: a claim of 28 ends exactly at the last byte, and 29
        // is refused.
        const size_t room = left - PNG_CHUNK_FRAME;
        if (length > PNG_MAX_CHUNK_LENGTH || length > room)
            return fmt::format("PNG chunk '{}' at byte {} claims {} bytes, but only {} are left", name, at, length, room);
        // The checksum covers the type and data but not the length, and is stored right after the
        // data. This has to follow the length check, which keeps both reads inside the file.
        if (Crc32::Of(bytes.subspan(at + 4, 4 + size_t{length})) != BigEndian32(bytes, at + 8 + length))
            return fmt::format("PNG chunk '{}' at byte {} fails its checksum", name, at);
        if (first && name != "IHDR") return fmt::format("the first PNG chunk is '{}', not IHDR", name);
        if (name == "IDAT") {
            // The decoder copies an empty first IDAT into a buffer it has not made yet.
            if (!sawImageData && length == 0) return fmt::format("the first PNG IDAT chunk, at byte {}, is empty", at);
            sawImageData = true;
        }
        if (name == "IEND") return {};
        first = false;
        at += PNG_CHUNK_FRAME + length;
    }
}

// Where the entropy-coded data after a scan header ends: the 0xFF of the next marker, or the end.
// Inside the data 0xFF is followed by 0 (a stuffed byte) or a restart marker.
size_t SkipScanData(Bytes bytes, size_t at) {
    // For 12 FF 00 34 FF D9 the pair FF 00 is stepped over and the answer is 4, the index of the
    // last FF. A lone FF as the final byte has no successor to judge and counts as data.
    for (; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != JPEG_MARKER) continue;
        const uint8_t next = bytes[at + 1];
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
            ++at;
            continue;
        }
        // In FF FF the first byte is fill; moving on by one lets the second be tried as the start
        // of the marker.
        if (next != JPEG_MARKER) return at;
    }
    // With no marker found, the caller's next pass starts at the end of the bytes and reports the
    // missing end marker.
    return bytes.size();
}

// The tables a JPEG has defined so far, and what its frame header asks for. The decoder does
// not check that a scan's tables were ever defined: it would read them uninitialised.
struct JpegTables {
    bool huffman[2][4] = {};  // DC, AC by slot
    bool quantisation[4] = {};
    bool frame = false;
    bool progressive = false;
    // Kept as read, without a range check: a table may still be defined between the frame header
    // and the scan, so ScanProblem judges the slots.
    std::vector<uint8_t> frameQuantisation;  // the table slot of each frame component
};

std::string HuffmanProblem(Bytes segment, size_t offset, JpegTables& tables) {
    // One segment may hold several tables back to back, so the loop runs until the segment is used
    // up exactly; an empty one defines nothing and passes. `offset` is the segment's place in the
    // file, so messages give file positions.
    for (size_t at = 0; at < segment.size();) {
        const size_t tableAt = offset + at;
        if (segment.size() - at < JPEG_HUFFMAN_HEADER)
            return fmt::format("the JPEG Huffman table at byte {} is cut short by its segment", tableAt);
        // The high four bits are the class and the low four the slot: 0x11 is AC table 1. The
        // bounds also keep the write to `huffman` below inside its array.
        const uint8_t kind = segment[at];
        if (kind >> 4 > 1 || (kind & 0x0F) > 3)
            return fmt::format("the JPEG Huffman table at byte {} names class {} slot {}", tableAt, kind >> 4, kind & 0x0F);
        // The sum of the 16 counts is also the number of symbol bytes that follow the header. It
        // is at most 16 * 255 = 4080.
        int codes = 0;
        for (size_t i = 1; i < JPEG_HUFFMAN_HEADER; ++i) codes += segment[at + i];
        if (codes > JPEG_MAX_HUFFMAN_CODES)
            return fmt::format("the JPEG Huffman table at byte {} has {} codes, more than {}", tableAt, codes,
                               JPEG_MAX_HUFFMAN_CODES);
        at += JPEG_HUFFMAN_HEADER;
        if (segment.size() - at < static_cast<size_t>(codes))
            return fmt::format("the JPEG Huffman table at byte {} lists {} codes but its segment ends first", tableAt,
                               codes);
        at += static_cast<size_t>(codes);
        // Recorded only once the whole table is known to fit in the segment.
        tables.huffman[kind >> 4][kind & 0x0F] = true;
    }
    return {};
}

std::string QuantisationProblem(Bytes segment, size_t offset, JpegTables& tables) {
    for (size_t at = 0; at < segment.size();) {
        const uint8_t kind = segment[at];
        if (kind >> 4 > 1 || (kind & 0x0F) > 3)
            return fmt::format("the JPEG quantisation table at byte {} names precision {} slot {}", offset + at, kind >> 4,
                               kind & 0x0F);
        // One byte for precision and slot, then 64 entries of one or two bytes: 65 bytes for
        // precision 0, 129 for precision 1.
        const size_t size = 1 + 64 * size_t{(kind >> 4) + 1u};
        if (segment.size() - at < size)
            return fmt::format("the JPEG quantisation table at byte {} is cut short by its segment", offset + at);
        tables.quantisation[kind & 0x0F] = true;
        at += size;
    }
    return {};
}

std::string FrameProblem(uint8_t marker, Bytes segment, size_t offset, JpegTables& tables) {
    // Six fixed bytes, the last being the component count, then three bytes a component: three
    // components need 15. The first test guards the read of segment[5] in the second.
    if (segment.size() < 6 || segment.size() < 6 + 3 * size_t{segment[5]})
        return fmt::format("the JPEG frame header at byte {} is cut short by its segment", offset);
    tables.frame = true;
    tables.progressive = marker == JPEG_SOF2;
    // A later frame header replaces the list instead of adding to it.
    tables.frameQuantisation.clear();
    for (size_t i = 0; i < segment[5]; ++i) tables.frameQuantisation.push_back(segment[6 + 3 * i + 2]);
    return {};
}

std::string ScanProblem(Bytes segment, size_t offset, const JpegTables& tables) {
    if (!tables.frame) return fmt::format("the JPEG scan at byte {} comes before a frame header", offset);
    // An empty segment counts as zero components and then fails the length test, which asks for at
    // least 4 bytes. Three components need 1 + 6 + 3 = 10.
    const size_t components = segment.empty() ? 0 : segment[0];
    if (segment.size() < 1 + 2 * components + 3)
        return fmt::format("the JPEG scan header at byte {} is cut short by its segment", offset);
    // Covers every component of the frame, even those this scan does not carry.
    for (const uint8_t slot : tables.frameQuantisation)
        if (slot > 3 || !tables.quantisation[slot])
            return fmt::format("the JPEG scan at byte {} uses quantisation table {}, which is not defined", offset, slot);
    // With three components these are bytes 7 and 9. A non-zero high half of the approximation
    // marks a refining pass, which for DC reads plain bits and needs no Huffman table.
    const uint8_t start = segment[1 + 2 * components];
    const uint8_t approximation = segment[1 + 2 * components + 2];
    // Which tables the decoder reads: both in a baseline scan; in a progressive one the DC table
    // for a first DC scan and the AC table for an AC scan.
    const bool dc = !tables.progressive || (start == 0 && approximation >> 4 == 0);
    const bool ac = !tables.progressive || start > 0;
    for (size_t i = 0; i < components; ++i) {
        // Each component has two bytes, its id and then its slots: 0x12 means DC table 1 and AC
        // table 2.
        const uint8_t slots = segment[2 + 2 * i];
        const int dcSlot = slots >> 4, acSlot = slots & 0x0F;
        if ((dc && (dcSlot > 3 || !tables.huffman[0][dcSlot])) || (ac && (acSlot > 3 || !tables.huffman[1][acSlot])))
            return fmt::format("the JPEG scan at byte {} uses Huffman tables DC {} / AC {}, which are not all defined",
                               offset, dcSlot, acSlot);
    }
    return {};
}

std::string SegmentProblem(uint8_t marker, Bytes segment, size_t offset, JpegTables& tables) {
    switch (marker) {
    case JPEG_DHT: return HuffmanProblem(segment, offset, tables);
    case JPEG_DQT: return QuantisationProblem(segment, offset, tables);
    case JPEG_SOF0:
    case JPEG_SOF1:
    case JPEG_SOF2: return FrameProblem(marker, segment, offset, tables);
    case JPEG_SOS: return ScanProblem(segment, offset, tables);
    default: return {};
    }
}

std::string JpegProblem(Bytes bytes) {
    JpegTables tables;
    // Starts after the two-byte start marker, which the caller has already matched.
    for (size_t at = 2;;) {
        if (at < bytes.size() && bytes[at] != JPEG_MARKER)
            return fmt::format("expected a JPEG marker at byte {}, found 0x{:02X}", at, bytes[at]);
        const size_t markerAt = at;
        while (at < bytes.size() && bytes[at] == JPEG_MARKER) ++at;  // fill bytes may precede a marker
        if (at >= bytes.size())
            return fmt::format("the JPEG ends at byte {} before its end-of-image marker", bytes.size());
        const uint8_t marker = bytes[at++];
        if (marker == JPEG_EOI) return {};
        if (marker == 0x00 || marker == JPEG_SOI)
            return fmt::format("unexpected JPEG marker 0xFF{:02X} at byte {}", marker, markerAt);
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == JPEG_TEM) continue;  // markers without a segment
        const size_t left = bytes.size() - at;
        // The length counts its own two bytes but not the marker, so 2 means an empty segment and
        // anything less is invalid.
        const size_t length = left >= 2 ? BigEndian16(bytes, at) : 0;
        if (left < 2 || length < 2 || length > left)
            return fmt::format("JPEG segment 0xFF{:02X} at byte {} claims {} bytes, but only {} are left", marker,
                               markerAt, length, left);
        if (std::string problem = SegmentProblem(marker, bytes.subspan(at + 2, length - 2), at + 2, tables);
            !problem.empty())
            return problem;
        at += length;
        // Scan data lies outside the segment's length, so it is skipped separately to reach the
        // next marker.
        if (marker == JPEG_SOS) at = SkipScanData(bytes, at);
    }
}

} // namespace

std::string ImageStructure::Problem(std::span<const uint8_t> bytes) {
    // The size is tested first because std::equal reads as many bytes as the signature has.
    if (bytes.size() >= sizeof(PNG_SIGNATURE) && std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin()))
        return PngProblem(bytes);
    if (bytes.size() >= 2 && bytes[0] == JPEG_MARKER && bytes[1] == JPEG_SOI) return JpegProblem(bytes);
    return "neither a PNG nor a JPEG file";
}

} // namespace Engine
