/*
 * Builds a single 360 by 360 object that carries the raw image, the renderer, the animation player
 * and the dressing component together. They share one object because PlayerAvatarRenderer fetches
 * the renderer and the player from its own object.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/PlayerAvatarRenderer.h"
#include "game/avatar/spawners/templates/AvatarSpawnersTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& AvatarSpawnersTemplates::BuildPostWeeklyAvatar(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& avatar = Panel(scene, "AvatarRender", nullptr, Placement::Centred({0.0f, 0.0f}, {360.0f, 360.0f}));
    avatar.AddComponent<Engine::RawImage>()->SetRaycastTarget(false);
    // The player's avatar in the stored look, animated by the screen through its animation player.
    auto* modelView = avatar.AddComponent<Engine::ObjectRenderer3D>();
    modelView->cameraDistance = 2.6f;
    modelView->SetTargetOffset({0.0f, -0.9f});
    modelView->SetRenderConstantly(true);
    modelView->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
    avatar.AddComponent<PlayAvatarAnimation>();
    // Added last, so the renderer and the animation player are already there when this component
    // looks for them.
    avatar.AddComponent<PlayerAvatarRenderer>();
    return avatar;
}

} // namespace Zorvex::Project
