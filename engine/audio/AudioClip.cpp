/*
 * Holds decoded sound as interleaved floats and converts it from WAV bytes or to 16-bit samples.
 * Silent and FromWav both end in the constructor, which checks the format and the sample count, so
 * a finished clip has whole frames within the limits.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _frames(0), _samples(std::move(samples)) {
    // Must come first: it ensures at least one channel, which the remainder and division below
    // rely on.
    if (!IsFormatAllowed(channels, frequency))
        throw std::invalid_argument(fmt::format("audio clip {}: {} channels at {} Hz is not a supported format", _name,
                                                channels, frequency));
    const auto count = static_cast<int64_t>(_samples.size());
    if (count > MAX_AUDIO_CLIP_SAMPLES)
        throw std::invalid_argument(
            fmt::format("audio clip {}: {} samples is over the limit of {}", _name, count, MAX_AUDIO_CLIP_SAMPLES));
    // Seven samples in stereo are refused; eight make four frames.
    if (count % channels != 0)
        throw std::invalid_argument(
            fmt::format("audio clip {}: {} samples do not make whole frames of {} channels", _name, count, channels));
    _frames = count / channels;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, int channels, int frequency, int64_t frames) {
    // Bounds the frame count before memory is allocated for it; the constructor then checks the
    // total, so 20,000,000 stereo frames pass here but are refused there as 40,000,000 samples.
    // Taking at least one channel keeps a negative count from becoming a huge size, and the
    // constructor still refuses that count.
    if (frames < 0 || frames > MAX_AUDIO_CLIP_SAMPLES)
        throw std::invalid_argument(fmt::format("audio clip {}: {} frames is out of range", name, frames));
    return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                       std::vector<float>(static_cast<size_t>(frames) * std::max(channels, 1)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name, std::string& error) {
    auto decoded = WavCodec::Decode(bytes, error);
    if (!decoded) return nullptr;
    // The constructor's checks apply here too, and they throw instead of filling `error`.
    return std::make_shared<AudioClip>(std::move(name), decoded->channels, decoded->frequency,
                                       std::move(decoded->samples));
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    std::vector<int16_t> out(_samples.size());
    // Clamping first keeps the result inside 16 bits: 1.5 becomes 32767, 0.5 becomes 16384 and -1
    // becomes -32767, so -32768 is not produced.
    std::transform(_samples.begin(), _samples.end(), out.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

bool AudioClip::IsFormatAllowed(int channels, int frequency) {
    return channels >= 1 && channels <= MAX_AUDIO_CHANNELS && frequency >= MIN_AUDIO_FREQUENCY &&
           frequency <= MAX_AUDIO_FREQUENCY;
}

} // namespace Engine
