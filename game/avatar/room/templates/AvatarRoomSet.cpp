#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/avatar/room/AvatarInteractor.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/room/VIP_SuiteSpawner.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

namespace {

// Where the room view's camera looks from: far enough back to show the suite around the avatar,
// the avatar's middle at the centre.
constexpr float CameraDistance = 6.5f;
constexpr glm::vec2 RoomOffset{0.0f, -1.6f};

} // namespace

// The set the room view draws: the suite, the avatar's spawner at its centre and, in the mirror
// frame, a smaller copy of the avatar that follows every costume change.
Engine::SceneObject& AvatarRoomTemplates::BuildAvatarRoomSet(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("AvatarRoomSet");
    Engine::SceneObject& suite = scene.CreateObject("Suite", &root.GetTransform());
    suite.AddComponent<VIP_SuiteSpawner>()->suiteTemplate = Engine::Resources::LoadTemplate(SuitePath);

    Engine::SceneObject& main = scene.CreateObject("AvatarSpawner", &root.GetTransform());
    main.AddComponent<AvatarSpawner>();
    Engine::SceneObject& mirror = scene.CreateObject("MirrorSpawner", &root.GetTransform());
    mirror.GetTransform().SetLocalPosition({2.3f, 1.25f, 2.7f});
    mirror.GetTransform().SetLocalScale(glm::vec3(0.42f));
    mirror.AddComponent<AvatarSpawner>();
    return root;
}

AvatarRoom& AvatarRoomTemplates::BuildRoomView(Engine::Scene& scene, Engine::Transform* parent,
                                               const UI::Build::Placement& placement) {
    Engine::SceneObject& view = UI::Build::Panel(scene, "AvatarRoom", parent, placement);
    // The picture takes the touches that turn the avatar.
    view.AddComponent<Engine::RawImage>()->SetRaycastTarget(true);
    auto* renderer = view.AddComponent<Engine::ObjectRenderer3D>();
    renderer->cameraDistance = CameraDistance;
    renderer->SetTargetOffset(RoomOffset);
    // The avatar dances and turns: drawn every frame while the room is shown.
    renderer->SetRenderConstantly(true);
    renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(RoomSetPath));
    auto* room = view.AddComponent<AvatarRoom>();
    room->SetModelView(renderer);
    view.AddComponent<AvatarInteractor>()->SetRoom(room);
    return *room;
}

} // namespace Zorvex::Project
