/*
 * Turns a club abbreviation and a picture kind into a resource path by looking up the kind's
 * pattern in a fixed table and formatting the club into it, so ABC and Logo give
 * Teams/LargeLogos/ABC.
 */
#include "game/data/constants/AssetPaths.h"

#include <fmt/format.h>

#include <map>

namespace Zorvex::Project {

std::string_view AssetPaths::Team::_teamAssetPaths(Asset asset) {
    // Built once, on the first call. The views point at string literals, so they stay valid after
    // the function returns.
    static const std::map<Asset, std::string_view> patterns{
        {Asset::Logo, "Teams/LargeLogos/{0}"},
        {Asset::SmallLogo, "Teams/SmallLogos/{0}"},
        {Asset::Tiled, "Teams/Tiled/{0}"},
        {Asset::GhostedLogo, "Teams/GhostedLogos/{0}"},
        {Asset::Monochrome, "Teams/MonochromeLogos/{0}"},
        {Asset::LiveChallengeTile, "Teams/LiveChallengeBackgrounds/{0}"},
        {Asset::PostSeasonLiveChallengeTile, "Teams/PostSeasonLiveChallengeBackgrounds/{0}"},
    };
    const auto found = patterns.find(asset);
    return found == patterns.end() ? std::string_view{} : found->second;
}

std::string AssetPaths::Team::GetPathForTeamAsset(std::string_view team, Asset desiredAsset) {
    const std::string_view pattern = _teamAssetPaths(desiredAsset);
    if (pattern.empty()) return {};
    // The abbreviation is an argument, never part of the format, so braces in it stay literal.
    return fmt::format(fmt::runtime(pattern), team);
}

} // namespace Zorvex::Project
