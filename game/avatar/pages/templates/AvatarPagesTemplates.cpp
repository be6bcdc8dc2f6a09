#include "game/avatar/pages/templates/AvatarPagesTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarPagesTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarPages::CostumeButton, &AvatarPagesTemplates::BuildCostumeButton);
}

} // namespace Zorvex::Project
