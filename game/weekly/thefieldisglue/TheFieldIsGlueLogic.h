#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/games/RunningPlayLogic.h"

namespace Zorvex::Project {

class GlueRunningBack;
class GlueZoneManager;

// The field is glue's run play ("Games/TheFieldIsGlue/TheFieldIsGlueFormation"): the run play of
// every weekly running game, with patches of glue laid one after another a little ahead of the
// runner while the play runs: after a wait of 0 to 1 s a patch appears, turns sticky 1.5 s later
// and goes 3 s after that, and the wait starts again. The runner's free-button state is handed on
// (OnButtonStateChange) and the HUD's free button loosens him (BreakFree).
class TheFieldIsGlueLogic : public RunningPlayLogic {
public:
    static constexpr float GLUE_INTERVAL = 1.0f;

    Engine::Event<void(bool)> OnButtonStateChange;

    // Template settings.
    void SetGlueManager(GlueZoneManager* manager);
    GlueZoneManager* GlueManager() const;
    GlueRunningBack* GlueRunner() const;

    bool IsGlueActive() const { return _isGlueActive; }
    float GlueTimer() const { return _glueTimer; }
    float RandomGlueInterval() const { return _randomGlueInterval; }

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateInProgressState() override;
    void OnRunningbackTackled() override;

    // The HUD's free button.
    void BreakFree();
    // The patch was removed.
    void DeactivateGlue() { _isGlueActive = false; }

protected:
    void OnPlayersDetermined() override;
    void BeforeEndOfPlay() override;

private:
    void ResetGlue();
    void ForwardButtonState(bool enabled) { OnButtonStateChange.Raise(enabled); }

    Engine::Ref<GlueZoneManager> _glueManager;
    Engine::Ref<GlueRunningBack> _glueRunner;
    bool _isGlueActive = false;
    float _glueTimer = 0.0f;
    float _randomGlueInterval = 0.0f;
};

} // namespace Zorvex::Project
