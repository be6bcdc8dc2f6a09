/*
 * Spins a coin and raises OnPickup when the touching body, or one of its parents, is a Player;
 * other bodies raise nothing.
 */
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"

#include "game/core/players/Player.h"
#include "game/weekly/frame/BodyLookup.h"

namespace Zorvex::Project {

CoinPickup::CoinPickup() { SetSpin(SPIN_DEGREES_PER_SECOND, SpinStep::PerSecond); }

void CoinPickup::Initialize() { StartSpin(); }

bool CoinPickup::Collect(Engine::Collider& body) {
    if (!BodyLookup::OnBodyOrParents<Player>(body)) return false;
    OnPickup.Raise(this);
    return true;
}

} // namespace Zorvex::Project
