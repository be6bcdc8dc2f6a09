/*
 * Feeds the leaderboard service with boards written into a temporary resource folder and checks
 * what it hands to the subscribers of OnLeaderboardsPulled. The fixture replaces the resource
 * root, sets the queries that describe the player and collects the delivered boards in _boards.
 * GetTopLeaderboards has delivered by the time it returns, so the tests look at the result at
 * once. A test that pulls several times has to clear _boards in between, because OnlyBoard expects
 * exactly one. The packaged boards are checked at the end, without the fixture.
 */
#include "game/data/services/LeaderboardService.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/database/DataManager.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Vimble::LeaderboardDataWrapper;
using Vimble::LeaderBoardsData;

// The defaults make a row that the service accepts, so a test changes just the member it is about.
ordered_json Row(const std::string& name, int score, const std::string& team = "KES", int skintone = 2, int outfit = 3) {
    return {{"name", name}, {"score", score}, {"skintone", skintone}, {"team", team}, {"outfit", outfit}, {"gender", "Girl"}};
}

class LeaderboardServiceTest : public ::testing::Test {
protected:
    LeaderboardServiceTest() {
        Tandrel::AppController::Instance()->RegisterManager<Tandrel::PrefsManager>();
        Engine::Resources::SetRoot(_resources.Path());
        fs::create_directories(_resources / "Data");
        // The new root holds none of the packaged files, so the database is copied into it for the
        // tests that need the catalogue.
        fs::copy_file(DataTestSupport::PackagedDatabaseFile(), _resources / "Data" / "app_data.bytes");
        // The three queries give the equipped outfit, the selected team and whether an outfit
        // number is known. The last is left empty here, and the rows of most tests are then taken
        // without a catalogue.
        LeaderboardService::SetPlayerQueries({[] { return 7; }, [] { return std::string("ZOR"); }, {}});
        LeaderboardService::OnLeaderboardsPulled() += [this](const LeaderboardDataWrapper& board) { _boards.push_back(board); };
    }
    // Takes the path as the service names it, without extension. An earlier file of that name is
    // replaced.
    void WriteResource(const std::string& path, const std::string& text) {
        std::ofstream(_resources / (path + ".json"), std::ios::trunc) << text;
    }
    void WriteBoard(const std::string& type, const ordered_json& rows) { WriteResource("Data/LeaderBoardData_" + type, rows.dump()); }

    // The reference points into _boards, so it is valid until the next clear or the next delivered
    // board.
    const LeaderboardDataWrapper& OnlyBoard() {
        EXPECT_EQ(_boards.size(), 1u);
        return _boards.back();
    }

    static std::vector<std::string> Names(const LeaderboardDataWrapper& board) {
        std::vector<std::string> names;
        for (const auto& row : board.leaderboard) names.push_back(row.name);
        return names;
    }

    TestSupport::TestScene _scene;
    TestSupport::TempDir _resources;
    std::vector<LeaderboardDataWrapper> _boards;
};

struct PlaceCase {
    std::optional<int> best;  // none: never played
    int rank;
};

TEST_F(LeaderboardServiceTest, ThePlayerGoesAboveTheFirstRowThatIsNotHigher) {
    WriteBoard("Kicking", ordered_json::array({Row("A", 300), Row("B", 200), Row("C", 200), Row("D", 100), Row("E", 0)}));
    // The rows score 300, 200, 200, 100 and 0. A best of 200 ties with B and C and goes above
    // both, so its rank is 2; a best of 0 goes above E with rank 5. Someone who never played
    // counts as -1, below even a row with 0, and gets rank 6.
    const std::vector<PlaceCase> cases{{std::nullopt, 6}, {-1, 6}, {0, 5}, {1, 5}, {100, 4}, {200, 2}, {250, 2}, {300, 1}, {5000, 1}};
    for (const PlaceCase& c : cases) {
        _boards.clear();
        if (c.best) {
            _scene.Prefs().SetInt("KickingHighScore", *c.best);
        } else {
            // Having no key is a different state from a stored -1, although both lead to the same
            // score and rank.
            _scene.Prefs().DeleteKey("KickingHighScore");
        }
        LeaderboardService::GetTopLeaderboards(ChallengeType::Kicking);
        const LeaderboardDataWrapper& board = OnlyBoard();
        EXPECT_EQ(board.challengeType, ChallengeType::Kicking);
        // The -99 is merely a label in the failure message for the case without a score.
        EXPECT_EQ(board.rank, c.rank) << c.best.value_or(-99);
        ASSERT_EQ(board.leaderboard.size(), 6u);
        // The rank counts from 1, the list from 0.
        const LeaderBoardsData& you = board.leaderboard[static_cast<size_t>(board.rank - 1)];
        EXPECT_EQ(you.name, "YOU");
        EXPECT_EQ(you.score, c.best.value_or(-1));
    }
}

