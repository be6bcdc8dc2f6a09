/*
 * Binds a handle to one play by its id; IsPlaying and Stop both go through Source().
 */
#include "engine/audio/AudioPlayHandle.h"

#include "engine/audio/AudioSource.h"

namespace Engine {

AudioPlayHandle::AudioPlayHandle(AudioSource& source, uint32_t playId) : _source(source), _playId(playId) {}

AudioSource* AudioPlayHandle::Source() const {
    auto* source = static_cast<AudioSource*>(_source.Get());
    // Id 0 belongs to a default-constructed handle, so it never matches a play.
    return source && _playId != 0 && source->PlayId() == _playId ? source : nullptr;
}

bool AudioPlayHandle::IsPlaying() const {
    const AudioSource* source = Source();
    return source && source->IsPlaying();
}

void AudioPlayHandle::Stop() const {
    if (AudioSource* source = Source()) source->Stop();
}

} // namespace Engine
