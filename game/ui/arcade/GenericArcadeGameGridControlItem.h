#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/LeaderboardDataWrapper.h"
#include "game/ui/items/AnimatingGridControlItem.h"

#include <cstdint>

namespace Zorvex::Project::UI::Controls {

// An arcade tile: one practice game, its 40 coins, and the player's place and best score on that
// game's board once there is one (never for a game that keeps no best score, the drive). A tap
// raises OnArcadeGameClicked with the tile's game.
class GenericArcadeGameGridControlItem : public AnimatingGridControlItem {
public:
    static constexpr int32_t ArcadeReward = 40;

    Engine::Event<void(Project::ChallengeType)> OnArcadeGameClicked;
    // Set in the template.
    Project::ChallengeType ChallengeType = Project::ChallengeType::Kicking;

    void SetRankParts(Engine::SceneObject* hasRank, Engine::SceneObject* noRank, Engine::Text* rankText,
                      Engine::Text* scoreText) {
        _hasRankSceneObject = hasRank;
        _noRankSceneObject = noRank;
        _leaderboardRankText = rankText;
        _leaderboardScoreText = scoreText;
    }

    // One answer per tile: the first board of its own game.
    void OnLeaderboardRetrieved(const Vimble::LeaderboardDataWrapper& wrapper);
    void OnItemClicked(InteractableControl* control);

protected:
    void OnControlCreate() override;
    void OnControlStart() override;
    void OnControlDestroy() override;
    void OnControlEnabled() override;
    void OnControlDisabled() override;

private:
    Engine::Ref<Engine::SceneObject> _hasRankSceneObject;
    Engine::Ref<Engine::SceneObject> _noRankSceneObject;
    Engine::Ref<Engine::Text> _leaderboardRankText;
    Engine::Ref<Engine::Text> _leaderboardScoreText;
};

} // namespace Zorvex::Project::UI::Controls
