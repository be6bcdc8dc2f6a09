/*
 * Connects four menu asset paths to the functions that build their scene trees.
 */
#include "game/ui/menus/templates/MenusTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

// Register calls no builder itself; it passes their addresses. A new template needs the same
// signature, taking a scene and returning its root object, and a line here.
void MenusTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, AssetPaths::UI::MenuOverlay, &MenusTemplates::BuildMenuOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::SettingsOverlay, &MenusTemplates::BuildSettingsOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::QaScreen, &MenusTemplates::BuildQaScreen);
    Build::RegisterIfMissing(store, AssetPaths::UI::DevDebugOverlay, &MenusTemplates::BuildDevDebugOverlay);
}

} // namespace Zorvex::Project::UI
