/*
 * Ties prop resource paths to the functions that build them, so that code loading a template by
 * path can reach these builders. Only function pointers are passed on; no prop is built here.
 * PullbackArrow, which takes a parent as well, is not among those registered.
 */
#include "game/core/props/templates/PropsTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/cameras/templates/CamerasTemplates.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PropsTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Props::Ball, &PropsBuilders::Ball);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Props::BullseyeTarget, &PropsBuilders::BullseyeTarget);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Props::LandingTarget, &PropsBuilders::LandingTarget);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Props::LandingTargetArrow, &PropsBuilders::LandingTargetArrow);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Kicking::EndZoneIndicator, &PropsBuilders::EndZoneIndicator);
    // The cameras' set pieces stand beside the props.
    CamerasTemplates::Register(store);
}

} // namespace Zorvex::Project
