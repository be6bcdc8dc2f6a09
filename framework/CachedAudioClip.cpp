#include "framework/CachedAudioClip.h"

#include "engine/resources/ResourceStore.h"

#include <utility>

namespace Zorvex::Tandrel {

CachedAudioClip::CachedAudioClip(std::string name, std::string channel, std::shared_ptr<const Engine::AudioClip> clip,
                                 bool isAsset, std::string path)
    : name(std::move(name)), channel(std::move(channel)), clip(std::move(clip)), isAsset(isAsset), path(std::move(path)) {}

void CachedAudioClip::Dispose(Engine::ResourceStore* resources) {
    if (_disposed) return;
    _disposed = true;
    // Sources still playing the clip keep it alive; the store only forgets it.
    if (!isAsset && clip && resources && !path.empty()) resources->Unload(path);
    clip.reset();
    referencedAudioSource.Reset();
}

} // namespace Zorvex::Tandrel
