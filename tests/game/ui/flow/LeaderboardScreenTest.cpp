/*
 * Checks the leaderboard modal: how it fills its rows, when its loading cover lifts and what it
 * reports on closing. A test registers the board with one kind of row, boots, opens the board for
 * a challenge type and hands it a made-up record. Rows with a TestAvatar let the test decide when
 * each picture is ready, so it can watch the board stay unloaded until the last one reports. Other
 * cases cover boards that have nothing to wait for and a record of another challenge type.
 */
#include "game/shell/AvatarRenderer.h"
#include "game/ui/flow/LeaderboardEntry.h"
#include "game/ui/flow/LeaderboardScreen.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace FlowTesting;
using Zorvex::Project::UI::LeaderboardEntry;
using Zorvex::Project::UI::LeaderboardScreen;

namespace {

// Stands in for the avatar renderer: keeps the look it was given and reports its picture when told.
class TestAvatar final : public AvatarRenderer {
public:
    // Keeps the arguments and draws nothing, so a board holding this avatar goes on waiting until
    // the test calls Render.
    void Initialize(int32_t skin, int32_t hair, int32_t costume, const std::string& team, Gender gender) override {
        look = {skin, hair, costume};
        this->team = team;
        this->gender = gender;
    }
    void Render() { OnImageRendered.Raise(); }

    std::vector<int32_t> look;
    std::string team;
    Gender gender = Gender::Generic;
};

// WithoutAvatar rows have a LeaderboardEntry but no TestAvatar; WithoutEntry rows are plain panels
// that lack even the entry component.
enum class RowKind { WithAvatar, WithoutAvatar, WithoutEntry };

class LeaderboardScreenTest : public FlowFixture {
protected:
    // Registers the board modal with rows of that kind; call before BootToHome.
    void RegisterBoard(RowKind kind) {
        // Both lambdas hold the kind by value, because they run when the board and its rows are
        // made, after this method has returned.
        testScene->RegisterTemplate(std::string(AssetPaths::UI::LeaderboardScreen), [kind](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& root = Zorvex::Project::UI::FlowBuilders::LeaderboardScreen(s);
            root.GetComponent<LeaderboardScreen>()->SetEntryTemplate(std::make_shared<const Engine::Template>(
                Engine::Template{"TestRow", [kind](Engine::Scene& rowScene) -> Engine::SceneObject& {
                    if (kind == RowKind::WithoutEntry)
                        return Zorvex::Project::UI::Build::Panel(rowScene, "PlainRow", nullptr,
                                                                 Zorvex::Project::UI::Build::Placement::Centred({0, 0}, {100, 50}));
                    Engine::SceneObject& row = Zorvex::Project::UI::FlowBuilders::LeaderboardEntry(rowScene);
                    if (kind == RowKind::WithAvatar) row.AddComponent<TestAvatar>();
                    return row;
                }}));
            return root;
        });
    }

    // Null when the push fails. The type given here decides which records the board accepts later:
    // FillLeaderboardContent drops one of another type.
    LeaderboardScreen* Open(ChallengeType type) {
        auto* board = Stack("Modals")->Push<LeaderboardScreen>(root->GetAsset<Engine::Template>(AssetPaths::UI::LeaderboardScreen));
        if (board) board->Initialize(GoalOf(type).get(), 0, true);
        return board;
    }

    // Makes places 1 to rows, with scores falling from 99, the skin index equal to the place, and
    // girls on odd places. With 11 rows and playerPlace 4, the fourth row is named YOU and the
    // others Player1, Player2 and so on, all of team ZOR. Zero rows give an empty list that still
    // carries the rank.
    static Zorvex::Vimble::LeaderboardDataWrapper BoardOf(ChallengeType type, int rows, int playerPlace) {
        Zorvex::Vimble::LeaderboardDataWrapper board;
        board.challengeType = type;
        board.rank = playerPlace;
        for (int place = 1; place <= rows; ++place) {
            Zorvex::Vimble::LeaderBoardsData row;
            row.name = place == playerPlace ? "YOU" : "Player" + std::to_string(place);
            row.team = "ZOR";
            row.score = 100 - place;
            row.skinTone = place;
            row.gender = place % 2 ? "Girl" : "Boy";
            board.leaderboard.push_back(row);
        }
        return board;
    }

