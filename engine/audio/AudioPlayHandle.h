#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {

class AudioSource;

// One play of a source. Sources are pooled and replayed, so a handle answers only for the play that
// made it: once the source plays again (or is destroyed) the handle reads as stopped and its Stop()
// leaves the newer sound alone.
class AudioPlayHandle {
public:
    AudioPlayHandle() = default;
    AudioPlayHandle(AudioSource& source, uint32_t playId);

    // The source while this play is still its latest (playing, paused or ended), else none.
    AudioSource* Source() const;
    bool IsCurrent() const { return Source() != nullptr; }
    // This play is sounding now.
    bool IsPlaying() const;
    // Stops this play; nothing when the source has moved on.
    void Stop() const;
    uint32_t PlayId() const { return _playId; }

    explicit operator bool() const { return IsCurrent(); }

private:
    Ref<Component> _source;  // an AudioSource; Ref<AudioSource> would need the full type here
    uint32_t _playId = 0;
};

} // namespace Engine
