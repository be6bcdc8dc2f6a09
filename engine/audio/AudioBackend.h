#pragma once

#include "engine/audio/AudioVoice.h"

#include <span>
#include <string_view>

namespace Engine {

// Where the audio service's voices go: nowhere (NullAudioBackend) or a sound device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Output sample rate; 0 when nothing is rendered.
    virtual int OutputFrequency() const = 0;
    // The voices that should sound now, in order of priority; voices left out stop. Called once a
    // frame on the main thread; must not allocate in steady state.
    virtual void Submit(std::span<const AudioVoice> voices) = 0;
};

} // namespace Engine
