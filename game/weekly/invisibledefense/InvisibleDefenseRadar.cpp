/*
 * Passes a collider's entry on to the InvisibleDefensePlayer found on that body or its parents;
 * other colliders are ignored.
 */
#include "game/weekly/invisibledefense/InvisibleDefenseRadar.h"

#include "game/weekly/frame/BodyLookup.h"
#include "game/weekly/invisibledefense/InvisibleDefensePlayer.h"

namespace Zorvex::Project {

void InvisibleDefenseRadar::OnTriggerEnter(Engine::Collider& other) {
    if (InvisibleDefensePlayer* defender = BodyLookup::OnBodyOrParents<InvisibleDefensePlayer>(other)) defender->HitByRadar();
}

} // namespace Zorvex::Project
