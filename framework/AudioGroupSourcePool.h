#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <vector>

namespace Zorvex::Tandrel {

// One audio channel: a fixed set of players under one container object, all feeding one mixer group.
class AudioGroupSourcePool {
public:
    AudioGroupSourcePool(std::shared_ptr<Engine::AudioMixerGroup> group, Engine::SceneObject& container, int size);

    std::shared_ptr<Engine::AudioMixerGroup> group;
    Engine::Ref<Engine::SceneObject> container;
    // Fixed length; an entry reads as none once its object is gone.
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;

    // Stops every player still playing and destroys the players' objects (not the container). Once only.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    bool _disposed = false;
};

} // namespace Zorvex::Tandrel
