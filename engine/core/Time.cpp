/*
 * Turns real frame lengths into the scene's scaled, unscaled and fixed-step time. BeginFrame adds
 * a frame to the totals and to an accumulator, TakeFixedSteps then draws whole fixed steps from
 * it, and each step is to be enclosed by BeginFixedStep and EndFixedStep. Totals are kept as
 * doubles; the static readers narrow the times to float.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

double RealClock::NextFrameSeconds() {
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier reading to measure from, so it answers a nominal 1/60 s.
    if (!_started) {
        _started = true;
        _last = now;
        return 1.0 / 60.0;
    }
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
}

void Time::NoActiveScene() { throw std::logic_error("No active scene"); }

void Time::SetTimeScale(float scale) { Active().setTimeScale(scale); }
// Float precision drops as time grows: from 131072 s, about 36 hours, neighbouring values are 1/64
// s apart.
float Time::TimeSinceStart() { return static_cast<float>(Active().time()); }
float Time::UnscaledTimeSinceStart() { return static_cast<float>(Active().unscaledTime()); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Active().realtimeSinceStartup()); }
int64_t Time::FrameCount() { return Active().frameCount(); }
bool Time::InFixedStep() { return Active().inFixedStep(); }

// Zero is allowed and halts scaled time. A new scale counts from the next BeginFrame; the current
// frame's delta stays as it is.
void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Time scale must be a finite number of zero or more; ignored");
        return;
    }
    _timeScale = scale;
}

void Time::setFixedDeltaTime(float step) {
    // With a zero step, TakeFixedSteps would subtract nothing and run to its limit on each call.
    if (!std::isfinite(step) || step <= 0) {
        Log::Warning("Fixed step must be positive; ignored");
        return;
    }
    _fixedDelta = step;
}

void Time::BeginFrame(double realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    ++_frameCount;
    _realtime += realSeconds;
    // Only _realtime gets the full length. With the default limit of 1/3 s and a scale of 0.5, a 2
    // s hitch adds 2 to real time, 1/3 to unscaled time and 1/6 to scaled time and the
    // accumulator.
    const double clamped = std::min(realSeconds, static_cast<double>(_maxDelta));
    _unscaledDelta = static_cast<float>(clamped);
    _unscaledTime += clamped;
    _delta = static_cast<float>(clamped * _timeScale);
    _time += clamped * _timeScale;
    _accumulator += clamped * _timeScale;
}

int Time::TakeFixedSteps(int maxSteps) {
    // Frame lengths and the fixed step rarely match to the last bit (1/60 as double against 1/60 as
    // float); a small tolerance, and snapping what is left to zero, keeps them in lockstep without drift.
    const double step = _fixedDelta;
    const double tolerance = step * 1e-4;
    int steps = 0;
    while (_accumulator + tolerance >= step && steps < maxSteps) {
        _accumulator -= step;
        if (std::fabs(_accumulator) < tolerance) _accumulator = 0;
        ++steps;
    }
    // Drops most of the backlog after a long frame. With a 0.02 step, 1/3 s holds 16 steps; 8 are
    // taken and the remaining 0.173 is cut to 0.02, so the next frame doesn't have to catch up.
    if (steps == maxSteps) _accumulator = std::min(_accumulator, step);
    return steps;
}

void Time::BeginFixedStep() {
    _inFixed = true;
    _fixedTime += _fixedDelta;
}

void Time::EndFixedStep() { _inFixed = false; }

} // namespace Engine
