// WAV files as an audio clip reads them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "fuzz/support/Fuzz.h"

#include <cmath>
#include <string>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    std::string error;
    const auto clip = Engine::AudioClip::FromWav(Fuzz::Bytes(data, size), "Audio/Fuzz", error);
    if (!clip) {
        Fuzz::Require(!error.empty(), "a refused WAV file says why");
        return 0;
    }
    // Float files may carry samples past full scale; the mixer clamps, so only numbers are promised.
    for (const float sample : clip->Samples()) Fuzz::Require(std::isfinite(sample), "samples are numbers");
    const auto pcm = Engine::WavCodec::EncodePcm16(*clip);
    const auto again = Engine::AudioClip::FromWav(pcm, "Audio/Fuzz", error);
    Fuzz::Require(again && again->Channels() == clip->Channels() && again->Frequency() == clip->Frequency() &&
                      again->FrameCount() == clip->FrameCount(),
                  "a clip written as 16-bit PCM reads back with the same format and length");
    return 0;
}
