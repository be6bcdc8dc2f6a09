/*
 * Keeps the play state of one clip: a position in clip frames plus the playing and paused flags.
 * Play and UnPause enlist the source with the scene's AudioService, Advance moves the position by
 * elapsed seconds and ends or wraps the play, and FillVoice copies the state into an AudioVoice. A
 * new _playId or _seekSerial makes the SoftwareMixer drop its own position and start from the one
 * given here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Frame sums drift by far less than this; without it a clip whose length is a whole number of
// frames could outlast its last frame by a rounding error.
constexpr double END_TOLERANCE_FRAMES = 1e-6;

} // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    // Stop zeroes _position, which counts frames of the old clip and could mean another time in
    // the new one.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would pass a NaN through, since its comparisons with NaN are false.
    if (std::isnan(volume)) {
        Log::Warning(fmt::format("Audio source on {}: volume that is not a number ignored", Name()));
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        Log::Warning(fmt::format("Audio source on {}: pitch that is not a number ignored", Name()));
        return;
    }
    _pitch = std::clamp(pitch, 0.0f, MAX_PITCH);
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    _output = std::move(group);
    if (_playing) Enlist();  // so the service follows the new group's mixer
}

AudioPlayHandle AudioSource::Play() {
    if (!_clip) {
        Log::Warning(fmt::format("Audio source on {}: Play without a clip", Name()));
        return {};
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(fmt::format("Audio source on {}: cannot play while inactive or disabled", Name()));
        return {};
    }
    if (++_playId == 0) ++_playId;  // 0 is the empty handle's
    _position = 0.0;
    _playing = true;
    _paused = false;
    Enlist();
    return {*this, _playId};
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _position = 0.0;
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused || !IsActiveAndEnabled()) return;
    _paused = false;
    _playing = true;
    Enlist();
}

float AudioSource::PlaybackTime() const {
    return _clip ? static_cast<float>(_position / _clip->Frequency()) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (!_clip) return;
    if (std::isnan(seconds)) {
        Log::Warning(fmt::format("Audio source on {}: playback time that is not a number ignored", Name()));
        return;
    }
    // Clamped in seconds, then stored as frames: 1.5 s into a 48000 Hz clip becomes frame 72000.
    // The new serial makes the mixer restart the voice there.
    _position = std::clamp(static_cast<double>(seconds), 0.0, _clip->LengthSeconds()) * _clip->Frequency();
    ++_seekSerial;
}

void AudioSource::OnEnable() {
    if (!_playOnEnable) return;
    if (!_clip) {
        Log::Warning(fmt::format("Audio source on {}: set to play when enabled, but has no clip", Name()));
        return;
    }
    Play();
}

// Stop also clears _paused, so UnPause cannot resume the play after the component is enabled
// again.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::Advance(double seconds) {
    if (!_playing || !_clip) return false;
    const auto length = static_cast<double>(_clip->FrameCount());
    // At pitch 2, 0.25 s of a 48000 Hz clip adds 24000 frames; at pitch 0 the position stands
    // still.
    _position += seconds * _clip->Frequency() * _pitch;
    if (_position < length - END_TOLERANCE_FRAMES) return true;
    if (_loop && length > 0.0) {
        // fmod keeps the overshoot, so a 1000-frame loop reaching 1030 goes on from 30.
        _position = std::fmod(_position, length);
        if (_position >= length - END_TOLERANCE_FRAMES) _position = 0.0;
        return true;
    }
    Stop();
    return false;
}

void AudioSource::FillVoice(AudioVoice& voice, float groupGain) const {
    voice.source = Id();
    voice.playId = _playId;
    voice.seekSerial = _seekSerial;
    voice.clip = _clip;
    voice.startFrame = _position;
    voice.gain = _mute ? 0.0f : _volume * groupGain;
    voice.pitch = _pitch;
    voice.loop = _loop;
}

void AudioSource::Enlist() { GetScene().Service<AudioService>().Enlist(*this); }

} // namespace Engine