    // Follows the container's child order, which the tests read as the order of places. Children
    // without a TestAvatar are skipped, so the caller checks the count.
    static std::vector<TestAvatar*> Avatars(LeaderboardScreen& board) {
        std::vector<TestAvatar*> avatars;
        for (Engine::Transform* child : board.Container()->GetTransform().Children())
            if (auto* avatar = child->GetSceneObject().GetComponent<TestAvatar>()) avatars.push_back(avatar);
        return avatars;
    }
};

TEST_F(LeaderboardScreenTest, TheCoverLiftsWhenTheLastAvatarIsReadyAndClosingReportsThePlayersPlace) {
    RegisterBoard(RowKind::WithAvatar);
    BootToHome();
    LeaderboardScreen* board = Open(ChallengeType::ThrowingAccuracy);
    ASSERT_NE(board, nullptr);
    board->FillLeaderboardContent(BoardOf(ChallengeType::ThrowingAccuracy, 11, 4));
    const std::vector<TestAvatar*> avatars = Avatars(*board);
    ASSERT_EQ(avatars.size(), 11u);
    for (size_t i = 0; i < avatars.size(); ++i) {
        const auto* entry = avatars[i]->GetSceneObject().GetComponent<LeaderboardEntry>();
        EXPECT_EQ(entry->Rank()->GetText(), std::to_string(i + 1));
        // Index 3 is place 4, the player's. That row shows its name, is scaled to 1.1 and carries
        // the badge; the others show their team ZOR, not Player1 and the like.
        const bool player = i == 3;
        EXPECT_EQ(entry->Name()->GetText(), player ? "YOU" : "ZOR");
        EXPECT_FLOAT_EQ(entry->GetTransform().LocalScale().x, player ? 1.1f : 1.0f);
        EXPECT_EQ(entry->NewScoreBadge()->GetSceneObject().IsActiveSelf(), player);
        if (!player) {
            // One colour index for skin and hair alike.
            EXPECT_EQ(avatars[i]->look, (std::vector<int32_t>{static_cast<int32_t>(i + 1), static_cast<int32_t>(i + 1), 0}));
            // The index starts at 0 and the place at 1, so the parity turns round: index 0 is
            // place 1, a girl.
            EXPECT_EQ(avatars[i]->gender, i % 2 == 0 ? Gender::Girl : Gender::Boy);
        }
    }
    EXPECT_EQ(board->PlayerRank(), 4);
    // Ten of the eleven avatars report here, which must not be enough to lift the cover.
    for (size_t i = 0; i + 1 < avatars.size(); ++i) avatars[i]->Render();
    EXPECT_FALSE(board->IsLoaded()) << "one avatar still draws";
    avatars.back()->Render();
    EXPECT_TRUE(board->IsLoaded());

    ASSERT_TRUE(TapInTopModal("Panel/ExitButton"));
    // Compares the whole parameter map, so an extra parameter would fail as well. The rank is sent
    // as text.
    EXPECT_EQ(Ended("Screen_Leaderboard"), (AnalyticsParameters{{"game", "PrecisionPasser"}, {"rank", "4"}}));
    ASSERT_TRUE(testScene->RunUntil([&] { return Stack("Modals")->TopView() == nullptr; }, 60, "the board closed"));
}

struct LiftCase {
    const char* name;
    RowKind kind;
    int rows;
};

// A board with nothing to wait for shows at once: no rows, rows without avatars, rows it could not make.
class LeaderboardCoverLifts : public LeaderboardScreenTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LeaderboardCoverLifts, WithNothingToWaitFor) {
    RegisterBoard(GetParam().kind);
    BootToHome();
    LeaderboardScreen* board = Open(ChallengeType::Kicking);
    ASSERT_NE(board, nullptr);
    board->FillLeaderboardContent(BoardOf(ChallengeType::Kicking, GetParam().rows, 2));
    // Read straight after the fill with no step between, so the cover has to lift within that
    // call.
    EXPECT_TRUE(board->IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Boards, LeaderboardCoverLifts,
                         ::testing::Values(LiftCase{"EmptyBoard", RowKind::WithAvatar, 0},
                                           LiftCase{"RowsWithoutAvatars", RowKind::WithoutAvatar, 5},
                                           LiftCase{"RowsWithoutEntries", RowKind::WithoutEntry, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardScreenTest, ABoardOfAnotherGameIsIgnored) {
    RegisterBoard(RowKind::WithoutAvatar);
    BootToHome();
    LeaderboardScreen* board = Open(ChallengeType::Catching);
    ASSERT_NE(board, nullptr);
    // The board was opened for Catching, so a Running record must leave it as it was: not loaded,
    // and without a single row.
    board->FillLeaderboardContent(BoardOf(ChallengeType::Running, 3, 1));
    EXPECT_FALSE(board->IsLoaded());
    EXPECT_TRUE(board->Container()->GetTransform().Children().empty());
    // The board asked for when the modal has opened is the one shown.
    ASSERT_TRUE(testScene->RunUntil([&] { return board->IsLoaded(); }, 60, "the requested board"));
    // The content of the requested board is not set by this test, so it asks just for a place
    // above zero.
    EXPECT_GT(board->PlayerRank(), 0);
}

} // namespace
