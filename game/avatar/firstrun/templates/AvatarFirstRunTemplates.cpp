/*
 * Ties three first-run asset paths to the functions that build them. The keys must be the paths
 * the screens are asked for by: FTUXTeamSelectionScreen, for one, fetches the gender selection by
 * the same constant used here.
 */
#include "game/avatar/firstrun/templates/AvatarFirstRunTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarFirstRunTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::FTUX::FTUXTeamSelectionScreen, &FirstRunBuilders::BuildFTUXTeamSelectionScreen);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::FTUX::FTUXGenderSelectionScreen,
                                 &FirstRunBuilders::BuildFTUXGenderSelectionScreen);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::FTUXGenericOverlay, &FirstRunBuilders::BuildFTUXGenericOverlay);
}

} // namespace Zorvex::Project
