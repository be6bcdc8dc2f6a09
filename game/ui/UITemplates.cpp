/*
 * Gathers the template registration of the UI's seven areas into one call, handing the same store
 * to each in turn.
 */
#include "game/ui/UITemplates.h"

#include "game/ui/arcade/templates/ArcadeTemplates.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/flow/templates/FlowTemplates.h"
#include "game/ui/home/templates/HomeTemplates.h"
#include "game/ui/menus/templates/MenusTemplates.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/weekly/templates/WeeklyTemplates.h"

namespace Zorvex::Project::UI {

// A new area needs its own line here; otherwise its templates are not registered by this call.
void UITemplates::Register(Engine::ResourceStore& store) {
    FlowTemplates::Register(store);
    OverlaysTemplates::Register(store);
    HomeTemplates::Register(store);
    ArcadeTemplates::Register(store);
    MenusTemplates::Register(store);
    CoinsTemplates::Register(store);
    WeeklyTemplates::Register(store);
}

} // namespace Zorvex::Project::UI