TEST_F(LeaderboardServiceTest, ThePlayersRowWearsTheEquippedOutfitAndTheSelectedTeam) {
    WriteBoard("Catching", ordered_json::array({Row("A", 10)}));
    // The keys follow no common pattern: this one has Challenge in it, the one for Kicking does
    // not.
    _scene.Prefs().SetInt("CatchingChallengeHighScore", 40);
    LeaderboardService::GetTopLeaderboards(ChallengeType::Catching);
    const LeaderBoardsData& you = OnlyBoard().leaderboard.front();
    EXPECT_EQ(you.name, "YOU");
    EXPECT_EQ(you.score, 40);
    EXPECT_EQ(you.outfit, 7);
    EXPECT_EQ(you.team, "ZOR");
    // There is no query for the skin tone or the gender, so both stay at their defaults in the
    // player's row.
    EXPECT_EQ(you.skinTone, 0);
    EXPECT_EQ(you.gender, "");
}

TEST_F(LeaderboardServiceTest, AnEmptyOrMissingBoardHoldsThePlayerAlone) {
    WriteResource("Data/LeaderBoardData_Running", "");
    // Running has a file with no text in it and Throwing has no file at all; both must give the
    // same board.
    for (ChallengeType type : {ChallengeType::Running, ChallengeType::Throwing}) {
        _boards.clear();
        LeaderboardService::GetTopLeaderboards(type);
        EXPECT_EQ(OnlyBoard().rank, 1);
        EXPECT_EQ(Names(OnlyBoard()), std::vector<std::string>{"YOU"});
    }
}

TEST_F(LeaderboardServiceTest, TypesWithoutABestScorePreferenceScoreZero) {
    // A score kept for another type must not show up in these boards. Their 0 also differs from
    // the -1 that a type with a preference gives when the key is missing.
    _scene.Prefs().SetInt("KickingHighScore", 500);
    for (ChallengeType type : {ChallengeType::Drive, ChallengeType::Tutorial, ChallengeType::GhostRush}) {
        _boards.clear();
        LeaderboardService::GetTopLeaderboards(type);
        EXPECT_EQ(OnlyBoard().leaderboard.front().score, 0);
    }
}

TEST_F(LeaderboardServiceTest, NoSubscriberNoBoard) {
    LeaderboardService::OnLeaderboardsPulled().Clear();
    WriteBoard("Kicking", ordered_json::array({Row("A", 1)}));
    LeaderboardService::GetTopLeaderboards(ChallengeType::Kicking);
    EXPECT_TRUE(_boards.empty());
}

struct BadRowCase {
    const char* what;
    ordered_json row;
};

TEST_F(LeaderboardServiceTest, RowsThatWouldShowGarbageAreLeftOutAndNamed) {
    LeaderboardService::SetPlayerQueries({[] { return 0; }, {}, [](int32_t outfit) { return outfit >= 0 && outfit <= 21; }});
    ordered_json textScore = Row("X", 0);
    textScore["score"] = "high";
    ordered_json hugeOutfit = Row("H", 76);
    // This is 2^64 - 1, which would turn into -1 if it were forced into a signed number. It has to
    // be refused as out of range before such a conversion.
    hugeOutfit["outfit"] = 18446744073709551615ULL;
    const std::vector<BadRowCase> bad{
        {"unknown team", Row("T", 90, "XYZ")},   {"lower-case team", Row("L", 85, "kes")},
        {"skin tone 8", Row("S", 80, "KES", 8)},
        {"skin tone -1", Row("S", 79, "KES", -1)}, {"outfit out of the catalogue", Row("O", 78, "KES", 2, 22)},
        {"negative outfit", Row("O", 77, "KES", 2, -1)}, {"outfit above every range", hugeOutfit},
        {"text score", textScore}, {"not an object", ordered_json("row")},
    };
    // Good1 and Good2 sit on the limits that must still pass: skin tones 0 and 7, outfits 0 and
    // 21. They also enclose the bad rows, so reading has to go on after each of those.
    ordered_json rows = ordered_json::array({Row("Good1", 100, "AMB", 0, 0)});
    for (const BadRowCase& c : bad) rows.push_back(c.row);
    rows.push_back(Row("Good2", 10, "ZOR", 7, 21));
    WriteBoard("Interception", rows);

    LeaderboardService::GetTopLeaderboards(ChallengeType::Interception);
    EXPECT_EQ(Names(OnlyBoard()), (std::vector<std::string>{"Good1", "Good2", "YOU"}));
    // One warning for each bad row, and the next check finds the resource and the word row in just
    // as many messages.
    EXPECT_EQ(_scene.Log().Count(Engine::LogLevel::Warning), static_cast<int>(bad.size()));
    EXPECT_EQ(_scene.Log().Count("Data/LeaderBoardData_Interception row"), static_cast<int>(bad.size()));
    EXPECT_TRUE(_scene.Log().Contains("member 'team': unknown team abbreviation 'XYZ'"));
    EXPECT_TRUE(_scene.Log().Contains("skin tone 8 is not 0 to 7"));
}

