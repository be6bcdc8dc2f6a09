#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Clips hold 1 (mono) or 2 (stereo) interleaved channels.
inline constexpr int MAX_AUDIO_CHANNELS = 2;
inline constexpr int MIN_AUDIO_FREQUENCY = 1000;
inline constexpr int MAX_AUDIO_FREQUENCY = 384000;
// Largest sample count (frames x channels) of one clip: 128 MiB of floats, over 11 minutes of
// 48 kHz stereo. Longer sounds are not something a game of this size loads whole.
inline constexpr int64_t MAX_AUDIO_CLIP_SAMPLES = int64_t{32} * 1024 * 1024;

// A sound held in memory: interleaved float samples in -1..1 at a sample rate. Immutable once
// made, so one clip can be shared by any number of sources and read by the mixing thread.
class AudioClip {
public:
    // Throws std::invalid_argument for a channel count, frequency or sample count outside the
    // limits above, or samples that do not fill whole frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    // A clip of silence `frames` long.
    static std::shared_ptr<AudioClip> Silent(std::string name, int channels, int frequency, int64_t frames);
    // Decodes a WAV file (WavCodec); none, with the reason in `error`, when it is refused.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name, std::string& error);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Samples per channel.
    int64_t FrameCount() const { return _frames; }
    double LengthSeconds() const { return static_cast<double>(_frames) / _frequency; }
    float Length() const { return static_cast<float>(LengthSeconds()); }
    // Interleaved: frame f, channel c is at f * Channels() + c.
    std::span<const float> Samples() const { return _samples; }
    // The samples as 16-bit integers, interleaved, rounded and clamped.
    std::vector<int16_t> ToPcm16() const;

    static bool IsFormatAllowed(int channels, int frequency);

private:
    std::string _name;
    int _channels;
    int _frequency;
    int64_t _frames;
    std::vector<float> _samples;
};

class ResourceStore;
// Lets the resource store read AudioClip files (see ResourceStore::EnsureModuleLoaders).
void RegisterResourceLoaders(ResourceStore& store, const AudioClip*);

} // namespace Engine
