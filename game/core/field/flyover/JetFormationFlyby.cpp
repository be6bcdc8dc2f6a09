/*
 * Flies a formation along one straight leg with three tweens that share a delay. Configure stores
 * the settings, OnCreate records the start position and collects the aircraft, StartFlyby puts the
 * formation back at that start and launches sound and tweens, and FlybyComplete reports the
 * arrival and hides the object later. Configure has to come before OnCreate, which reads the
 * formation only once.
 */
#include "game/core/field/flyover/JetFormationFlyby.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tween.h"
#include "framework/AudioManager.h"
#include "game/core/field/flyover/FlybyAircraft.h"
#include "game/shell/GameController.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

void JetFormationFlyby::Configure(const Settings& settings) {
    _formation = settings.formation;
    _targetPoint = settings.targetPoint;
    // The flight time is divided by the speed, so zero or less becomes 1.
    _flightSpeed = settings.flightSpeed > 0.0f ? settings.flightSpeed : 1.0f;
    _startAngle = settings.startAngle;
    _endingAngle = settings.endingAngle;
    _sound = settings.sound;
}

void JetFormationFlyby::OnCreate() {
    Engine::SceneObject* formation = _formation.Get();
    if (!formation) return;
    _formationStart = formation->GetTransform().LocalPosition();
    std::vector<FlybyAircraft*> aircraft;
    formation->GetComponentsInChildren(aircraft, true);
    _aircraft.assign(aircraft.begin(), aircraft.end());
    SetVFXActive(false);
}

void JetFormationFlyby::SetVFXActive(bool isActive) {
    for (const auto& aircraft : _aircraft)
        if (FlybyAircraft* live = aircraft.Get()) live->SetVFXActive(isActive);
}

bool JetFormationFlyby::StartFlyby(float delayed) {
    Engine::SceneObject* target = _targetPoint.Get();
    Engine::SceneObject* formation = _formation.Get();
    if (!target || !formation) return false;
    delayed = std::max(0.0f, delayed);

    // The jet is heard a little before it comes into view.
    const float soundDelay = std::max(0.0f, delayed - SOUND_LEAD_SECONDS);
    const auto playSound = [this] {
        const GameController* root = GameController::Instance();
        if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) (void)audio->Play(_sound, "SFX", false, 1.0f);
    };
    // Drops the sound and the hide still pending from an earlier flight; a leftover hide would
    // switch the object off in the middle of this one.
    Engine::CancelInvoke(*this);
    // A delay of 2 puts the sound at 1.2 seconds; 0.5 would give -0.3, which is raised to 0 and
    // plays at once.
    if (soundDelay <= 0.0f) {
        playSound();
    } else {
        Engine::Invoke(*this, "FlybySound", playSound, soundDelay);
    }

    Engine::Tween::Cancel(*formation);
    Engine::Transform& placement = formation->GetTransform();
    placement.SetLocalEulerAngles({0.0f, 0.0f, _startAngle});
    placement.SetLocalScale(glm::vec3(START_SCALE));
    placement.SetLocalPosition(_formationStart);

    GetSceneObject().SetActive(true);
    const glm::vec3 to = target->GetTransform().LocalPosition();
    // Measured after the reset, so a restart covers the full distance: 100 units at speed 50 take
    // 2 seconds, with full size reached after 1.
    const float seconds = glm::distance(to, placement.LocalPosition()) / _flightSpeed;
    formation->SetActive(true);
    SetVFXActive(true);
    _flying = true;

    Engine::Tween::Scale(*formation, glm::vec3(1.0f), seconds * 0.5f).SetDelay(delayed);
    Engine::Tween::LocalMove(*formation, to, seconds).SetDelay(delayed);
    // Completion hangs on this tween alone; it shares the move's delay and length, so it ends with
    // the arrival.
    Engine::Tween::LocalRotate(*formation, glm::vec3(_endingAngle, 0.0f, _startAngle), seconds)
        .SetDelay(delayed)
        .OnComplete({this, &JetFormationFlyby::FlybyComplete});
    return true;
}

void JetFormationFlyby::FlybyComplete() {
    _flying = false;
    OnFlybyComplete();
    Engine::Invoke(*this, "FlybyHide", [this] { GetSceneObject().SetActive(false); }, HIDE_DELAY_SECONDS);
}

} // namespace Zorvex::Project
