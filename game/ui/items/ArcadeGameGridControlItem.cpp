/*
 * Writes the given rank and name unchanged into the tile's two leaderboard texts, skipping a text
 * whose reference is empty.
 */
#include "game/ui/items/ArcadeGameGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

void ArcadeGameGridControlItem::UpdateLeaderboard(const std::string& playerRank, const std::string& playerName) {
    if (Engine::Text* name = _leaderboardNameText.Get()) name->SetText(playerName);
    if (Engine::Text* rank = _leaderboardRankText.Get()) rank->SetText(playerRank);
}

} // namespace Zorvex::Project::UI::Controls
