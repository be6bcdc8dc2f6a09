/*
 * Passes trigger contacts to the runner found on the touching body or its parents and ignores
 * other bodies. Both callbacks may repeat freely, because Stunned drops hits while he is
 * protected.
 */
#include "game/weekly/flamingfootballmayhem/FlamingGroundDangerZone.h"

#include "engine/physics/Collider.h"
#include "game/weekly/frame/BodyLookup.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

namespace Zorvex::Project {

void FlamingGroundDangerZone::TriggerCheck(Engine::Collider& body) {
    if (FlamingFootballPlayer* runner = BodyLookup::OnBodyOrParents<FlamingFootballPlayer>(body)) runner->Stunned();
}

void FlamingGroundDangerZone::OnTriggerEnter(Engine::Collider& other) { TriggerCheck(other); }

void FlamingGroundDangerZone::OnTriggerStay(Engine::Collider& other) { TriggerCheck(other); }

} // namespace Zorvex::Project
