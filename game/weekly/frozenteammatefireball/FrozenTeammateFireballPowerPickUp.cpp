/*
 * Spins a pickup by a fixed step each frame and hands it to a body that carries the fireball
 * power. Collecting plays a sound, readies the power's button and then raises OnPickup.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPowerPickUp.h"

#include "game/weekly/frame/BodyLookup.h"
#include "framework/AudioManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"

namespace Zorvex::Project {

FrozenTeammateFireballPowerPickUp::FrozenTeammateFireballPowerPickUp() {
    SetSpin(DEGREES_PER_FRAME, SpinStep::PerFrame);
    StartSpin();
}

// A body with no power on itself or its parents returns false, with no sound and no event.
bool FrozenTeammateFireballPowerPickUp::Collect(Engine::Collider& body) {
    FrozenTeammateFireballPower* power = BodyLookup::OnBodyOrParents<FrozenTeammateFireballPower>(body);
    if (!power) return false;
    if (GameController* root = GameController::Instance())
        if (Tandrel::AudioManager* audio = root->AudioManager())
            (void)audio->Play(AssetPaths::Audio::SuperPowers::DiceMissleBlockImpactSFX, "SFX", false, 1.0f);
    power->PickedUp();
    OnPickup.Raise(this);
    return true;
}

} // namespace Zorvex::Project
