#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioPlayHandle.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {

// Plays one clip at a time on its scene object. Playback is timed by the scene's AudioService in
// real time (the time scale does not slow it): a clip without loop ends after its length divided by
// the pitch. Muting silences without stopping the clock. Disabling the component stops it; with
// PlayOnEnable set, enabling it plays the clip from the start (off by default).
class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3.0f;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A different clip stops the current play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0..1, clamped; a value that is not a number is refused (logged).
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback rate, 0..MAX_PITCH, clamped; 1 plays the clip as recorded.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    // The mixer group the source feeds; none plays straight to the output.
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _output; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip from the beginning as a new play. An empty handle (logged) without a clip or
    // when the component is not active and enabled.
    AudioPlayHandle Play();
    void Stop();
    // Holds the position; IsPlaying() reads false until UnPause().
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip.
    float PlaybackTime() const;
    // Clamped to the clip's length; nothing without a clip.
    void SetPlaybackTime(float seconds);
    // Counts plays; a handle compares it with its own.
    uint32_t PlayId() const { return _playId; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioService;

    // Moves the play on by real seconds; false once it has ended.
    bool Advance(double seconds);
    void FillVoice(AudioVoice& voice, float groupGain) const;
    void Enlist();

    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _output;
    double _position = 0.0;  // clip frames
    float _volume = 1.0f;
    float _pitch = 1.0f;
    uint32_t _playId = 0;
    uint32_t _seekSerial = 0;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    bool _playing = false;
    bool _paused = false;
    bool _listed = false;  // on the service's playing list
};

} // namespace Engine
