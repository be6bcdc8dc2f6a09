/*
 * Registers the builders of the formation and the receiver under their asset paths, so that
 * loading a template by path can find them.
 */
#include "game/weekly/quickpassing/templates/QuickPassingTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/quickpassing/templates/QuickPassingFormation.h"
#include "game/weekly/quickpassing/templates/QuickPassingReceiver.h"

namespace Zorvex::Project {

void QuickPassingTemplates::Register(Engine::ResourceStore& store) {
    // The builder has two overloads, so the lambda picks the one with the default layout; the
    // receiver's builder has one and is passed directly.
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::QuickPassing::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildQuickPassingFormation(scene); });
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::QuickPassing::Receiver, &Templates::BuildQuickPassingReceiver);
}

} // namespace Zorvex::Project
