/*
 * Decodes RIFF WAVE bytes into float samples and writes clips back as 16-bit PCM. Decode runs
 * three steps in a fixed order: FindChunks locates the fmt and data chunks within the bytes
 * present, ReadFormat validates the format fields, and ReadSamples converts the data, relying on a
 * block align and bit depth that are already valid. A step that fails returns false with a message
 * in `error`, which ends the decode. EncodePcm16 goes the other way, with the Put helpers
 * appending little-endian fields.
 */
#include "engine/audio/WavCodec.h"

#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace Engine {

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr size_t CHUNK_HEADER = 8;
constexpr size_t FMT_MIN_SIZE = 16;
constexpr size_t FMT_EXTENSIBLE_SIZE = 40;
// The fixed tail of the extensible format's sub-format GUID; its first two bytes are the format code.
constexpr uint8_t GUID_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100. Callers check the bounds, as
// indexing does not.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    // Each byte is widened before the shift, since a top byte of 0x80 or more would otherwise
    // shift into the sign bit of an int.
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

bool IsTag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

struct Format {
    uint16_t code = 0;  // FORMAT_PCM or FORMAT_FLOAT once resolved
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Both spans view the caller's bytes. The flags tell an empty chunk from an absent one: an empty
// data chunk passes FindChunks and is refused by ReadSamples.
struct Chunks {
    std::span<const uint8_t> fmt;
    std::span<const uint8_t> data;
    bool haveFmt = false;
    bool haveData = false;
};

bool FindChunks(std::span<const uint8_t> bytes, Chunks& chunks, std::string& error) {
    if (bytes.size() < 12) {
        error = fmt::format("{} bytes is too short for a WAV header", bytes.size());
        return false;
    }
    if (!IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // Summed in 64 bits because a claimed size near 4 GiB plus 8 would wrap in 32. A claim too
    // small to reach past byte 12 skips the loop and ends as a missing fmt chunk.
    const uint64_t riffEnd = uint64_t{U32(bytes, 4)} + 8;
    if (riffEnd > bytes.size()) {
        error = fmt::format("truncated: the RIFF header claims {} bytes, the file has {}", riffEnd, bytes.size());
        return false;
    }
    // Bytes after the RIFF chunk belong to no chunk of ours and are ignored.
    const auto riff = bytes.first(static_cast<size_t>(riffEnd));
    size_t at = 12;
    while (at + CHUNK_HEADER <= riff.size()) {
        const uint64_t size = U32(riff, at + 4);
        const size_t body = at + CHUNK_HEADER;
        // The loop condition guarantees that `body` is at most riff.size(), so the subtraction
        // cannot wrap.
        if (size > riff.size() - body) {
            error = fmt::format("truncated: a chunk at byte {} claims {} bytes, {} remain", at, size, riff.size() - body);
            return false;
        }
        const auto content = riff.subspan(body, static_cast<size_t>(size));
        const bool isFmt = IsTag(riff, at, "fmt ");
        const bool isData = IsTag(riff, at, "data");
        if ((isFmt && chunks.haveFmt) || (isData && chunks.haveData)) {
            error = fmt::format("a second {} chunk at byte {}", isFmt ? "fmt" : "data", at);
            return false;
        }
        if (isFmt) {
            chunks.fmt = content;
            chunks.haveFmt = true;
        } else if (isData) {
            chunks.data = content;
            chunks.haveData = true;
        }
        // A 5-byte chunk at byte 36 has its body at 44 and the next header at 50. If the final pad
        // byte is absent, `at` passes the end and the loop stops.
        at = body + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!chunks.haveFmt || !chunks.haveData) {
        error = chunks.haveFmt ? "no data chunk" : "no fmt chunk";
        return false;
    }
    return true;
}

// Reads the first two bytes of `fmt` unchecked, so ReadFormat tests the minimum size first. For
// the extensible format the real code sits at byte 24, with the fixed tail in bytes 26 to 39.
bool ResolveCode(std::span<const uint8_t> fmt, uint16_t& code, std::string& error) {
    code = U16(fmt, 0);
    if (code != FORMAT_EXTENSIBLE) return true;
    if (fmt.size() < FMT_EXTENSIBLE_SIZE) {
        error = fmt::format("an extensible fmt chunk of {} bytes (needs {})", fmt.size(), FMT_EXTENSIBLE_SIZE);
        return false;
    }
    if (!std::equal(std::begin(GUID_TAIL), std::end(GUID_TAIL), fmt.begin() + 26)) {
        error = "an extensible format with an unknown sub-format";
        return false;
    }
    code = U16(fmt, 24);
    return true;
}

bool ReadFormat(std::span<const uint8_t> fmt, Format& format, std::string& error) {
    if (fmt.size() < FMT_MIN_SIZE) {
        error = fmt::format("a fmt chunk of {} bytes (needs {})", fmt.size(), FMT_MIN_SIZE);
        return false;
    }
    if (!ResolveCode(fmt, format.code, error)) return false;
    format.channels = U16(fmt, 2);
    const uint32_t frequency = U32(fmt, 4);
    const uint32_t byteRate = U32(fmt, 8);
    format.blockAlign = U16(fmt, 12);
    format.bits = U16(fmt, 14);

    // Only the pairs ReadSample can convert get through; its default case relies on that to mean
    // 32-bit PCM.
    const bool pcm = format.code == FORMAT_PCM &&
                     (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool flt = format.code == FORMAT_FLOAT && (format.bits == 32 || format.bits == 64);
    if (!pcm && !flt) {
        error = fmt::format("unsupported encoding: format {} with {} bits per sample", format.code, format.bits);
        return false;
    }
    if (format.channels < 1 || format.channels > MAX_AUDIO_CHANNELS) {
        error = fmt::format("{} channels (mono or stereo only)", format.channels);
        return false;
    }
    if (frequency < MIN_AUDIO_FREQUENCY || frequency > MAX_AUDIO_FREQUENCY) {
        error = fmt::format("a sample rate of {} Hz (allowed {}..{})", frequency, MIN_AUDIO_FREQUENCY,
                            MAX_AUDIO_FREQUENCY);
        return false;
    }
    format.frequency = static_cast<int>(frequency);
    // Stereo 16-bit gives 2 * 16 / 8 = 4 bytes per frame, and at 48000 Hz a byte rate of 192000.
    // The match also guarantees a nonzero blockAlign for the modulo in ReadSamples.
    const int expectedAlign = format.channels * format.bits / 8;
    if (format.blockAlign != expectedAlign || byteRate != frequency * static_cast<uint32_t>(expectedAlign)) {
        error = fmt::format("inconsistent header: block align {} and byte rate {} for {} channels of {} bits at {} Hz",
                            format.blockAlign, byteRate, format.channels, format.bits, frequency);
        return false;
    }
    return true;
}

float ReadSample(const uint8_t* p, const Format& format) {
    if (format.code == FORMAT_FLOAT) {
        if (format.bits == 32) {
            float v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        double v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<float>(v);
    }
    switch (format.bits) {
    // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(p[0] | p[1] << 8)) / 32768.0f;
    case 24: {
        // The three bytes fill the top of the word so that the shift back by 8 extends the sign:
        // FF FF FF becomes -1, not 16777215.
        const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                               static_cast<uint32_t>(p[2]) << 24) >> 8;
        return static_cast<float>(v) / 8388608.0f;
    }
    default: {
        int32_t v;
        std::memcpy(&v, p, sizeof v);  // little-endian host, as everywhere we build
        return static_cast<float>(static_cast<double>(v) / 2147483648.0);
    }
    }
}

bool ReadSamples(std::span<const uint8_t> data, const Format& format, std::vector<float>& out, std::string& error) {
    if (data.empty()) {
        error = "no samples";
        return false;
    }
    if (data.size() % static_cast<size_t>(format.blockAlign) != 0) {
        error = fmt::format("{} data bytes do not make whole frames of {} bytes", data.size(), format.blockAlign);
        return false;
    }
    const size_t bytesPerSample = static_cast<size_t>(format.bits / 8);
    // Counts samples over all channels, not frames: 192000 bytes of 16-bit stereo are 96000
    // samples. The limit is tested before the resize allocates.
    const size_t count = data.size() / bytesPerSample;
    if (static_cast<int64_t>(count) > MAX_AUDIO_CLIP_SAMPLES) {
        error = fmt::format("{} samples is over the limit of {}", count, MAX_AUDIO_CLIP_SAMPLES);
        return false;
    }
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float v = ReadSample(data.data() + i * bytesPerSample, format);
        // Float files can hold NaN or infinity, and a NaN would pass through the mixer's final
        // clamp.
        if (!std::isfinite(v)) {
            error = fmt::format("sample {} is not a finite number", i);
            return false;
        }
        out[i] = v;
    }
    return true;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

} // namespace

std::optional<WavCodec::Decoded> WavCodec::Decode(std::span<const uint8_t> bytes, std::string& error) {
    Chunks chunks;
    Format format;
    if (!FindChunks(bytes, chunks, error) || !ReadFormat(chunks.fmt, format, error)) return std::nullopt;
    Decoded decoded;
    decoded.channels = format.channels;
    decoded.frequency = format.frequency;
    if (!ReadSamples(chunks.data, format, decoded.samples, error)) return std::nullopt;
    return decoded;
}

std::vector<uint8_t> WavCodec::EncodePcm16(const AudioClip& clip) {
    const std::vector<int16_t> pcm = clip.ToPcm16();
    const auto channels = static_cast<uint32_t>(clip.Channels());
    const auto frequency = static_cast<uint32_t>(clip.Frequency());
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    // The 44 bytes are the 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data header.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: one second of mono at 48000 Hz has 96000
    // data bytes, so 96036 here and 96044 in the file. 16-bit data is even in length and needs no
    // pad byte.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, FORMAT_PCM);
    Put16(out, channels);
    Put32(out, frequency);
    Put32(out, frequency * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace Engine