// Rows the tables may hold: without a team, with a gender other than "Girl", the skin tone under
// either spelling, a member this build does not know.
TEST_F(LeaderboardServiceTest, RowsWithMissingOrUnusualMembersAreKept) {
    ordered_json noTeam = Row("NoTeam", 90);
    noTeam.erase("team");
    ordered_json otherGender = Row("Other", 80);
    otherGender["gender"] = "Other";
    ordered_json camelSkin = Row("Camel", 70);
    camelSkin.erase("skintone");
    camelSkin["skinTone"] = 5;
    ordered_json withHat = Row("Hat", 60);
    withHat["hat"] = "cap";
    ordered_json bare = {{"name", "Bare"}};
    // The row with the hat is in the list twice, at positions 3 and 4, so that the warning has two
    // places to name.
    WriteBoard("Running", ordered_json::array({noTeam, otherGender, camelSkin, withHat, withHat, bare}));

    LeaderboardService::GetTopLeaderboards(ChallengeType::Running);
    const LeaderboardDataWrapper& board = OnlyBoard();
    // YOU stands after Bare, whose missing score reads as 0. The player's own score must be below
    // that, since a tie would put the player above.
    EXPECT_EQ(Names(board), (std::vector<std::string>{"NoTeam", "Other", "Camel", "Hat", "Hat", "Bare", "YOU"}));
    EXPECT_EQ(board.leaderboard[0].team, "");
    EXPECT_FALSE(board.leaderboard[1].IsGirl());
    EXPECT_TRUE(board.leaderboard[2].IsGirl());
    EXPECT_EQ(board.leaderboard[2].skinTone, 5);
    EXPECT_EQ(board.leaderboard[5].score, 0);
    EXPECT_EQ(board.leaderboard[5].outfit, 0);
    // Unknown members are gathered for the whole board and reported together, whereas rows that
    // are left out are reported one by one.
    ASSERT_EQ(_scene.Log().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(_scene.Log().Contains("Data/LeaderBoardData_Running: 2 unknown members ignored: '[3].hat', '[4].hat'"));
}

TEST_F(LeaderboardServiceTest, ABoardThatIsNotJsonIsEmptyAndNamesThePlace) {
    WriteResource("Data/LeaderBoardData_Kicking", R"([{"name": "A", "score": 1e999}])");
    LeaderboardService::GetTopLeaderboards(ChallengeType::Kicking);
    EXPECT_EQ(Names(OnlyBoard()), std::vector<std::string>{"YOU"});
    // The number takes columns 25 to 29 of the text, and the place given is that of its last
    // character.
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Error,
                                      "JSON parse error in Data/LeaderBoardData_Kicking at line 1, column 29 (byte 29): number overflow"));
}

// The game's own answers: the equipped outfit is an owned one named by the costume preference,
// else the generic one; the catalogue decides which outfits are known.
TEST_F(LeaderboardServiceTest, TheGameQueriesAnswerFromTheCatalogueAndTheCostumePreferences) {
    auto& prefs = *Tandrel::AppController::Instance()->GetManager<Tandrel::PrefsManager>();
    DataManager data(prefs, _scene.GetScene());
    LeaderboardService::SetPlayerQueries(
        LeaderboardService::GameQueries([&data] { return &data; }, [&prefs] { return &prefs; }));
    // No Drive board has been written yet, so the player's row is the whole list and back() finds
    // it. The lambda returns a copy, which outlives the clearing of _boards in the next call.
    const auto playerRow = [this] {
        _boards.clear();
        LeaderboardService::GetTopLeaderboards(ChallengeType::Drive);
        return OnlyBoard().leaderboard.back();
    };

    EXPECT_EQ(playerRow().outfit, 0) << "nothing worn: the generic outfit";
    // Two outfits are owned. The costume set next belongs to number 11, while the one after it
    // belongs to neither, so the answer falls back to 0.
    prefs.SetString("OwnedAvatarOutfits", "3:11");
    prefs.SetString("Avatar_Costume", "Vampire_Red");
    EXPECT_EQ(playerRow().outfit, 11);
    prefs.SetString("Avatar_Costume", "Ninja_Black");
    EXPECT_EQ(playerRow().outfit, 0) << "worn but not owned";

    prefs.SetString("User_Team", "KES");
    EXPECT_EQ(playerRow().team, "KES");

    // The same queries also judge the rows of the board: 21 is in the packaged catalogue and 22 is
    // not, so the second row is dropped.
    WriteBoard("Drive", ordered_json::array({Row("Known", 10, "KES", 1, 21), Row("Unknown", 5, "KES", 1, 22)}));
    _boards.clear();
    LeaderboardService::GetTopLeaderboards(ChallengeType::Drive);
    EXPECT_EQ(Names(OnlyBoard()), (std::vector<std::string>{"Known", "YOU"}));
}

