/*
 * Hands the arcade and play-now screen builders to the resource store under their asset paths. The
 * store is given function addresses, so registering does not itself build a screen.
 */
#include "game/ui/arcade/templates/ArcadeTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/arcade/templates/ArcadeScreen.h"
#include "game/ui/arcade/templates/PlayNowScreen.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

void ArcadeTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, AssetPaths::UI::ArcadeScreen, &Templates::BuildArcadeScreen);
    Build::RegisterIfMissing(store, AssetPaths::UI::PlayNowScreen, &Templates::BuildPlayNowScreen);
}

} // namespace Zorvex::Project::UI
