/*
 * Gives the offense stealth powers, makes giants of the defense, and lets the ball carrier's
 * stealth steer the defenders. A catch runs ActivateForPlayer, which moves the button link and the
 * two stealth hooks from the former carrier's power to the new one. Through those hooks
 * StealthActivated scatters the defense and StealthDeactivated sends it charging at the player.
 * The power held in _stealthPower is the one that the start and end of a play switch.
 */
#include "game/powers/modes/StealthAndGiantsGameMode.h"

#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/players/Receiver.h"
#include "game/powers/StealthPower.h"
#include "game/powers/effects/GiantSizePower.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

namespace {
// Where the scattering defenders head; a stream of its own keeps the other draws of a seeded run put.
constexpr std::string_view RANDOM_STREAM = "StealthAndGiantsGameMode";
}

void StealthAndGiantsGameMode::CustomSetup() {
    const Engine::Delegate<void(Player*)> onReceived(this, &StealthAndGiantsGameMode::ActivateForPlayer);
    for (const Engine::Ref<Player>& ref : _offensivePlayers) {
        Player* player = ref.Get();
        if (!player) continue;
        auto* power = player->GetSceneObject().AddComponent<StealthPower>();
        power->Init();
        // Keeps the hook single, so one catch cannot activate a receiver's stealth twice.
        player->OnReceivedBall.RemoveAll(onReceived);
        player->OnReceivedBall.Add(onReceived);
    }
    for (const Engine::Ref<Player>& ref : _defensivePlayers) {
        Player* defender = ref.Get();
        if (!defender) continue;
        auto* giant = defender->GetSceneObject().AddComponent<GiantSizePower>();
        giant->Init();
        giant->SupersizeTarget(Difficulty());
    }
}

// Works on whatever _stealthPower holds, so it has to run before that reference is replaced or
// reset.
void StealthAndGiantsGameMode::UnhookCurrent() {
    StealthPower* current = _stealthPower.Get();
    if (!current) return;
    current->OnStealthActivated.RemoveAll({this, &StealthAndGiantsGameMode::StealthActivated});
    current->OnStealthDeactivated.RemoveAll({this, &StealthAndGiantsGameMode::StealthDeactivated});
}

void StealthAndGiantsGameMode::ActivateForPlayer(Player* targetPlayer) {
    if (StealthPower* current = _stealthPower.Get()) {
        current->SetPowerEnabled(false);
        UnhookCurrent();
        UnlinkFromPowerButton(current);
    }
    StealthPower* next = targetPlayer ? LiveComponent<StealthPower>(targetPlayer->GetSceneObject()) : nullptr;
    _stealthPower = next;
    if (!next) return;
    LinkToPowerButton(*next, true);
    next->SetPowerEnabled(true);
    // Hooked before the activation at the end, so the stealth a receiver gains with his catch
    // already scatters the defense.
    next->OnStealthActivated.RemoveAll({this, &StealthAndGiantsGameMode::StealthActivated});
    next->OnStealthActivated.Add({this, &StealthAndGiantsGameMode::StealthActivated});
    next->OnStealthDeactivated.RemoveAll({this, &StealthAndGiantsGameMode::StealthDeactivated});
    next->OnStealthDeactivated.Add({this, &StealthAndGiantsGameMode::StealthDeactivated});
    // A receiver turns ghost as he catches.
    if (targetPlayer->GetSceneObject().GetComponent<Receiver>() && next->ActivatePower()) next->ActivateStealth();
}

void StealthAndGiantsGameMode::PlayStart() {
    if (StealthPower* current = _stealthPower.Get()) current->SetPowerEnabled(true);
}

void StealthAndGiantsGameMode::PlayComplete() {
    StealthPower* current = _stealthPower.Get();
    if (!current) return;
    // Comes before the switch-off, so a stealth that ends with it does not set the defenders
    // charging after the play. PlayStart does not restore these hooks; the next ActivateForPlayer
    // does.
    UnhookCurrent();
    current->SetPowerEnabled(false);
}

void StealthAndGiantsGameMode::Cleanup() {
    if (StealthPower* current = _stealthPower.Get()) {
        UnhookCurrent();
        current->SetPowerEnabled(false);
    }
    _stealthPower.Reset();
    // Taken off before the powers are removed, so that a catch can no longer choose one of them as
    // current.
    UnhookOffense({this, &StealthAndGiantsGameMode::ActivateForPlayer});
    // A ghost turns back into himself as his power goes.
    ForEachOn<StealthPower>(_offensivePlayers, [](StealthPower& ghost) {
        ghost.Reset();
        RemovePower(ghost);
    });
    // Back to their own size at once: the next mode's giants start from the defenders as they were.
    ForEachOn<GiantSizePower>(_defensivePlayers, [](GiantSizePower& giant) {
        giant.Restore();
        RemovePower(giant);
    });
}

void StealthAndGiantsGameMode::StealthActivated(Player* player) {
    (void)player;
    const bool level1 = Difficulty() == SuperheroModeDifficulty::Level1;
    const Field* field = _field.Get();
    // Without a field the runners are sent towards the origin instead.
    const glm::vec3 top = field ? field->fullFieldTopMiddle() : glm::vec3(0.0f);
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    size_t i = 0;
    for (const Engine::Ref<Player>& ref : _defensivePlayers) {
        Player* defender = ref.Get();
        if (!defender) {
            // Empty slots count as well, so a defender's part depends on his place in the list and
            // not on how many others are left.
            ++i;
            continue;
        }
        // On Level1 the whole defense runs straight on. Above it every third one does: of eleven
        // defenders, those at 0, 3, 6 and 9, while the other seven head for the top of the field.
        if (level1 || i % 3 == 0) {
            // Himself as the one to block: he runs straight on the way he faces.
            defender->SetImpedeTarget(defender);
        } else {
            // Each one draws his own x offset, so the group fans out around the top middle and
            // stops 5 units short of it in z.
            defender->SetFixedDestination(top + glm::vec3(static_cast<float>(random.Range(-8, 8)), 0.0f, -5.0f));
        }
        defender->SetSpeedModifier(SCATTER_SPEED_MODIFIER);
        ++i;
    }
}

void StealthAndGiantsGameMode::StealthDeactivated(Player* player) {
    for (const Engine::Ref<Player>& ref : _defensivePlayers) {
        Player* defender = ref.Get();
        if (!defender) continue;
        // Replaces the scatter speed for the whole defense, whichever way each defender was sent.
        defender->SetSpeedModifier(CHARGE_SPEED_MODIFIER);
        defender->SetTackleTarget(player, false);
    }
}

// Defenders without a live GiantSizePower are passed over, so before CustomSetup has given them
// one this changes nothing.
void StealthAndGiantsGameMode::SupersizeDefense(bool isSuperSized) {
    for (const Engine::Ref<Player>& ref : _defensivePlayers) {
        const Player* defender = ref.Get();
        GiantSizePower* giant = defender ? LiveComponent<GiantSizePower>(defender->GetSceneObject()) : nullptr;
        if (!giant) continue;
        if (isSuperSized)
            giant->SupersizeTarget(Difficulty());
        else
            giant->ShrinkTarget(Difficulty());
    }
}

StealthPower* StealthAndGiantsGameMode::CurrentStealthPower() const {
    return _stealthPower.Get();
}

} // namespace Zorvex::Project
