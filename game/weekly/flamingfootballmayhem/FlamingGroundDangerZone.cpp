#include "game/weekly/flamingfootballmayhem/FlamingGroundDangerZone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

namespace Zorvex::Project {

void FlamingGroundDangerZone::TriggerCheck(Engine::SceneObject& body) {
    if (FlamingFootballPlayer* runner = body.GetComponentInParent<FlamingFootballPlayer>()) runner->Stunned();
}

void FlamingGroundDangerZone::OnTriggerEnter(Engine::Collider& other) { TriggerCheck(other.GetSceneObject()); }

void FlamingGroundDangerZone::OnTriggerStay(Engine::Collider& other) { TriggerCheck(other.GetSceneObject()); }

} // namespace Zorvex::Project
