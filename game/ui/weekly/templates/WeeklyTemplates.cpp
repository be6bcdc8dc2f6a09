/*
 * Ties the asset paths of the two weekly screens to their builders through RegisterIfMissing. The
 * builders are passed as function pointers, so each must keep taking the scene and returning the
 * root.
 */
#include "game/ui/weekly/templates/WeeklyTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/weekly/templates/WeeklyScreenBuilders.h"

namespace Zorvex::Project::UI {

void WeeklyTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, AssetPaths::UI::WeeklyChallengeScreen, &WeeklyScreenBuilders::BuildWeeklyChallengeScreen);
    Build::RegisterIfMissing(store, AssetPaths::UI::PostWeeklyChallengeScreen, &WeeklyScreenBuilders::BuildPostWeeklyChallengeScreen);
}

} // namespace Zorvex::Project::UI
