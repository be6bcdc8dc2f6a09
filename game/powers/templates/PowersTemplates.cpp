/*
 * Ties each template path to the function that builds it. A path already in the store keeps its
 * template, so calling Register again, or after something else has claimed a path, replaces
 * nothing.
 */
#include "game/powers/templates/PowersTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PowersTemplates::Register(Engine::ResourceStore& store) {
    using UI::Build::RegisterIfMissing;
    RegisterIfMissing(store, SpecialPowerButtonPath, &BuildSpecialPowerButton);
    RegisterIfMissing(store, FieldBarrierSystemPath, &BuildFieldBarrierSystem);
    RegisterIfMissing(store, SpeedTrailPath, &BuildSpeedTrail);
    RegisterIfMissing(store, StealthFXPath, &BuildStealthFX);
    RegisterIfMissing(store, FlightTrailPath, &BuildFlightTrail);
    RegisterIfMissing(store, BarrierBeamPath, &BuildBarrierBeam);
    RegisterIfMissing(store, BarrierSparksPath, &BuildBarrierSparks);
}

} // namespace Zorvex::Project
