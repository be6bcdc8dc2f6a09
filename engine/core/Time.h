#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Engine {

// Where a frame's real length comes from: a fixed step (headless, tests, replays) or the wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call answers the nominal step).
    virtual double NextFrameSeconds() = 0;
};

class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : _step(step) {}
    double NextFrameSeconds() override { return _step; }
    void SetStep(double step) { _step = step; }
    double Step() const { return _step; }

private:
    double _step;
};

class RealClock final : public Clock {
public:
    double NextFrameSeconds() override;

private:
    std::chrono::steady_clock::time_point _last{};
    bool _started = false;
};

// The scene's frame clock. Scaled frame time = real step x time scale; unscaled time advances
// by the real step whatever the scale. During fixed steps DeltaTime() answers the fixed step.
class Time {
public:
    // Static readers of the active scene's clock.
    static float DeltaTime() { return Active().deltaTime(); }
    static float UnscaledDeltaTime() { return Active().unscaledDeltaTime(); }
    static float TimeScale() { return Active().timeScale(); }
    static void SetTimeScale(float scale);
    static float FixedDeltaTime() { return Active().fixedDeltaTime(); }
    static float TimeSinceStart();           // scaled seconds since the scene started
    static float UnscaledTimeSinceStart();
    static float RealtimeSinceStartup();     // real seconds since the scene started
    static int64_t FrameCount();
    static bool InFixedStep();
    // Points the static readers at the active scene's clock (none: no scene); the scene list calls it.
    static void SetActive(Time* time) { s_active = time; }

    // Instance state, advanced by the scene.
    void BeginFrame(double realSeconds);
    void BeginFixedStep();
    void EndFixedStep();

    float deltaTime() const { return _inFixed ? _fixedDelta : _delta; }
    float unscaledDeltaTime() const { return _inFixed ? _fixedDelta : _unscaledDelta; }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    float fixedDeltaTime() const { return _fixedDelta; }
    void setFixedDeltaTime(float step);
    float maximumDeltaTime() const { return _maxDelta; }
    void setMaximumDeltaTime(float seconds) { _maxDelta = seconds; }
    double time() const { return _time; }
    double fixedTime() const { return _fixedTime; }
    double unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _realtime; }
    int64_t frameCount() const { return _frameCount; }
    bool inFixedStep() const { return _inFixed; }

    // Number of fixed steps due this frame (uses and drains the accumulator).
    int TakeFixedSteps(int maxSteps = 8);

private:
    // The active scene's clock; throws when there is none.
    static Time& Active() {
        if (!s_active) [[unlikely]]
            NoActiveScene();
        return *s_active;
    }
    [[noreturn]] static void NoActiveScene();
    static inline Time* s_active = nullptr;

    float _delta = 0, _unscaledDelta = 0, _timeScale = 1, _fixedDelta = 0.02f, _maxDelta = 1.0f / 3.0f;
    double _time = 0, _fixedTime = 0, _unscaledTime = 0, _realtime = 0, _accumulator = 0;
    int64_t _frameCount = 0;
    bool _inFixed = false;
};

} // namespace Engine
