#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/avatar/room/AvatarInteractor.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/room/VIP_SuiteSpawner.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "game/avatar/themes/AvatarRoomThemeModelView.h"
#include "game/avatar/themes/AvatarRoomThemeSpriteRenderer.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

namespace {

// Where the room view's camera looks from: far enough back to show the suite around the avatar,
// the avatar's middle at the centre.
constexpr float CameraDistance = 5.0f;
constexpr glm::vec2 RoomOffset{0.0f, -1.4f};
// The room pictures are 1024 x 768 at 100 pixels a unit: scaled onto the back wall (8 x 5).
constexpr glm::vec3 MuralPosition{0.0f, 2.5f, 2.88f};
constexpr glm::vec3 MuralScale{0.78f, 0.66f, 1.0f};

} // namespace

// The set the room view draws: the suite with the room theme's picture on its back wall, the
// avatar's spawner at its centre and, in the mirror frame, a smaller copy of the avatar that
// follows every costume change.
Engine::SceneObject& AvatarRoomTemplates::BuildAvatarRoomSet(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("AvatarRoomSet");
    Engine::SceneObject& suite = scene.CreateObject("Suite", &root.GetTransform());
    suite.AddComponent<VIP_SuiteSpawner>()->suiteTemplate = Engine::Resources::LoadTemplate(SuitePath);

    // The room theme's picture as the suite's back wall, behind the logo board and the mirror.
    Engine::SceneObject& mural = scene.CreateObject("ThemeMural", &root.GetTransform());
    mural.GetTransform().SetLocalPosition(MuralPosition);
    mural.GetTransform().SetLocalScale(MuralScale);
    mural.AddComponent<Engine::SpriteRenderer>();
    mural.AddComponent<AvatarRoomThemeSpriteRenderer>()->imageType = AvatarRoomThemeSpriteRenderer::ImageType::RoomBG;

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
    // The room's background follows the room theme.
    view.AddComponent<AvatarRoomThemeModelView>()->SetModelView(renderer);
    auto* room = view.AddComponent<AvatarRoom>();
    room->SetModelView(renderer);
    view.AddComponent<AvatarInteractor>()->SetRoom(room);
    return *room;
}

} // namespace Zorvex::Project
