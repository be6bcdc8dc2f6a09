#include "engine/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

AudioService::AudioService(Scene& scene)
    : _scene(scene), _lastUnscaledTime(scene.GetTime().unscaledTime()),
      _backend(std::make_unique<NullAudioBackend>()) {
    // Made inside a frame, the frame already under way still counts.
    if (scene.InFrame()) _lastUnscaledTime -= scene.GetTime().unscaledDeltaTime();
    // Room for a busy scene up front, so the frame step does not grow these.
    _playing.reserve(SoftwareMixer::MAX_VOICES);
    _voices.reserve(SoftwareMixer::MAX_VOICES);
    _mixers.reserve(4);
    scene.SubscribePhase(FramePhase::Render, *this);
}

AudioService::~AudioService() = default;

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    Log::Info(fmt::format("Audio backend: {}", _backend->Name()));
}

void AudioService::TrackMixer(const std::shared_ptr<AudioMixer>& mixer) {
    if (!mixer) return;
    for (const auto& tracked : _mixers)
        if (tracked.lock() == mixer) return;
    _mixers.push_back(mixer);
}

int AudioService::PlayingCount() const { return static_cast<int>(_playing.size()); }

void AudioService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    // The frame's real length from the double clock: the float delta would make a clip of a whole
    // number of frames end a frame early or late depending on rounding.
    const double now = _scene.GetTime().unscaledTime();
    StepAudio(std::max(now - _lastUnscaledTime, 0.0));
    _lastUnscaledTime = now;
}

void AudioService::StepAudio(double seconds) {
    StepMixers(seconds);
    StepSources(seconds);
}

void AudioService::StepMixers(double seconds) {
    for (const auto& tracked : _mixers)
        if (auto mixer = tracked.lock()) mixer->Advance(seconds);
    std::erase_if(_mixers, [](const std::weak_ptr<AudioMixer>& m) { return m.expired(); });
}

void AudioService::StepSources(double seconds) {
    const size_t previousCount = _voiceCount;
    _voiceCount = 0;
    for (auto& ref : _playing) {
        AudioSource* source = ref.Get();
        if (source && source->_playing) {
            // The voice carries the position before this frame's step: a device starting it now
            // begins where the sound began.
            source->FillVoice(NextVoice(), source->_output ? source->_output->Gain() : 1.0f);
            if (source->Advance(seconds)) continue;
        }
        if (source) source->_listed = false;
        ref.Reset();
    }
    std::erase_if(_playing, [](const Ref<AudioSource>& ref) { return ref.IsEmpty(); });
    for (size_t i = _voiceCount; i < previousCount; ++i) _voices[i].clip.reset();
    _backend->Submit(std::span<const AudioVoice>(_voices.data(), _voiceCount));
}

AudioVoice& AudioService::NextVoice() {
    if (_voiceCount == _voices.size()) _voices.emplace_back();
    return _voices[_voiceCount++];
}

void AudioService::Enlist(AudioSource& source) {
    if (source._output) TrackMixer(source._output->Mixer().shared_from_this());
    if (source._listed) return;
    source._listed = true;
    _playing.emplace_back(source);
}

} // namespace Engine
