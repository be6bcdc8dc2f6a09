/*
 * Ties an arcade tile to the leaderboard service and to its own button. On creation the tile
 * subscribes to the pulled boards and asks for its game's board; the first matching one ends the
 * subscription and may swap the "no rank" panel for the rank. The click listener lives only
 * between enable and disable.
 */
#include "game/ui/arcade/GenericArcadeGameGridControlItem.h"

#include "game/data/services/LeaderboardService.h"

#include <algorithm>
#include <string>

namespace Zorvex::Project::UI::Controls {

void GenericArcadeGameGridControlItem::OnControlCreate() {
    ButtonGridControlItem::OnControlCreate();
    // Subscribing comes first: an answer raised inside GetTopLeaderboards would otherwise be
    // missed.
    LeaderboardService::OnLeaderboardsPulled() += {this, &GenericArcadeGameGridControlItem::OnLeaderboardRetrieved};
    // The board comes back at once, to every tile subscribed so far.
    LeaderboardService::GetTopLeaderboards(ChallengeType);
    SetReward(ArcadeReward);
}

void GenericArcadeGameGridControlItem::OnControlStart() {
    AnimatingGridControlItem::OnControlStart();
    if (Engine::Text* value = ValueText()) value->SetText(std::to_string(Reward()));
}

void GenericArcadeGameGridControlItem::OnControlDestroy() {
    ButtonGridControlItem::OnControlDestroy();
    // A tile whose board never came is still subscribed here, and the event must not keep a
    // callback to it.
    LeaderboardService::OnLeaderboardsPulled() -= {this, &GenericArcadeGameGridControlItem::OnLeaderboardRetrieved};
}

void GenericArcadeGameGridControlItem::OnControlEnabled() {
    AnimatingGridControlItem::OnControlEnabled();
    OnClicked().AddListener({this, &GenericArcadeGameGridControlItem::OnItemClicked});
}

void GenericArcadeGameGridControlItem::OnControlDisabled() {
    AnimatingGridControlItem::OnControlDisabled();
    OnClicked().RemoveListener({this, &GenericArcadeGameGridControlItem::OnItemClicked});
}

void GenericArcadeGameGridControlItem::OnItemClicked(InteractableControl*) {
    if (!OnArcadeGameClicked.Empty()) OnArcadeGameClicked.Raise(ChallengeType);
}

void GenericArcadeGameGridControlItem::OnLeaderboardRetrieved(const Vimble::LeaderboardDataWrapper& wrapper) {
    if (wrapper.challengeType != ChallengeType) return;
    // Done before the checks below, so a board without the player's row also ends the wait.
    LeaderboardService::OnLeaderboardsPulled() -= {this, &GenericArcadeGameGridControlItem::OnLeaderboardRetrieved};
    const auto& rows = wrapper.leaderboard;
    const auto player = std::find_if(rows.begin(), rows.end(), [](const Vimble::LeaderBoardsData& row) {
        return row.name == LeaderboardService::PLAYER_NAME;
    });
    Engine::SceneObject* hasRank = _hasRankSceneObject.Get();
    Engine::SceneObject* noRank = _noRankSceneObject.Get();
    // A score of -1 is no best score yet. A game that keeps no best score (the drive) lists the
    // player with 0 all the same: that is no best score either.
    const bool keepsBest = LeaderboardService::ScorePreferenceKey(ChallengeType).has_value();
    // In a game that keeps a best, 0 is shown as a score and -1 is not. Both panels must exist, as
    // one is swapped for the other.
    if (!keepsBest || player == rows.end() || player->score < 0 || !hasRank || !noRank) return;
    hasRank->SetActive(true);
    noRank->SetActive(false);
    if (Engine::Text* rank = _leaderboardRankText.Get()) rank->SetText(std::to_string(wrapper.rank));
    if (Engine::Text* score = _leaderboardScoreText.Get()) score->SetText(std::to_string(player->score));
}

} // namespace Zorvex::Project::UI::Controls
