#include "game/core/hud/templates/HudTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/celebration/templates/CelebrationTemplates.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/hud/templates/HudBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void HudTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, PlayNowOverlayView::TemplatePath, &HudBuilders::PlayNowOverlay);
    UI::Build::RegisterIfMissing(store, DiegeticScoreText::TemplatePath, &HudBuilders::DiegeticScoreText);
    // The touchdown celebration sits beside the HUD in the gameplay core and registers with it.
    CelebrationTemplates::Register(store);
}

} // namespace Zorvex::Project
