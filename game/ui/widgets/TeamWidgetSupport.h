#pragma once

#include "game/data/constants/AssetPaths.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class Sprite;
}

// What the league-team widgets share.
namespace Zorvex::Project::UI::TeamWidgets {

std::string Upper(std::string_view text);

// A picture of the whole of that team's asset, pivot at the centre; none when the asset is missing.
std::shared_ptr<Engine::Sprite> TeamAssetSprite(std::string_view abbreviation, AssetPaths::Team::Asset asset);

// Shows the team's asset on `image`; a missing asset (or image) leaves the image as it was.
// Answers the picture shown.
std::shared_ptr<Engine::Sprite> ShowTeamAsset(Engine::Image* image, std::string_view abbreviation, AssetPaths::Team::Asset asset);

} // namespace Zorvex::Project::UI::TeamWidgets
