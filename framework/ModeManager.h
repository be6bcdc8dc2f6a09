#pragma once

#include "engine/core/Event.h"
#include "framework/BaseManager.h"
#include "framework/Mode.h"

#include <any>
#include <concepts>
#include <memory>
#include <vector>

namespace Zorvex::Tandrel {

// Switches between modes. The mode being replaced stays alive (its screens still showing) until
// the new one continues loading or is ready. At most one replaced mode is kept: a change while
// another is still loading drops the loading one. A failed mode stays current, undisposed and never
// stepped, beside the one before it, until the next change drops it.
class ModeManager final : public BaseManager {
public:
    ModeManager() = default;
    ~ModeManager() override;

    Mode* CurrentMode() const { return _currentMode.get(); }
    // The mode replaced by the last change, until the new one continues or is ready.
    Mode* PreviousMode() const { return _previousMode.get(); }

    // Returns when the new mode's LoadAssets returns, which may be before it is ready.
    template <class TMode>
        requires std::derived_from<TMode, Mode> && std::default_initializable<TMode>
    void ChangeMode(const std::vector<std::any>& args = {}) {
        RetireCurrentForChange();
        StartNewMode(std::make_unique<TMode>(), args);
    }

    void OnUpdate(float& deltaTime) override;

    Engine::Event<void(Mode&)> ModeChanged;
    Engine::Event<void(Mode&)> ModeReady;
    Engine::Event<void(Mode&)> LoadingModeFailed;
    Engine::Event<void(Mode&, float)> ModeLoadProgress;

protected:
    void OnDispose() override;

private:
    void RetireCurrentForChange();
    void StartNewMode(std::unique_ptr<Mode> mode, const std::vector<std::any>& args);
    void HandleModeReady(Mode& mode);
    void HandleModeLoadFailed(Mode& mode);
    void HandleLoadProgress(Mode& mode, float progress);
    void HandleLoadContinued(Mode& mode);
    void RegisterToModeEvents(Mode& mode);
    void UnregisterFromModeEvents(Mode& mode);
    void DisposePreviousMode();
    // Disposes at once; frees later, as the mode may be running the code that got it disposed.
    void Retire(std::unique_ptr<Mode> mode);

    std::unique_ptr<Mode> _currentMode;
    std::unique_ptr<Mode> _previousMode;
    bool _listening = false;  // subscribed to the current mode, whose load has not ended
    std::vector<std::unique_ptr<Mode>> _retiredModes;
};

} // namespace Zorvex::Tandrel
