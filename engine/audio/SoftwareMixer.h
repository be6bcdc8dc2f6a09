#pragma once

#include "engine/audio/AudioVoice.h"

#include <array>
#include <mutex>
#include <span>

namespace Engine {

// Mixes voices into interleaved stereo float frames at one output rate: linear resampling (which
// also carries pitch), gain ramped over each rendered block so volume changes do not click, mono
// clips on both channels, the sum clamped to -1..1.
//
// Submit runs on the main thread, Render on the device's thread; one mutex guards the voice table
// for the length of either call, and neither allocates. The table holds the clips it plays, so a clip
// outlives its last rendered block even when every source let go of it.
class SoftwareMixer {
public:
    static constexpr int MAX_VOICES = 64;
    static constexpr int OUTPUT_CHANNELS = 2;

    // Throws std::invalid_argument for a rate outside MIN_AUDIO_FREQUENCY..MAX_AUDIO_FREQUENCY.
    explicit SoftwareMixer(int outputFrequency);

    int OutputFrequency() const { return _outputFrequency; }
    // Voices past MAX_VOICES are left silent; answers how many were.
    int Submit(std::span<const AudioVoice> voices);
    // Fills `interleaved` (a whole number of stereo frames) with the mix, advancing every voice.
    void Render(std::span<float> interleaved);
    int VoiceCount() const;

private:
    struct Voice {
        ObjectId source;
        uint32_t playId = 0;
        uint32_t seekSerial = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // clip frames
        double step = 0.0;      // clip frames per output frame
        float gain = 0.0f;
        float renderedGain = 0.0f;  // the gain the last block ended on
        bool loop = false;
        bool finished = false;
    };

    int FindContinuing(const AudioVoice& voice) const;
    void MixVoice(Voice& voice, std::span<float> out) const;
    static void Skip(Voice& voice, size_t frames);

    const int _outputFrequency;
    mutable std::mutex _mutex;
    std::array<Voice, MAX_VOICES> _voices;
    std::array<Voice, MAX_VOICES> _next;  // Submit's scratch table; touched by the main thread only
    int _count = 0;
};

} // namespace Engine
