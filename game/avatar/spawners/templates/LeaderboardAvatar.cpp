/*
 * Builds a two-level object: a 76 by 76 parent with the dressing component, and a child that fills
 * it and holds both the raw image and the renderer. The renderer belongs on the child because
 * CustomAvatarRender looks for it among its children.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/CustomAvatarRender.h"
#include "game/avatar/spawners/templates/AvatarSpawnersTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& AvatarSpawnersTemplates::BuildLeaderboardAvatar(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& avatar = Panel(scene, "Avatar", nullptr, Placement::Centred({0, 0}, {76, 76}));
    avatar.AddComponent<CustomAvatarRender>();
    Engine::SceneObject& modelView = Panel(scene, "ModelView", &avatar.GetTransform(), Placement::Fill());
    modelView.AddComponent<Engine::RawImage>()->SetRaycastTarget(false);
    auto* renderer = modelView.AddComponent<Engine::ObjectRenderer3D>();
    renderer->SetRenderSize(128, 128);
    renderer->cameraDistance = 2.2f;
    renderer->SetTargetOffset({0.0f, -1.45f});
    // The template comes after the size, distance and offset, so these are in place before the
    // renderer knows what to instantiate.
    renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
    return avatar;
}

} // namespace Zorvex::Project
