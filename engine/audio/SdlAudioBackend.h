#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

#include <cstdint>
#include <memory>

namespace Engine {

// The sound device through SDL2 audio: a SoftwareMixer rendered from SDL's callback thread in
// stereo 32-bit float at the asked rate (SDL converts if the device differs). The only file of the
// module that needs SDL, and only the window build makes one.
class SdlAudioBackend final : public AudioBackend {
    struct PrivateKey {
        explicit PrivateKey() = default;
    };

public:
    struct Settings {
        int frequency = 48000;
        int bufferFrames = 1024;  // a power of two; about 21 ms at 48 kHz
    };

    // Initialises SDL audio and starts the default device; none (logged) when that fails.
    static std::unique_ptr<SdlAudioBackend> Open(const Settings& settings);

    SdlAudioBackend(PrivateKey, int frequency);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "SDL2 device"; }
    int OutputFrequency() const override { return _mixer.OutputFrequency(); }
    void Submit(std::span<const AudioVoice> voices) override;

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    SoftwareMixer _mixer;
    uint32_t _device = 0;
    bool _warnedVoices = false;
};

} // namespace Engine
