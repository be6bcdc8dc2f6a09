/*
 * Gives the offensive players a flight power each and keeps the ball carrier's one switched on and
 * linked to the power button. CustomSetup hooks ActivateForPlayer to OnReceivedBall, so a catch
 * retires the former carrier's power before the new one is linked. PopulatePlay, PlayStart and
 * PlayComplete then switch that current power, and the start and end of a play also switch the
 * shock of the barriers. Cleanup takes the hooks off before it removes the powers, so a late catch
 * cannot pick up one that is going away.
 */
#include "game/powers/modes/FlightMode.h"

#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/FieldBarrierSystem.h"
#include "game/powers/FlightPower.h"
#include "game/shell/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Project {

void FlightMode::CustomSetup() {
    const Engine::Delegate<void(Player*)> onReceived(this, &FlightMode::ActivateForPlayer);
    for (const Engine::Ref<Player>& ref : _offensivePlayers) {
        Player* player = ref.Get();
        if (!player) continue;
        auto* power = player->GetSceneObject().AddComponent<FlightPower>();
        power->Init();
        // Removing first leaves a single hook on the player; a doubled one would run the whole
        // hand-over twice for one catch.
        player->OnReceivedBall.RemoveAll(onReceived);
        player->OnReceivedBall.Add(onReceived);
    }

    Field* field = _field.Get();
    if (const auto system = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::SuperPowers::FlyingBarriers)) {
        // Stays empty if the template's root has no FieldBarrierSystem, and the later methods then
        // skip the barriers.
        if (Engine::SceneObject* instance = GetScene().Instantiate(system, field ? &field->GetTransform() : nullptr))
            _barrierSystem = instance->GetComponent<FieldBarrierSystem>();
    } else {
        Engine::Log::Warning("FlightMode: no barrier system template, no barriers");
    }

    for (const Engine::Ref<Player>& ref : _defensivePlayers)
        if (Player* defender = ref.Get()) defender->SetSpeedModifier(DEFENDER_SPEED_MODIFIER);

    // The pylons wear the defense's jersey and skin.
    std::shared_ptr<Engine::Texture2D> teamTexture;
    std::shared_ptr<Engine::Texture2D> skinTexture;
    if (!_defensivePlayers.empty())
        if (const Player* first = _defensivePlayers.front().Get())
            if (const auto* body = first->GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
                const auto& materials = body->GetSharedMaterials();
                // Each slot is checked on its own: a body with two materials still gives the slot
                // 0 texture and leaves skinTexture null.
                if (materials.size() > 0 && materials[0]) teamTexture = materials[0]->MainTexture();
                if (materials.size() > 2 && materials[2]) skinTexture = materials[2]->MainTexture();
            }
    if (FieldBarrierSystem* barriers = _barrierSystem.Get())
        barriers->SetupForChallengeLevel(teamTexture, skinTexture, Difficulty());
}

void FlightMode::ActivateForPlayer(Player* targetPlayer) {
    if (FlightPower* current = _flightPower.Get()) {
        // When the same player receives the ball again, this ends his running flight and the lines
        // below enable the very same power anew.
        current->SetRemainingDuration(0.0f);
        current->DeactivatePower();
        current->SetPowerEnabled(false);
        UnlinkFromPowerButton(current);
    }
    FlightPower* next = targetPlayer ? LiveComponent<FlightPower>(targetPlayer->GetSceneObject()) : nullptr;
    // Stored even when null, so after a hand-over to nobody the play methods have no old power
    // left to switch back on.
    _flightPower = next;
    if (!next) return;
    LinkToPowerButton(*next, true);
    next->SetPowerEnabled(true);
}

void FlightMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) {
    if (FlightPower* current = _flightPower.Get()) current->SetPowerEnabled(false);
    // Just the first point of the line counts; with an empty list the barriers are not checked for
    // this play.
    if (FieldBarrierSystem* barriers = _barrierSystem.Get(); barriers && !lineOfScrimmage.empty())
        barriers->ValidateBarrierPositions(lineOfScrimmage.front());
}

void FlightMode::PlayStart() {
    if (FlightPower* current = _flightPower.Get()) current->SetPowerEnabled(true);
    if (FieldBarrierSystem* barriers = _barrierSystem.Get()) barriers->SetBarriersWillShock(true);
}

void FlightMode::PlayComplete() {
    if (FlightPower* current = _flightPower.Get()) current->SetPowerEnabled(false);
    if (FieldBarrierSystem* barriers = _barrierSystem.Get()) barriers->SetBarriersWillShock(false);
}

void FlightMode::Cleanup() {
    UnhookOffense({this, &FlightMode::ActivateForPlayer});
    _flightPower.Reset();
    // A flyer is put back on the ground as his power goes.
    ForEachOn<FlightPower>(_offensivePlayers, [](FlightPower& power) {
        power.Ground();
        RemovePower(power);
    });
    if (FieldBarrierSystem* barriers = _barrierSystem.Get()) GetScene().Destroy(barriers->GetSceneObject());
    _barrierSystem.Reset();
}

FlightPower* FlightMode::CurrentFlightPower() const {
    return _flightPower.Get();
}

FieldBarrierSystem* FlightMode::BarrierSystem() const {
    return _barrierSystem.Get();
}

} // namespace Zorvex::Project
