/*
 * Joins the avatar spawner on the renderer's target to the room, once for each new target. Link
 * does the joining, called both by the renderer's event and by OnStart, and it waits until room
 * and spawner both exist.
 */
#include "game/avatar/myroom/AvatarRoomStage.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/spawners/AvatarSpawner.h"

namespace Zorvex::Project {

Engine::SceneObject& AvatarRoomStage::BuildStage(Engine::Scene& scene) {
    Engine::SceneObject& stage = scene.CreateObject("AvatarRoomStage");
    // The spawner sits on the stage object itself, which is where StageSpawner looks for it.
    auto* spawner = stage.AddComponent<AvatarSpawner>();
    // The room says what to wear; spawning the stored costume first would build a figure twice.
    spawner->autospawn = false;
    return stage;
}

AvatarRoom* AvatarRoomStage::Room() const { return _room.Get(); }

Engine::ObjectRenderer3D* AvatarRoomStage::Renderer() const { return GetSceneObject().GetComponent<Engine::ObjectRenderer3D>(); }

AvatarSpawner* AvatarRoomStage::StageSpawner() const {
    const Engine::ObjectRenderer3D* renderer = Renderer();
    Engine::SceneObject* target = renderer ? renderer->Target() : nullptr;
    return target ? target->GetComponent<AvatarSpawner>() : nullptr;
}

void AvatarRoomStage::OnCreate() {
    if (Engine::ObjectRenderer3D* renderer = Renderer()) renderer->TargetInstantiated += {this, &AvatarRoomStage::Link};
}

// A renderer enabled before this component was created has made its target without telling it.
void AvatarRoomStage::OnStart() { Link(); }

void AvatarRoomStage::OnDestroy() {
    if (Engine::ObjectRenderer3D* renderer = Renderer()) renderer->TargetInstantiated -= {this, &AvatarRoomStage::Link};
}

void AvatarRoomStage::Link() {
    AvatarRoom* room = _room.Get();
    AvatarSpawner* spawner = StageSpawner();
    // The event and OnStart can both bring the same spawner here; _linked lets it through once,
    // while the spawner of a later target passes again.
    if (!room || !spawner || _linked.Get() == spawner) return;
    _linked = spawner;
    AvatarRoom::Parts parts;
    parts.avatarSpawner = spawner;
    // The parts go in before the swap, so the costume lands on the new spawner.
    room->SetParts(parts);
    room->SwapCostume(room->CurrentCostume());
}

} // namespace Zorvex::Project
