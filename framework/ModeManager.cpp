#include "framework/ModeManager.h"

#include "engine/core/Log.h"

namespace Zorvex::Tandrel {

ModeManager::~ModeManager() = default;

void ModeManager::RetireCurrentForChange() {
    if (!_currentMode) return;  // first change
    Mode& current = *_currentMode;
    const bool loading = _listening;
    const bool failed = !loading && !current.IsReady();
    if (loading) UnregisterFromModeEvents(current);
    if (_previousMode && (loading || failed)) {
        // Still loading behind its cover, or failed: the previous mode is the one on screen, keep it.
        Engine::Log::Info(failed ? "[ModeManager] ChangeMode after a failed load: dropping the failed mode"
                                 : "[ModeManager] ChangeMode while a mode was loading: dropping the loading mode");
        Retire(std::move(_currentMode));
        return;
    }
    // Nothing should be here (ready and continued modes have disposed it), but never orphan one.
    if (_previousMode) DisposePreviousMode();
    _previousMode = std::move(_currentMode);
}

void ModeManager::StartNewMode(std::unique_ptr<Mode> mode, const std::vector<std::any>& args) {
    Mode& started = *mode;
    _currentMode = std::move(mode);
    started.SetManager(this);
    RegisterToModeEvents(started);
    ModeChanged.Raise(started);
    // The mode may finish, or start the next change, inside LoadAssets: touch nothing afterwards.
    started.LoadAssets(args);
}

void ModeManager::RegisterToModeEvents(Mode& mode) {
    mode.Ready += {this, &ModeManager::HandleModeReady};
    mode.LoadFailed += {this, &ModeManager::HandleModeLoadFailed};
    mode.LoadProgress += {this, &ModeManager::HandleLoadProgress};
    mode.LoadContinued += {this, &ModeManager::HandleLoadContinued};
    _listening = true;
}

void ModeManager::UnregisterFromModeEvents(Mode& mode) {
    mode.Ready -= {this, &ModeManager::HandleModeReady};
    mode.LoadFailed -= {this, &ModeManager::HandleModeLoadFailed};
    mode.LoadProgress -= {this, &ModeManager::HandleLoadProgress};
    mode.LoadContinued -= {this, &ModeManager::HandleLoadContinued};
    if (&mode == _currentMode.get()) _listening = false;
}

void ModeManager::HandleLoadContinued(Mode& /*mode*/) { DisposePreviousMode(); }

void ModeManager::HandleModeReady(Mode& mode) {
    DisposePreviousMode();
    UnregisterFromModeEvents(mode);
    ModeReady.Raise(mode);
}

void ModeManager::HandleModeLoadFailed(Mode& mode) {
    UnregisterFromModeEvents(mode);
    // The failed mode stays current (never stepped, as it is not ready) and the previous one alive;
    // nothing is retried or rolled back.
    Engine::Log::Error(_previousMode ? "[ModeManager] loading a mode failed; the previous mode stays alive"
                                     : "[ModeManager] loading a mode failed");
    LoadingModeFailed.Raise(mode);
}

void ModeManager::HandleLoadProgress(Mode& mode, float progress) { ModeLoadProgress.Raise(mode, progress); }

void ModeManager::DisposePreviousMode() {
    if (_previousMode) Retire(std::move(_previousMode));
}

void ModeManager::Retire(std::unique_ptr<Mode> mode) {
    mode->Dispose();
    _retiredModes.push_back(std::move(mode));
}

void ModeManager::OnUpdate(float& deltaTime) {
    _retiredModes.clear();
    if (_currentMode && _currentMode->IsReady() && !_currentMode->IsDisposed()) _currentMode->Tick(deltaTime);
}

void ModeManager::OnDispose() {
    if (_currentMode) {
        _listening = false;
        Retire(std::move(_currentMode));
    }
    // Owned as well: a replaced mode still waiting goes with the manager rather than undisposed.
    DisposePreviousMode();
    ModeReady.Clear();
    LoadingModeFailed.Clear();
}

} // namespace Zorvex::Tandrel
