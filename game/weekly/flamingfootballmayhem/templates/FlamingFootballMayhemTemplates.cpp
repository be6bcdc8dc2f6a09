/*
 * Pairs three asset paths with the functions that build their scene objects, by passing function
 * pointers; a variant meant to win must therefore be registered under the same path before
 * Register runs.
 */
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void FlamingFootballMayhemTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::FlamingFootballMayhem;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::FlamingFootball, &BuildFlamingFootballUnit);
    UI::Build::RegisterIfMissing(store, Paths::CoinPickup, &BuildCoinPickup);
}

} // namespace Zorvex::Project