TEST_F(LeaderboardServiceTest, ABoardThatIsNotAnArrayIsEmptyAndLogged) {
    // This is valid JSON of the wrong shape, so it passes the parser and must be refused by the
    // check for an array.
    WriteResource("Data/LeaderBoardData_Kicking", R"({"name": "A"})");
    LeaderboardService::GetTopLeaderboards(ChallengeType::Kicking);
    EXPECT_EQ(Names(OnlyBoard()), std::vector<std::string>{"YOU"});
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Error, "Data/LeaderBoardData_Kicking"));
}

TEST_F(LeaderboardServiceTest, WithoutAnEndpointNothingIsRequested) {
    EXPECT_TRUE(LeaderboardService::DATABASE_URL.empty());
    int pullFails = 0, pushFails = 0;
    LeaderboardService::OnLeaderboardPullFail() += [&] { ++pullFails; };
    LeaderboardService::OnPushRankFail() += [&] { ++pushFails; };
    // A routine is started on a component, so a bare one on a fresh object serves as its host.
    struct Host : Engine::Component {};
    Host& host = *_scene->CreateObject("host").AddComponent<Host>();
    Engine::StartRoutine(host, LeaderboardService::GetTopLeaderboardFromServer("kick"));
    Engine::StartRoutine(host, LeaderboardService::PushNewScore("kick", "YOU", 5));
    // No frame passes between the start and this check, so the failure events have to be raised
    // while StartRoutine is still running.
    EXPECT_EQ(pullFails, 1);
    EXPECT_EQ(pushFails, 1);
    // The values are percent-encoded: the blank becomes %20 and the & in the name %26, which would
    // otherwise begin a new parameter.
    EXPECT_EQ(LeaderboardService::PushAddress("a b", "Zo&e", 12), "&action=push&id=a%20b&name=Zo%26e&score=12");
}

TEST_F(LeaderboardServiceTest, TheTestBoardIsWrittenInsideTheDataFolder) {
    ordered_json board{{"challengeType", 3}, {"rank", 0}, {"leaderboard", ordered_json::array()}};
    // The scores run from 100 for P0 down to 10 for P9 in steps of 10. The new 55 fits between P4
    // with 60 and P5 with 50, so its rank is 6 and its index 5. The list stays at ten rows, P9
    // drops out and P8 becomes the last.
    for (int i = 0; i < 10; ++i) board["leaderboard"].push_back(Row("P" + std::to_string(i), 100 - i * 10));
    WriteResource("Data/leaderboard_test", board.dump());

    LeaderboardService::PushHighScore("id", 55, "Newbie");
    const fs::path written = _scene.DataDir() / std::string(LeaderboardService::LOCAL_FILE_LOCATION);
    ASSERT_TRUE(fs::exists(written));
    std::ifstream in(written);
    // The written file is read with the service's own reader, so it must be a whole board object
    // with type and rank, not a bare list of rows.
    const auto back = LeaderboardService::ReadBoardObject(std::string(std::istreambuf_iterator<char>(in), {}), "written");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->challengeType, ChallengeType::Kicking);
    EXPECT_EQ(back->rank, 6);
    ASSERT_EQ(back->leaderboard.size(), 10u) << "the lowest row makes room";
    EXPECT_EQ(back->leaderboard[5].name, "Newbie");
    EXPECT_EQ(back->leaderboard.back().name, "P8");
    // The file belongs in the scene's data folder; an Assets folder in the working directory would
    // mean that the location was taken relative to the process.
    EXPECT_FALSE(fs::exists(fs::current_path() / "Assets"));
}

TEST(PackagedLeaderboardsTest, EveryBoardReadsWithoutBadRowsBestFirst) {
    TestSupport::TestScene scene;
    for (ChallengeType type : Tandrel::EnumUtils::GetValues<ChallengeType>()) {
        const auto rows = LeaderboardService::LoadPackagedBoard(type);
        EXPECT_FALSE(rows.empty()) << static_cast<int>(type);
        // The comparison is a strict one, so neighbours with equal scores count as sorted.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; }))
            << static_cast<int>(type);
    }
    // A row that is left out causes a warning, so a count of zero means that the packaged boards
    // were read in full.
    EXPECT_EQ(scene.Log().Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(scene.Log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Zorvex::Project
