#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

// RIFF WAVE files to and from float samples. Reads integer PCM of 8, 16, 24 and 32 bits and IEEE
// float of 32 and 64 bits, plain or in the extensible format, mono or stereo. Files are untrusted:
// every header field and chunk size is checked against the bytes present before anything is
// allocated, and a clip over MAX_AUDIO_CLIP_SAMPLES is refused.
class WavCodec {
public:
    struct Decoded {
        int channels = 0;
        int frequency = 0;
        std::vector<float> samples;  // interleaved, -1..1
    };

    // On failure answers nothing and says why in `error`.
    static std::optional<Decoded> Decode(std::span<const uint8_t> bytes, std::string& error);
    // A 16-bit PCM file of the clip.
    static std::vector<uint8_t> EncodePcm16(const AudioClip& clip);
};

} // namespace Engine
