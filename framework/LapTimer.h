#pragma once

#include "engine/core/Event.h"
#include "framework/ITimer.h"

#include <span>
#include <vector>

namespace Zorvex::Tandrel {

// Counts up, raises Interval once per second of running time and records lap times.
class LapTimer final : public ITimer {
public:
    static constexpr float INTERVAL = 1.0f;

    explicit LapTimer(int id) : _id(id) {}

    int ID() const override { return _id; }
    float CurrentTime() const override { return _currentTime; }
    bool IsRunning() const override { return _isRunning; }
    bool IsPaused() const override { return _isPaused; }
    bool IsDisposed() const override { return _disposed; }
    const std::vector<float>& LapTimes() const { return _lapTimes; }

    void Begin() override;
    void Stop() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;
    void Tick(float& deltaTime) override;
    void Dispose() override;

    // Sets the lap's time (negative counts as 0) and replaces the lap list; running state stays.
    void Restore(float time, std::span<const float> lapTimes = {});
    void NewLap();

    Engine::Event<void(LapTimer&)> Interval;

private:
    void ThrowIfDisposed(const char* message) const;

    int _id;
    float _currentTime = 0;
    float _accumulatedTime = 0;
    std::vector<float> _lapTimes;
    bool _isRunning = false;
    bool _isPaused = false;
    bool _disposed = false;
    bool _disposing = false;
};

} // namespace Zorvex::Tandrel
