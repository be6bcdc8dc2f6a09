/*
 * Adds the free button to the sticking of GluePlayer. AttemptFree only notes the press and starts
 * the flash and the struggle effect; OnLateUpdate then pulls the clock back, applies the factor,
 * reports a stop and times the effect. It takes the place of the base version, which would advance
 * the clock a second time, while the base OnUpdate still runs.
 */
#include "game/weekly/thefieldisglue/GlueRunningBack.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Player.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/UserDefines.h"

#include <algorithm>
#include <vector>

namespace Zorvex::Project {

void GlueRunningBack::OnStart() { SetupMaterials(); }

void GlueRunningBack::SetupMaterials() {
    // The figure's own look as it is dressed by now, and the flash over all of it.
    std::vector<Engine::Renderer*> renderers;
    if (Engine::SceneObject* model = Figure() ? Figure()->VisualMesh() : nullptr) model->GetComponentsInChildren(renderers, true);
    _swap = std::make_unique<MaterialSwap>(*this);
    _swap->SetOther(Engine::Resources::Load<Engine::Material>(HitMaterialPath));
    _swap->Capture(renderers);
}

std::string GlueRunningBack::TimesStuck() const {
    // 22 is shown as 22; 23 and 40 both become 23+.
    return _timesStuck > MAX_TIMES_STUCK_SHOWN ? std::to_string(MAX_TIMES_STUCK_SHOWN + 1) + "+" : std::to_string(_timesStuck);
}

void GlueRunningBack::StuckInGlue() {
    GluePlayer::StuckInGlue();
    ++_timesStuck;
    EnableButton.Raise(true);
}

void GlueRunningBack::FreeFromGlue() {
    GluePlayer::FreeFromGlue();
    EnableButton.Raise(false);
}

void GlueRunningBack::SetTackledInGlue() {
    if (IsStuck()) _tackledInGlue = true;
}

void GlueRunningBack::ResetTimesStuck() {
    _timesStuck = 0;
    _tackledInGlue = false;
}

void GlueRunningBack::AttemptFree() {
    if (!IsStuck()) return;
    _buttonPressed = true;
    // A flash under way isn't restarted, while the struggle time below starts anew with each
    // press.
    if (_swap && !_swap->IsFlashing()) _swap->Flash(MATERIAL_SWAP_TIME);
    _animationTime = ANIMATION_TIME;
    if (Engine::SceneObject* visuals = _visuals.Get()) visuals->SetActive(true);
}

void GlueRunningBack::OnLateUpdate() {
    Engine::SceneObject* visuals = _visuals.Get();
    if (!IsStuck()) {
        if (visuals && visuals->IsActiveSelf()) visuals->SetActive(false);
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    _inGlueTime = std::min(_inGlueTime + dt, TIME_IN_GLUE_UNTIL_STOP);
    if (_buttonPressed) {
        _buttonPressed = false;
        // The subtraction lands on 0.5 whatever the time, and the min keeps a shorter one: 2 s
        // gives 2 - 2 x (1 - 0.25) = 0.5, while 0.3 s stays 0.3. Pressing early thus costs him no
        // speed.
        _inGlueTime = std::min(_inGlueTime - 2.0f * (INV_GLUE_TIME * _inGlueTime - 0.25f), _inGlueTime);
    }
    if (ApplyFactor() <= 0.0f) {
        // _stopped remembers the last frame's state, so the action is tracked on the change to a
        // stop and not in each frame spent at 0.
        if (!_stopped)
            if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
                analytics->TrackAction(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::TheFieldIsGlue_Stopped),
                                       AnalyticsParameters{});
        _stopped = true;
        StopWhereHeStands();
    } else {
        _stopped = false;
    }
    if (_animationTime > 0.0f) {
        _animationTime -= dt;
    } else if (visuals && visuals->IsActiveSelf()) {
        visuals->SetActive(false);
    }
}

} // namespace Zorvex::Project
