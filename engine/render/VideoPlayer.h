#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace Engine {

// What a video player plays: a name (its resource path) and a length. Headless there is no decoder,
// so the length is what the clip says it is.
struct VideoClip {
    std::string name;
    double length = 0;  // seconds
};

class VideoPlayer;

// A video player as state: a clip, play and stop, a clock on scaled time, and events when playback
// starts (the step after Play) and when the clip reaches its end (then it stops, or wraps when
// looping and goes on). Headless nothing is shown; a window backend draws frames at Time().
class VideoPlayer : public Component {
public:
    const VideoClip& Clip() const { return _clip; }
    // Stops the current clip.
    void SetClip(VideoClip clip);
    bool isLooping = false;
    float playbackSpeed = 1.0f;

    // Without a clip, Play does nothing.
    void Play();
    void Pause() { _playing = false; }
    // Back to the start, not playing.
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }

    Event<void(VideoPlayer&)> Started;
    // The end of the clip was reached (each time round when looping).
    Event<void(VideoPlayer&)> Finished;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    VideoClip _clip;
    double _time = 0;
    bool _playing = false;
    bool _startPending = false;
};

} // namespace Engine
