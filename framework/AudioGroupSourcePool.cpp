/*
 * Sizes a channel's player list, which its creator then fills, and later destroys those players.
 */
#include "framework/AudioGroupSourcePool.h"

#include "engine/core/Scene.h"

#include <utility>

namespace Zorvex::Tandrel {

// A negative size gives an empty list; cast directly, -1 would wrap to a huge length.
AudioGroupSourcePool::AudioGroupSourcePool(std::shared_ptr<Engine::AudioMixerGroup> group,
                                           Engine::SceneObject& container, int size)
    : group(std::move(group)), container(container), audioSources(static_cast<size_t>(size > 0 ? size : 0)) {}

void AudioGroupSourcePool::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (const Engine::Ref<Engine::AudioSource>& player : audioSources) {
        Engine::AudioSource* source = player.Get();
        // Skips entries not filled or whose object is gone.
        if (!source) continue;
        if (source->IsPlaying()) source->Stop();
        source->GetScene().Destroy(&source->GetSceneObject());
    }
}

} // namespace Zorvex::Tandrel
