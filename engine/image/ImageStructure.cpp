#include "engine/image/ImageStructure.h"

#include "engine/image/Crc32.h"

#include <fmt/format.h>

#include <algorithm>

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
constexpr uint8_t JPEG_TEM = 0x01;
constexpr size_t JPEG_HUFFMAN_HEADER = 17;  // class and slot, then a count per code length 1..16
constexpr int JPEG_MAX_HUFFMAN_CODES = 256;

uint32_t BigEndian32(Bytes bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

size_t BigEndian16(Bytes bytes, size_t at) { return size_t{bytes[at]} << 8 | bytes[at + 1]; }

bool IsChunkType(Bytes type) {
    return std::all_of(type.begin(), type.end(),
                       [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string PngProblem(Bytes bytes) {
    bool first = true;
    bool sawImageData = false;
    for (size_t at = sizeof(PNG_SIGNATURE);;) {
        const size_t left = bytes.size() - at;
        if (left < PNG_CHUNK_FRAME)
            return fmt::format("the PNG ends at byte {} without an IEND chunk", bytes.size());
        const uint32_t length = BigEndian32(bytes, at);
        const Bytes type = bytes.subspan(at + 4, 4);
        if (!IsChunkType(type)) return fmt::format("the PNG chunk at byte {} has no valid type", at);
        const std::string name(type.begin(), type.end());
        const size_t room = left - PNG_CHUNK_FRAME;
        if (length > PNG_MAX_CHUNK_LENGTH || length > room)
            return fmt::format("PNG chunk '{}' at byte {} claims {} bytes, but only {} are left", name, at, length, room);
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
    for (; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != JPEG_MARKER) continue;
        const uint8_t next = bytes[at + 1];
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
            ++at;
            continue;
        }
        if (next != JPEG_MARKER) return at;
    }
    return bytes.size();
}

std::string HuffmanProblem(Bytes segment, size_t offset) {
    for (size_t at = 0; at < segment.size();) {
        const size_t tableAt = offset + at;
        if (segment.size() - at < JPEG_HUFFMAN_HEADER)
            return fmt::format("the JPEG Huffman table at byte {} is cut short by its segment", tableAt);
        const uint8_t kind = segment[at];
        if (kind >> 4 > 1 || (kind & 0x0F) > 3)
            return fmt::format("the JPEG Huffman table at byte {} names class {} slot {}", tableAt, kind >> 4, kind & 0x0F);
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
    }
    return {};
}

std::string JpegProblem(Bytes bytes) {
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
        const size_t length = left >= 2 ? BigEndian16(bytes, at) : 0;
        if (left < 2 || length < 2 || length > left)
            return fmt::format("JPEG segment 0xFF{:02X} at byte {} claims {} bytes, but only {} are left", marker,
                               markerAt, length, left);
        if (marker == JPEG_DHT) {
            if (std::string problem = HuffmanProblem(bytes.subspan(at + 2, length - 2), at + 2); !problem.empty())
                return problem;
        }
        at += length;
        if (marker == JPEG_SOS) at = SkipScanData(bytes, at);
    }
}

} // namespace

std::string ImageStructure::Problem(std::span<const uint8_t> bytes) {
    if (bytes.size() >= sizeof(PNG_SIGNATURE) && std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin()))
        return PngProblem(bytes);
    if (bytes.size() >= 2 && bytes[0] == JPEG_MARKER && bytes[1] == JPEG_SOI) return JpegProblem(bytes);
    return "neither a PNG nor a JPEG file";
}

} // namespace Engine
