#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

// WAV files written here byte by byte, with every header field open to tampering, so that tests of
// the decoder do not lean on our own encoder.
namespace WavBytes {

using Bytes = std::vector<uint8_t>;

struct Format {
    uint16_t code = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    int64_t byteRate = -1;    // -1: consistent with the rest
    int32_t blockAlign = -1;  // -1: consistent with the rest
    uint16_t subFormat = 1;   // extensible only
};

inline void Put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(Bytes& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline void PutTag(Bytes& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

inline Bytes FmtBody(const Format& f) {
    const uint32_t align = f.blockAlign >= 0 ? static_cast<uint32_t>(f.blockAlign) : f.channels * f.bits / 8u;
    const uint32_t byteRate = f.byteRate >= 0 ? static_cast<uint32_t>(f.byteRate) : f.rate * align;
    Bytes body;
    Put16(body, f.code);
    Put16(body, f.channels);
    Put32(body, f.rate);
    Put32(body, byteRate);
    Put16(body, align);
    Put16(body, f.bits);
    if (f.code == 0xFFFE) {
        Put16(body, 22);      // extension size
        Put16(body, f.bits);  // valid bits
        Put32(body, f.channels == 2 ? 3 : 4);
        Put16(body, f.subFormat);
        const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        body.insert(body.end(), std::begin(tail), std::end(tail));
    }
    return body;
}

// A chunk with its header and, for odd sizes, the pad byte. `claimedSize` overrides the size field.
inline Bytes Chunk(std::string_view tag, const Bytes& body, int64_t claimedSize = -1) {
    Bytes out;
    PutTag(out, tag);
    Put32(out, claimedSize >= 0 ? static_cast<uint32_t>(claimedSize) : static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) out.push_back(0);
    return out;
}

inline Bytes Riff(std::initializer_list<Bytes> chunks, int64_t claimedSize = -1) {
    Bytes inner;
    PutTag(inner, "WAVE");
    for (const auto& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
    Bytes out;
    PutTag(out, "RIFF");
    Put32(out, claimedSize >= 0 ? static_cast<uint32_t>(claimedSize) : static_cast<uint32_t>(inner.size()));
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

inline Bytes Wav(const Format& format, const Bytes& data) {
    return Riff({Chunk("fmt ", FmtBody(format)), Chunk("data", data)});
}

inline Bytes Int16(std::initializer_list<int16_t> samples) {
    Bytes out;
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

inline Bytes Float32(std::initializer_list<float> samples) {
    Bytes out;
    for (float s : samples) {
        uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        Put32(out, bits);
    }
    return out;
}

inline Bytes Float64(std::initializer_list<double> samples) {
    Bytes out;
    for (double s : samples) {
        uint64_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        Put32(out, static_cast<uint32_t>(bits));
        Put32(out, static_cast<uint32_t>(bits >> 32));
    }
    return out;
}

} // namespace WavBytes
