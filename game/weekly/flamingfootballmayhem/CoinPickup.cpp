#include "game/weekly/flamingfootballmayhem/CoinPickup.h"

#include "engine/core/SceneObject.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

CoinPickup::CoinPickup() { SetSpin(SPIN_DEGREES_PER_SECOND, SpinStep::PerSecond); }

void CoinPickup::Initialize() { StartSpin(); }

bool CoinPickup::Collect(Engine::SceneObject& body) {
    if (!body.GetComponentInParent<Player>()) return false;
    OnPickup.Raise(this);
    return true;
}

} // namespace Zorvex::Project
