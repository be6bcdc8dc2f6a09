/*
 * Ties four UI asset paths to the functions that build their templates.
 */
#include "game/ui/home/templates/HomeTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

// Function addresses are passed, so no template is built by these lines themselves. A new template
// in this folder needs an entry here as well as its declaration in HomeBuilders.h.
void HomeTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, AssetPaths::UI::BackgroundView, &HomeBuilders::BuildBackgroundView);
    Build::RegisterIfMissing(store, AssetPaths::UI::MainMenuScreen, &HomeBuilders::BuildMainMenuScreen);
    Build::RegisterIfMissing(store, AssetPaths::UI::RequestPermissionOverlay, &HomeBuilders::BuildRequestPermissionOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::VIPCheckinOverlay, &HomeBuilders::BuildVIPCheckinOverlay);
}

} // namespace Zorvex::Project::UI
