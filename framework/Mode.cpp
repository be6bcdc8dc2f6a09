/*
 * Keeps a mode's state flags and turns its load reports into events for subscribers.
 */
#include "framework/Mode.h"

#include <cmath>

namespace Zorvex::Tandrel {

void Mode::Dispose() {
    if (_disposed) return;
    // Set before OnDispose, so a Dispose call made from inside the hook returns at once.
    _disposed = true;
    OnDispose();
    Ready.Clear();
    LoadFailed.Clear();
    LoadProgress.Clear();
    LoadContinued.Clear();
}

void Mode::Pause() {
    _isPaused = true;
    OnPaused();
}

void Mode::Resume() {
    _isPaused = false;
    OnResumed();
}

void Mode::ReportProgress(float progress) {
    const float clamped = std::isnan(progress) ? 0.0f : std::fmin(std::fmax(progress, 0.0f), 1.0f);
    LoadProgress.Raise(*this, clamped);
}

void Mode::ContinueLoad() { LoadContinued.Raise(*this); }

void Mode::MarkAsReady() {
    // Set before raising, so listeners already find IsReady true.
    _isReady = true;
    Ready.Raise(*this);
}

void Mode::MarkAsFailed() { LoadFailed.Raise(*this); }

} // namespace Zorvex::Tandrel
