#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ObjectRenderer3D;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

class AvatarRoom;
class AvatarSpawner;

// The my-room screen draws its room's avatar through a 3D-object-in-UI renderer: the renderer's
// target is a stage holding the avatar's spawner. This component, beside the renderer, hands that
// spawner to the room each time the renderer makes its target, so the room's costume swaps reach
// the avatar on the stage; the costume the room was given meanwhile is put on at once.
class AvatarRoomStage : public Engine::Component {
public:
    // The stage the renderer instantiates: a spawner that waits for the room's first costume.
    static Engine::SceneObject& BuildStage(Engine::Scene& scene);

    void SetRoom(AvatarRoom* room) { _room = room; }
    AvatarRoom* Room() const;
    // The spawner on the renderer's current target; none before it is made.
    AvatarSpawner* StageSpawner() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Link();
    Engine::ObjectRenderer3D* Renderer() const;

    Engine::Ref<AvatarRoom> _room;
    Engine::Ref<AvatarSpawner> _linked;
};

} // namespace Zorvex::Project
