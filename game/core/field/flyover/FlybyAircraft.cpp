/*
 * Switches an aircraft's trailing effect on or off, doing nothing without an effect object.
 */
#include "game/core/field/flyover/FlybyAircraft.h"

#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

void FlybyAircraft::SetVFXActive(bool isActive) {
    if (Engine::SceneObject* effects = _effects.Get()) effects->SetActive(isActive);
}

} // namespace Zorvex::Project
