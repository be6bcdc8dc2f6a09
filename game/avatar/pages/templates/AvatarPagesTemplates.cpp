/*
 * Ties the asset paths of the costume thumbnail and its puff anchor to the functions that build
 * them in code.
 */
#include "game/avatar/pages/templates/AvatarPagesTemplates.h"

#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarPagesTemplates::Register(Engine::ResourceStore& store) {
    // BuildCostumeButton loads this path for its puff renderer, so the store needs it before a
    // thumbnail is built.
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarPages::PuffAnchor, &AvatarPagesTemplates::BuildPuffAnchor);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarPages::CostumeButton, &AvatarPagesTemplates::BuildCostumeButton);
}

Engine::SceneObject& AvatarPagesTemplates::BuildPuffAnchor(Engine::Scene& scene) { return scene.CreateObject("PuffAnchor"); }

} // namespace Zorvex::Project
