#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/items/AnimatingGridControlItem.h"

#include <string>

namespace Zorvex::Project::UI::Controls {

// A game tile that also shows the player's place and name on that game's board.
class ArcadeGameGridControlItem : public AnimatingGridControlItem {
public:
    void SetLeaderboardTexts(Engine::Text* rank, Engine::Text* name) {
        _leaderboardRankText = rank;
        _leaderboardNameText = name;
    }
    // Each text only when present.
    void UpdateLeaderboard(const std::string& playerRank, const std::string& playerName);

private:
    Engine::Ref<Engine::Text> _leaderboardRankText;
    Engine::Ref<Engine::Text> _leaderboardNameText;
};

} // namespace Zorvex::Project::UI::Controls
