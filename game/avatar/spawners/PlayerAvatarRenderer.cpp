/*
 * Dresses the avatar inside a renderer's target and asks the renderer to redraw. Enabling
 * subscribes Refresh to the renderer's target event and catches up with a target that exists
 * already; disabling unsubscribes. The costume is read once at creation and kept, while the team,
 * skin tone and hair colour are read again on every refresh.
 */
#include "game/avatar/spawners/PlayerAvatarRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarLook.h"

namespace Zorvex::Project {

void PlayerAvatarRenderer::OnCreate() { _currentCostume = AvatarLook::StoredCostume(); }

void PlayerAvatarRenderer::OnEnable() {
    _objectThreeDee = GetComponent<Engine::ObjectRenderer3D>();
    Engine::ObjectRenderer3D* renderer = _objectThreeDee.Get();
    if (!renderer) return;
    // Removing before adding leaves a single subscription even if this runs twice without a
    // disable between.
    renderer->TargetInstantiated -= {this, &PlayerAvatarRenderer::Refresh};
    renderer->TargetInstantiated += {this, &PlayerAvatarRenderer::Refresh};
    // A renderer that came on first made its target before anyone listened.
    if (renderer->Target()) Refresh();
}

void PlayerAvatarRenderer::OnDisable() {
    if (Engine::ObjectRenderer3D* renderer = _objectThreeDee.Get())
        renderer->TargetInstantiated -= {this, &PlayerAvatarRenderer::Refresh};
}

void PlayerAvatarRenderer::Refresh() {
    Engine::ObjectRenderer3D* renderer = _objectThreeDee.Get();
    if (!renderer) return;
    Engine::SceneObject* target = renderer->Target();
    if (AvatarCustom* avatar = target ? target->GetComponentInChildren<AvatarCustom>(true) : nullptr) {
        // The costume and the rebuild come before the team, expression and colours, so those land
        // on the newly built figure.
        avatar->SetCostume(_currentCostume);
        avatar->RebuildOnLayer(renderer->RenderLayer());
        avatar->SetTeam(AvatarLook::SelectedTeam());
        avatar->SetExpression(0);
        avatar->SetSkinTone(AvatarLook::StoredSkinTone());
        avatar->SetHairColor(AvatarLook::StoredHairColor());
        // A screen's animation player beside the renderer drives this avatar (bound again after
        // every dressing, which makes a new costume).
        if (PlayAvatarAnimation* player = GetComponent<PlayAvatarAnimation>()) player->SetAvatarCustom(avatar, true);
    }
    renderer->Redraw();
}

} // namespace Zorvex::Project
