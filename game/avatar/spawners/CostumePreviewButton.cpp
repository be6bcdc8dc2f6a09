/*
 * Dresses the avatar that a child renderer instantiates and asks for a new picture. The target may
 * appear before or after the costume is chosen, so the costume is kept in a member and
 * UpdateAvatar runs from both sides: from SetCostume, and from the renderer's TargetInstantiated
 * event while this component is enabled.
 */
#include "game/avatar/spawners/CostumePreviewButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarLook.h"

namespace Zorvex::Project {

Engine::ObjectRenderer3D* CostumePreviewButton::Object3D() {
    // The search is repeated on later calls until a renderer is found, then the reference is
    // reused.
    if (!_uiRenderer) _uiRenderer = GetSceneObject().GetComponentInChildren<Engine::ObjectRenderer3D>(true);
    return _uiRenderer.Get();
}

AvatarCustom* CostumePreviewButton::GetCustomAvatar() {
    // The result can still be null, when the renderer has no target yet.
    if (!_customAvatar) UpdateAvatar();
    return _customAvatar.Get();
}

void CostumePreviewButton::OnEnable() {
    Engine::ObjectRenderer3D* renderer = Object3D();
    if (!renderer) return;
    // Removing before adding keeps a single subscription even if this runs twice without a disable
    // between.
    renderer->TargetInstantiated -= {this, &CostumePreviewButton::UpdateAvatar};
    renderer->TargetInstantiated += {this, &CostumePreviewButton::UpdateAvatar};
    // A target made before the subscription raised its event unheard, so it is dressed now.
    if (renderer->Target()) UpdateAvatar();
}

void CostumePreviewButton::OnDisable() {
    // The cached reference is enough: OnEnable fills it before subscribing, so an empty one means
    // there is nothing to remove.
    if (Engine::ObjectRenderer3D* renderer = _uiRenderer.Get())
        renderer->TargetInstantiated -= {this, &CostumePreviewButton::UpdateAvatar};
}

void CostumePreviewButton::SetCostume(const std::string& costume) {
    _costume = costume;
    UpdateAvatar();
}

void CostumePreviewButton::UpdateAvatar() {
    Engine::ObjectRenderer3D* renderer = Object3D();
    Engine::SceneObject* target = renderer ? renderer->Target() : nullptr;
    AvatarCustom* avatar = target ? target->GetComponentInChildren<AvatarCustom>(true) : nullptr;
    // Too early a call changes nothing; _costume stays set for the next one.
    if (!avatar) return;
    _customAvatar = avatar;
    // One index serves both the skin and the hair table below.
    const int32_t swatch = _costume == AvatarLook::DefaultCostume ? AvatarLook::BoySwatch : AvatarLook::GirlSwatch;
    avatar->SetCostume(_costume);
    avatar->RebuildOnLayer(renderer->RenderLayer());
    avatar->SetTeam(AvatarLook::SelectedTeam());
    avatar->SetExpression(0);
    // No stored colour: the costume's default swatch; a stored text that is no colour leaves the model's own.
    const std::string skin = AvatarLook::Stored(UserDefines::Keys::AvatarSkinTone, "");
    if (skin.empty())
        avatar->SetSkinTone(AvatarLook::SkinColor(swatch));
    else if (const auto colour = AvatarLook::ParseHtmlColor(skin))
        avatar->SetSkinTone(*colour);
    const std::string hair = AvatarLook::Stored(UserDefines::Keys::AvatarHairColor, "");
    if (hair.empty())
        avatar->SetHairColor(AvatarLook::HairColor(swatch));
    else if (const auto colour = AvatarLook::ParseHtmlColor(hair))
        avatar->SetHairColor(*colour);
    // Last, so that the picture includes the costume, team and colours just set.
    renderer->ForceRedraw();
}

void CostumePreviewButton::SetExpression(int32_t expression) {
    // The expression is not stored: the next UpdateAvatar sets it back to 0.
    if (AvatarCustom* avatar = _customAvatar.Get()) avatar->SetExpression(expression);
}

void CostumePreviewButton::ForceUpdate() {
    if (Engine::ObjectRenderer3D* renderer = Object3D()) renderer->ForceRedraw();
}

void CostumePreviewButton::ForceRefreshComponent() {
    if (Engine::ObjectRenderer3D* renderer = Object3D()) {
        // The new target is dressed through TargetInstantiated, so OnEnable must have subscribed
        // first.
        renderer->SetEnabled(false);
        renderer->SetEnabled(true);
    }
}

void CostumePreviewButton::OnCostumeButtonSelected() { OnCostumeButtonCallback.Raise(*this); }

} // namespace Zorvex::Project
