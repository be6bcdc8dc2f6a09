/*
 * Ties six game-flow template paths to the functions that build them. Only function addresses are
 * handed over, so no builder is called directly here. The leaderboard row has no entry, because
 * LeaderboardScreen's builder makes its own Template for it.
 */
#include "game/ui/flow/templates/FlowTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

void FlowTemplates::Register(Engine::ResourceStore& store) {
    // Each builder must keep the form that takes a Scene and returns the root SceneObject by
    // reference.
    Build::RegisterIfMissing(store, AssetPaths::UI::TransitionOverlay, &FlowBuilders::TransitionOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::GameOverScreen, &FlowBuilders::GameOverScreen);
    Build::RegisterIfMissing(store, AssetPaths::UI::LeaderboardScreen, &FlowBuilders::LeaderboardScreen);
    Build::RegisterIfMissing(store, AssetPaths::Game::General::PauseOverlay, &FlowBuilders::GamePauseOverlay);
    Build::RegisterIfMissing(store, AssetPaths::Game::Drive::PlaySelector, &FlowBuilders::DrivePlaySelectionOverlay);
    Build::RegisterIfMissing(store, AssetPaths::Game::General::TutorialOverlay, &FlowBuilders::TutorialOverlay);
}

} // namespace Zorvex::Project::UI
