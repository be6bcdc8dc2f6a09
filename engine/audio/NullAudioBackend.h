#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>

namespace Engine {

// Renders nothing: playback is timed by the audio service alone. The default, and the backend of
// every headless run.
class NullAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    int OutputFrequency() const override { return 0; }
    void Submit(std::span<const AudioVoice> voices) override;

    int64_t SubmitCount() const { return _submits; }
    int LastVoiceCount() const { return _lastVoices; }

private:
    int64_t _submits = 0;
    int _lastVoices = 0;
};

} // namespace Engine
