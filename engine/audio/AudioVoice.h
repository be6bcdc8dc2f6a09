#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace Engine {

// One sounding play as the audio service hands it to a backend each frame. A backend tells a
// continuing play from a new one by (source, playId, clip); a new play, or a changed seekSerial,
// starts at startFrame, while a continuing one keeps the position the backend has reached.
struct AudioVoice {
    ObjectId source;
    uint32_t playId = 0;
    uint32_t seekSerial = 0;
    std::shared_ptr<const AudioClip> clip;
    double startFrame = 0.0;  // clip frames
    float gain = 1.0f;        // source volume x group gain; 0 when muted
    float pitch = 1.0f;
    bool loop = false;
};

} // namespace Engine
