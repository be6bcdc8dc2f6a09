#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Hand-made PNG files, written here byte by byte so that tests of the decoder do not lean on our
// own encoder. Image data uses stored (uncompressed) deflate blocks.
namespace PngBytes {

inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& body) {
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

inline std::vector<uint8_t> Signature() { return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }

// Colour types: 0 grey, 2 RGB, 6 RGBA; 8 bits per channel.
inline std::vector<uint8_t> Ihdr(uint32_t width, uint32_t height, uint8_t colorType) {
    std::vector<uint8_t> body;
    PutBigEndian(body, width);
    PutBigEndian(body, height);
    body.insert(body.end(), {8, colorType, 0, 0, 0});
    return body;
}

// A file that is only a header: it claims a size but carries no pixels.
inline std::vector<uint8_t> HeaderOnly(uint32_t width, uint32_t height, uint8_t colorType) {
    std::vector<uint8_t> out = Signature();
    PutChunk(out, "IHDR", Ihdr(width, height, colorType));
    PutChunk(out, "IEND", {});
    return out;
}

// An RGBA image from rows of R, G, B, A bytes, given TOP row first as the file stores them.
inline std::vector<uint8_t> Rgba(uint32_t width, const std::vector<std::vector<uint8_t>>& topFirstRows) {
    std::vector<uint8_t> raw;
    for (const auto& row : topFirstRows) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), row.begin(), row.end());
    }
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    std::vector<uint8_t> zlib = {0x78, 0x01, 0x01};  // one final stored block (small images only)
    const auto length = static_cast<uint16_t>(raw.size());
    const auto inverse = static_cast<uint16_t>(~length);
    zlib.insert(zlib.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(inverse), static_cast<uint8_t>(inverse >> 8)});
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    PutBigEndian(zlib, (b << 16) | a);

    std::vector<uint8_t> out = Signature();
    PutChunk(out, "IHDR", Ihdr(width, static_cast<uint32_t>(topFirstRows.size()), 6));
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace PngBytes
