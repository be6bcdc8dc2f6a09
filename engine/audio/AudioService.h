#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneService.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioSource;
class Scene;

// The scene's audio: once a frame (in the Render phase, after every hook that may start a sound)
// it moves mixer transitions and playing sources on by the frame's real time, ends clips that ran
// out, and hands the sounding voices to the backend. The null backend is the default; the window
// build installs a device backend with SetBackend. Made on the first play, or by asking for it.
//
// Its constructor registers the audio asset loaders (AudioAssetLoaders) with the scene's store.
class AudioService final : public SceneService {
public:
    explicit AudioService(Scene& scene);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // None goes back to the null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() const { return *_backend; }

    // Advances the mixer's transitions every frame while it lives. Repeating is harmless.
    void TrackMixer(const std::shared_ptr<AudioMixer>& mixer);
    int TrackedMixerCount() const { return static_cast<int>(_mixers.size()); }
    // Sources on the playing list (some may have stopped since the last frame).
    int PlayingCount() const;

    void OnPhase(FramePhase phase) override;
    // Moves everything on by `seconds` of real time; what the frame phase does with the frame's time.
    void StepAudio(double seconds);

private:
    friend class AudioSource;

    void Enlist(AudioSource& source);
    void StepMixers(double seconds);
    void StepSources(double seconds);
    AudioVoice& NextVoice();

    Scene& _scene;
    double _lastUnscaledTime;  // the scene's real clock at the last step
    std::unique_ptr<AudioBackend> _backend;
    std::vector<Ref<AudioSource>> _playing;
    std::vector<std::weak_ptr<AudioMixer>> _mixers;
    std::vector<AudioVoice> _voices;  // reused every frame; the first _voiceCount are this frame's
    size_t _voiceCount = 0;
};

} // namespace Engine
