/*
 * Runs a playback clock in steps: Play arms a pending start, the next update raises Started
 * without moving the clock, and later updates advance it.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/core/Scene.h"

namespace Engine {

void VideoPlayer::SetClip(VideoClip clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Play() {
    if (_clip.name.empty() || _playing) return;
    _playing = true;
    _startPending = true;
}

void VideoPlayer::Stop() {
    _playing = false;
    _startPending = false;
    _time = 0;
}

void VideoPlayer::OnUpdate() {
    if (!_playing) return;
    if (_startPending) {
        // Playback begins on the step after Play, as a prepared clip would.
        _startPending = false;
        Started.Raise(*this);
        return;
    }
    _time += static_cast<double>(GetScene().GetTime().deltaTime()) * playbackSpeed;
    if (_time < _clip.length) return;
    // Subtracting keeps the overshoot, so a looping 10 second clip at 10.25 goes on from 0.25. A
    // zero length would never leave the inner loop.
    if (isLooping && _clip.length > 0) {
        while (_time >= _clip.length) _time -= _clip.length;
    } else {
        _time = _clip.length;
        _playing = false;
    }
    Finished.Raise(*this);
}

} // namespace Engine
