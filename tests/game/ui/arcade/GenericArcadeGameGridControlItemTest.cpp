/*
 * Builds arcade tiles by hand in a bare scene, hands them leaderboards or taps, and checks which
 * of the two rank rows shows and what its labels say. A tile reacts while it is being activated,
 * so stored scores have to be in place before it is made. Later boards arrive either through a
 * direct call to its handler or through the leaderboard service's event, and the tests tell these
 * two routes apart.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/services/LeaderboardService.h"
#include "game/ui/arcade/GenericArcadeGameGridControlItem.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Zorvex::Project;
using UI::Controls::GenericArcadeGameGridControlItem;

namespace {

// Borrowed pointers into the scene that built the tile; they are good only while that scene lives.
struct RankTile {
    GenericArcadeGameGridControlItem* item = nullptr;
    Engine::SceneObject* hasRank = nullptr;
    Engine::SceneObject* noRank = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Text* score = nullptr;
};

// Assembles the tile under an inactive root and activates it last. The labels start as "-" so that
// a test can tell an untouched label from one the tile has written.
RankTile MakeTile(Engine::Scene& scene, ChallengeType type) {
    namespace Build = UI::Build;
    RankTile tile;
    Engine::SceneObject& root = Build::Panel(scene, "Tile", nullptr, Build::Placement::Centred({0, 0}, {500, 900}));
    // Adding the component to an active root would start it before it has its game type and rank
    // parts.
    root.SetActive(false);
    tile.hasRank = &Build::Panel(scene, "HasRank", &root.GetTransform(), {});
    tile.noRank = &Build::Panel(scene, "NoRank", &root.GetTransform(), {});
    tile.rank = &Build::Label(scene, "Rank", &tile.hasRank->GetTransform(), {}, "-");
    tile.score = &Build::Label(scene, "Score", &tile.hasRank->GetTransform(), {}, "-");
    // The tile begins in the unranked state: this row is hidden and the other is left visible.
    tile.hasRank->SetActive(false);
    tile.item = root.AddComponent<GenericArcadeGameGridControlItem>();
    tile.item->ChallengeType = type;
    tile.item->SetRankParts(tile.hasRank, tile.noRank, tile.rank, tile.score);
    root.SetActive(true);
    return tile;
}

// The board holds a rival's row, and a second row for the player only when a score is given. With
// no value the player is missing from the board, which differs from being listed with -1.
Zorvex::Vimble::LeaderboardDataWrapper Board(ChallengeType type, int32_t rank, std::optional<int32_t> playerScore) {
    Zorvex::Vimble::LeaderboardDataWrapper board;
    board.challengeType = type;
    board.rank = rank;
    board.leaderboard.push_back({});
    board.leaderboard.back().name = "ACE";
    board.leaderboard.back().score = 900;
    if (playerScore) {
        board.leaderboard.push_back({});
        board.leaderboard.back().name = "YOU";
        board.leaderboard.back().score = *playerScore;
    }
    return board;
}

TEST(GenericArcadeTileTest, ThePlayersRowShowsHisPlaceOnlyWithABestScore) {
    struct Case {
        ChallengeType boardType;
        std::optional<int32_t> playerScore;
        bool ranked;
        const char* score;
    };
    // Zero counts as a best score and -1 does not. The last case has a good score of 250, but on a
    // Kicking board, which a Catching tile must ignore.
    const Case cases[] = {
        {ChallengeType::Catching, std::nullopt, false, "-"},
        {ChallengeType::Catching, -1, false, "-"},
        {ChallengeType::Catching, 0, true, "0"},
        {ChallengeType::Catching, 250, true, "250"},
        {ChallengeType::Kicking, 250, false, "-"},
    };
    for (const Case& c : cases) {
        TestSupport::TestScene test;
        RankTile tile = MakeTile(test.GetScene(), ChallengeType::Catching);
        tile.item->OnLeaderboardRetrieved(Board(c.boardType, 2, c.playerScore));
        // A case without a score is reported as -99, so a failure message can't be confused with
        // the -1 case.
        EXPECT_EQ(tile.hasRank->IsActiveSelf(), c.ranked) << c.playerScore.value_or(-99);
        EXPECT_EQ(tile.noRank->IsActiveSelf(), !c.ranked);
        EXPECT_EQ(tile.rank->GetText(), c.ranked ? "2" : "-");
        EXPECT_EQ(tile.score->GetText(), c.score);
    }
}

TEST(GenericArcadeTileTest, TheTileAsksForItsBoardWhenCreatedAndTakesThatOneAnswer) {
    TestSupport::TestScene test;
    // The score must be stored before the tile is made, because activation alone fills the labels:
    // no frame is stepped before they are read.
    test.Prefs().SetInt(*LeaderboardService::ScorePreferenceKey(ChallengeType::Catching), 120);
    RankTile tile = MakeTile(test.GetScene(), ChallengeType::Catching);
    EXPECT_TRUE(tile.hasRank->IsActiveSelf());
    EXPECT_EQ(tile.score->GetText(), "120");
    const std::string place = tile.rank->GetText();
    EXPECT_NE(place, "-");
    // This board would give place 1 and a score of 999 if the tile were still listening to the
    // service.
    LeaderboardService::OnLeaderboardsPulled().Raise(Board(ChallengeType::Catching, 1, 999));
    EXPECT_EQ(tile.rank->GetText(), place) << "one answer per tile";
    EXPECT_EQ(tile.score->GetText(), "120");
    EXPECT_EQ(tile.item->Reward(), 40);
}

// The drive keeps no best score; its board still lists the player, with 0.
TEST(GenericArcadeTileTest, AGameThatKeepsNoBestScoreShowsNoPlace) {
    TestSupport::TestScene test;
    RankTile tile = MakeTile(test.GetScene(), ChallengeType::Drive);
    EXPECT_FALSE(tile.hasRank->IsActiveSelf());
    EXPECT_TRUE(tile.noRank->IsActiveSelf());
    // A Catching tile shows a score of 0 as ranked, so here it is the game type that keeps the
    // place hidden, not the score.
    tile.item->OnLeaderboardRetrieved(Board(ChallengeType::Drive, 11, 0));
    EXPECT_FALSE(tile.hasRank->IsActiveSelf());
    EXPECT_EQ(tile.rank->GetText(), "-");
}

TEST(GenericArcadeTileTest, ATapRaisesTheTilesGameWhileEnabled) {
    TestSupport::TestScene test;
    RankTile tile = MakeTile(test.GetScene(), ChallengeType::Interception);
    std::vector<ChallengeType> raised;
    tile.item->OnArcadeGameClicked += [&](ChallengeType type) { raised.push_back(type); };
    // The click event is invoked directly, without a pointer hit on the tile, so the second invoke
    // shows that the tile's own handling respects the disabled state.
    tile.item->OnClicked().Invoke(tile.item);
    tile.item->SetEnabled(false);
    tile.item->OnClicked().Invoke(tile.item);
    EXPECT_EQ(raised, (std::vector<ChallengeType>{ChallengeType::Interception}));
}

} // namespace
