#include "game/avatar/firstrun/FTUXPreviews.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/CostumePreviewButton.h"

namespace Zorvex::Project {

CostumePreviewButton* FTUXPreviews::FindUnder(Engine::SceneObject& object) {
    return object.GetComponentInChildren<CostumePreviewButton>(true);
}

void FTUXPreviews::SetExpression(CostumePreviewButton* preview, int expression) {
    if (preview) preview->SetExpression(expression);
}

void FTUXPreviews::SetSkinTone(CostumePreviewButton* preview, const Engine::Color& skinTone) {
    if (AvatarCustom* avatar = preview ? preview->GetCustomAvatar() : nullptr) avatar->SetSkinTone(skinTone);
}

void FTUXPreviews::SetHairColor(CostumePreviewButton* preview, const Engine::Color& hairColor) {
    if (AvatarCustom* avatar = preview ? preview->GetCustomAvatar() : nullptr) avatar->SetHairColor(hairColor);
}

void FTUXPreviews::CleanUp(CostumePreviewButton* preview) {
    // Destroying the renderer takes its stage, target and last drawing with it.
    if (Engine::ObjectRenderer3D* renderer = preview ? preview->Object3D() : nullptr) renderer->GetScene().Destroy(renderer);
}

} // namespace Zorvex::Project
