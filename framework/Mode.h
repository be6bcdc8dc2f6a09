#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <any>
#include <vector>

namespace Zorvex::Tandrel {

class Mode;
class ModeManager;

using EventDelegate = Engine::Delegate<void(Mode&)>;
using LoadProgressDelegate = Engine::Delegate<void(Mode&, float)>;

// One phase of the run: a plain object started by the ModeManager with an array of untyped
// arguments. It reports progress, that the old mode may go (ContinueLoad), readiness or failure.
class Mode {
public:
    Mode() = default;
    virtual ~Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    // Once: marks the mode disposed, runs OnDispose, then drops every subscriber of its events.
    virtual void Dispose();
    virtual void LoadAssets(const std::vector<std::any>& args) = 0;
    // Per-frame step, called by the manager while the mode is ready.
    virtual void Tick(float& /*deltaTime*/) {}

    bool IsReady() const { return _isReady; }
    bool IsPaused() const { return _isPaused; }
    bool IsDisposed() const { return _disposed; }

    void Pause();
    void Resume();
    // Raises LoadProgress with the progress clamped to 0..1.
    void ReportProgress(float progress);
    void ContinueLoad();
    void MarkAsReady();
    void MarkAsFailed();

    // The manager that started this mode (write-only from outside).
    void SetManager(ModeManager* manager) { _modeManager = manager; }

    Engine::Event<void(Mode&)> Ready;
    Engine::Event<void(Mode&)> LoadFailed;
    Engine::Event<void(Mode&, float)> LoadProgress;
    Engine::Event<void(Mode&)> LoadContinued;

protected:
    virtual void OnDispose() = 0;
    virtual void OnPaused() {}
    virtual void OnResumed() {}

    ModeManager* Manager() const { return _modeManager; }

private:
    bool _disposed = false;
    bool _isPaused = false;
    bool _isReady = false;
    ModeManager* _modeManager = nullptr;  // the owner, borrowed
};

} // namespace Zorvex::Tandrel
