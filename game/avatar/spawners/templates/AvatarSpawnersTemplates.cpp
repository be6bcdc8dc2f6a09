/*
 * Hands the store two builder functions, each under its own path; nothing is built here, because
 * only the functions' addresses are passed on.
 */
#include "game/avatar/spawners/templates/AvatarSpawnersTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarSpawnersTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarWidgets::LeaderboardAvatar, &AvatarSpawnersTemplates::BuildLeaderboardAvatar);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarWidgets::PostWeeklyAvatar, &AvatarSpawnersTemplates::BuildPostWeeklyAvatar);
}

} // namespace Zorvex::Project
