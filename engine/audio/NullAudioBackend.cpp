/*
 * Counts submissions and remembers the size of the last one, without playing anything.
 */
#include "engine/audio/NullAudioBackend.h"

namespace Engine {

void NullAudioBackend::Submit(std::span<const AudioVoice> voices) {
    ++_submits;
    _lastVoices = static_cast<int>(voices.size());
}

} // namespace Engine
