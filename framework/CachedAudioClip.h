#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Tandrel {

// One entry of the audio manager's clip cache: a clip, the name it is played by and the channel
// it plays on.
class CachedAudioClip {
public:
    // `path` is where the cache loaded the clip from; empty for a clip handed in (isAsset).
    CachedAudioClip(std::string name, std::string channel, std::shared_ptr<const Engine::AudioClip> clip, bool isAsset,
                    std::string path = {});

    std::string name;
    std::string channel;
    std::shared_ptr<const Engine::AudioClip> clip;
    // Handed in by the caller: the cache never unloads it.
    bool isAsset;
    bool isReference = false;
    Engine::Ref<Engine::AudioSource> referencedAudioSource;
    std::string path;

    // Lets go of the clip, unloading it from `resources` when the cache loaded it. Once only.
    void Dispose(Engine::ResourceStore* resources);
    bool IsDisposed() const { return _disposed; }

private:
    bool _disposed = false;
};

} // namespace Zorvex::Tandrel
