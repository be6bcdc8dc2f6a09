#include "game/avatar/firstrun/FTUXPreviews.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/CostumePreviewButton.h"

namespace Zorvex::Project {

namespace {

// A preview's renderer draws only when asked: without this it keeps showing the look it was
// dressed in.
void Redraw(CostumePreviewButton& preview) {
    if (Engine::ObjectRenderer3D* renderer = preview.Object3D()) renderer->Redraw();
}

} // namespace

CostumePreviewButton* FTUXPreviews::FindUnder(Engine::SceneObject& object) {
    return object.GetComponentInChildren<CostumePreviewButton>(true);
}

void FTUXPreviews::SetExpression(CostumePreviewButton* preview, int expression) {
    if (!preview) return;
    preview->SetExpression(expression);
    Redraw(*preview);
}

void FTUXPreviews::SetSkinTone(CostumePreviewButton* preview, const Engine::Color& skinTone) {
    AvatarCustom* avatar = preview ? preview->GetCustomAvatar() : nullptr;
    if (!avatar) return;
    avatar->SetSkinTone(skinTone);
    Redraw(*preview);
}

void FTUXPreviews::SetHairColor(CostumePreviewButton* preview, const Engine::Color& hairColor) {
    AvatarCustom* avatar = preview ? preview->GetCustomAvatar() : nullptr;
    if (!avatar) return;
    avatar->SetHairColor(hairColor);
    Redraw(*preview);
}

void FTUXPreviews::CleanUp(CostumePreviewButton* preview) {
    // Destroying the renderer takes its stage, target and last drawing with it.
    if (Engine::ObjectRenderer3D* renderer = preview ? preview->Object3D() : nullptr) renderer->GetScene().Destroy(renderer);
}

} // namespace Zorvex::Project
