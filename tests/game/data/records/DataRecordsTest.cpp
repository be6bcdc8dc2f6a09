/*
 * Checks how game records pass between SQLite rows, JSON text and C++ objects, and what happens to
 * values that do not fit. The table tests work on database files in a temporary folder, and where
 * the stored text itself matters they open the same file a second time with plain SQLite, beside
 * LocalDatabase. The JSON tests read literals or packaged resources and look at the values, at the
 * member path an error names and at what is written back. Where a warning is checked, an
 * Engine::LogCapture is created before the call that should log it.
 */
#include "game/data/records/AvatarOutfitData.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/database/LocalDatabase.h"
#include "game/data/records/BaseDataObject.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/records/KorvoTeamGameData.h"
#include "game/data/records/LeaderboardDataWrapper.h"
#include "game/data/records/NewsArticleInfo.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <unordered_set>

using namespace Zorvex::Project;
using namespace Zorvex::Vimble;
using namespace DataTestSupport;

namespace {

// Works on a copy so that tests can write without touching the packaged file. The name copy.db3 is
// part of the deal, because a test changes the same file through Execute. copy_file throws if the
// target exists, so this can be called once per folder. Callers declare the folder first, which
// means the database is destroyed before it.
std::unique_ptr<LocalDatabase> CopyOfPackage(const TestSupport::TempDir& dir) {
    const fs::path file = dir / "copy.db3";
    fs::copy_file(PackagedDatabaseFile(), file);
    return LocalDatabase::OpenReadWrite(file);
}

} // namespace

TEST(DataRecords, ATeamRowHasNoColoursOrSloganUntilTheTeamsAreLoadedAndStoresNone) {
    const TestSupport::TempDir dir;
    const auto db = CopyOfPackage(dir);
    ASSERT_NE(db, nullptr);
    const auto teams = db->GetList<KorvoTeamData>();
    ASSERT_EQ(teams.size(), 32u);
    const KorvoTeamData& amb = teams.front();
    EXPECT_EQ(amb.Abbreviation, "AMB");
    EXPECT_EQ(amb.Id.ToString(), "e149bd09-0df5-4245-84b0-6badfa7576c5");
    EXPECT_EQ(amb.BackgroundHex, "E39B2D");
    const Engine::Color32 unset(0, 0, 0, 0);
    // The row carries its colours as hex text, as BackgroundHex shows, and reading it does not
    // convert that text: the Color32 members keep their unset value of four zeros.
    for (const auto& color : {amb.BackgroundColor, amb.AccentColor, amb.AvatarPrimaryColor, amb.AvatarSecondaryColor,
                              amb.RoomPrimaryColor, amb.RoomSecondaryColor})
        EXPECT_EQ(color, unset);
    EXPECT_EQ(amb.Slogan, "");

    Execute(dir / "fresh.db3", "");
    const auto fresh = LocalDatabase::OpenReadWrite(dir / "fresh.db3");
    ASSERT_TRUE(fresh->CreateTableIfNull<KorvoTeamData>());
    // Starting from a packaged row gives the real columns content, while the two members set next
    // have no column, so whatever is lost on the way is lost because of the record's mapping.
    KorvoTeamData written = amb;
    written.Slogan = "not stored";
    written.BackgroundColor = Engine::Color32(1, 2, 3, 4);
    ASSERT_TRUE(fresh->InsertOrReplace(written));
    // The vectors are compared element by element, so the order of the columns counts as well as
    // their names. Neither Slogan nor a Color32 member is among them.
    const std::vector<std::string> columns{"Id", "FeedId", "FullName", "NickName", "City", "Abbreviation",
                                           "BackgroundHex", "AccentHex", "AvatarPrimaryColorHex", "AvatarSecondaryColorHex",
                                           "RoomPrimaryColorHex", "RoomSecondaryColorHex", "Venue", "Area"};
    EXPECT_EQ(ColumnNames(dir / "fresh.db3", "KorvoTeamData"), columns);
    // The row was written with a slogan, so an empty one here shows that the text did not reach
    // the table.
    EXPECT_EQ(fresh->GetList<KorvoTeamData>().front().Slogan, "");
}

// A number outside the 32-bit range gives 0 and a warning, and the row itself is still returned.
// Cost is the value that tells this from cutting off high bits: -4294967296 is -2^32, whose low 32
// bits are zero, so SortOrder would be 0 either way.
TEST(DataRecords, WholeNumbersBeyond32BitsReadAsZeroNotAsTheirLowBits) {
    const TestSupport::TempDir dir;
    const auto db = CopyOfPackage(dir);
    // 4294967301 is 2^32 + 5: a 32-bit read would make it an outfit costing 5 coins.
    Execute(dir / "copy.db3", "UPDATE AvatarOutfitData SET Cost = 4294967301, SortOrder = -4294967296 WHERE Id = 4");
    Engine::LogCapture log;
    // The predicate sees finished records, so it compares the C++ member ID although the column in
    // the UPDATE is called Id.
    const auto outfits = db->GetList<AvatarOutfitData>([](const AvatarOutfitData& o) { return o.ID == 4; });
    ASSERT_EQ(outfits.size(), 1u);
    EXPECT_EQ(outfits[0].Cost, 0);
    EXPECT_EQ(outfits[0].SortOrder, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AvatarOutfitData.Cost: 4294967301 does not fit 32 bits"));
}

// The two identifiers are given in other accepted forms, one in braces and upper case, one as 32
// plain digits. Both must reach the table in the hyphenated lower-case form, since the column
// holds text and a lookup by another spelling would miss the row.
TEST(DataRecords, DrivesKeepIdentifiersAsLowerCaseTextAndFlagsAsNumbers) {
    const TestSupport::TempDir dir;
    Execute(dir / "drives.db3", "");
    const auto db = LocalDatabase::OpenReadWrite(dir / "drives.db3");
    ASSERT_TRUE(db->CreateTableIfNull<KorvoDriveData>());
    EXPECT_TRUE(db->CreateTableIfNull<KorvoDriveData>()) << "there already";

    KorvoDriveData drive;
    drive.DriveId = Guid::TryParse("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}").value();
    drive.GameId = Guid::TryParse("00112233445566778899AABBCCDDEEFF").value();
    drive.Yards = 62;
    drive.EndTransition = "TOUCHDOWN";
    drive.Completed = true;
    ASSERT_TRUE(db->InsertOrReplace(drive));

    {
        // The block ends the second connection and its statement before the update below. A SELECT
        // that has been stepped but not finished can hold a read lock, which could keep the other
        // connection from writing.
        SQLite::Database raw((dir / "drives.db3").string(), SQLite::OPEN_READONLY);
        SQLite::Statement row(raw, "SELECT DriveId, GameId, Completed, Skipped FROM KorvoDriveData");
        ASSERT_TRUE(row.executeStep());
        EXPECT_EQ(row.getColumn(0).getString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
        EXPECT_EQ(row.getColumn(1).getString(), "00112233-4455-6677-8899-aabbccddeeff");
        EXPECT_EQ(row.getColumn(2).getInt(), 1);
        EXPECT_EQ(row.getColumn(3).getInt(), 0);
    }

    drive.Yards = 3;
    drive.Skipped = true;
    // The row to change is found by DriveId, which is the same as in the insert. One row
    // afterwards means it was changed in place.
    ASSERT_TRUE(db->Update(drive));
    const auto back = db->GetList<KorvoDriveData>();
    ASSERT_EQ(back.size(), 1u);
    // Comparing the printed texts compares every member that ToString lists, including the flags
    // that went through the table as 0 and 1.
    EXPECT_EQ(back[0].ToString(), drive.ToString());

    Engine::LogCapture log;
    KorvoDriveData other;
    other.DriveId = Guid::TryParse("ffffffff-ffff-ffff-ffff-ffffffffffff").value();
    EXPECT_FALSE(db->Update(other)) << "no such row";
    // One record is new and one has the DriveId of the stored row, so the table grows from one row
    // to two, not three.
    ASSERT_TRUE(db->InsertOrReplaceList(std::vector<KorvoDriveData>{other, drive}));
    EXPECT_EQ(db->GetList<KorvoDriveData>().size(), 2u);
}

TEST(DataRecords, ScheduledGamesKeepTheirKickOffAsText) {
    const TestSupport::TempDir dir;
    Execute(dir / "games.db3", "");
    const auto db = LocalDatabase::OpenReadWrite(dir / "games.db3");
    ASSERT_TRUE(db->CreateTableIfNull<KorvoTeamGameData>());
    KorvoTeamGameData game;
    game.GameId = Guid::TryParse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9").value();
    // The Z is accepted on reading but is not part of the value, so the stored text ends at the
    // seconds: 2018-09-06T20:20:00Z goes in and 2018-09-06T20:20:00 is in the column.
    game.GameTime = DateText::ParseDateTime("2018-09-06T20:20:00Z").value();
    ASSERT_TRUE(db->InsertOrReplace(game));
    EXPECT_EQ(db->GetList<KorvoTeamGameData>().front().GameTime, game.GameTime);
    // RawGameTime was not set, and the time it has after a round trip is the zero date, not an
    // error or the time of the read.
    EXPECT_EQ(db->GetList<KorvoTeamGameData>().front().RawGameTime, DateText::ZeroDate());

    SQLite::Database raw((dir / "games.db3").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(raw.execAndGet("SELECT GameTime FROM KorvoTeamGameData").getString(), "2018-09-06T20:20:00");
}

TEST(DataRecords, OutfitsAreTheSameOutfitWhenTheirIdsAre) {
    AvatarOutfitData a{7, "Pirate", "Pirate", 100, 3};
    // Differs from a in every member but the id, while c below agrees with a in every member but
    // the id. Together they show that nothing else takes part in the comparison.
    AvatarOutfitData b{7, "Another title", "Other", 5, 1};
    AvatarOutfitData c{8, "Pirate", "Pirate", 100, 3};
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<AvatarOutfitData>{}(a), std::hash<AvatarOutfitData>{}(b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    // Equal outfits must also hash alike, or the set could keep both. With ids 7, 7 and 8 it holds
    // two elements.
    EXPECT_EQ((std::unordered_set<AvatarOutfitData>{a, b, c}.size()), 2u);
}

TEST(DataRecords, AnEmptyDriveShowsEmptyIdentifiersAndTexts) {
    // The whole text is pinned, since other tests here compare records through ToString. Unset
    // identifiers print as zeros, unset texts as nothing after the equals sign, and flags as True
    // or False with a capital.
    EXPECT_EQ(KorvoDriveData().ToString(),
              "[KorvoDriveData: DriveId=00000000-0000-0000-0000-000000000000, "
              "GameId=00000000-0000-0000-0000-000000000000, StartYardLineSide=, StartYardLineNumber=0, "
              "EndYardLineSide=, EndYardLineNumber=0, Yards=0, PlayCount=0, YardsPenalized=0, PossessionTeam=, "
              "EndTransition=, Completed=False, WarmupChallenge=False, Skipped=False, SequenceOrder=0]");
}

TEST(DataRecords, ResourcePathsDropTheResourceFolderAndPictureExtensions) {
    // The path is cut after the last Resources folder: A/Resources/B/Pic.jpg leaves B/Pic. A path
    // with no such folder comes back whole, and then it keeps its extension too.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Resources/UI/Icons/Ball.png", "UI/Icons/Ball"},
        {"Assets/Resources/A/Resources/B/Pic.jpg", "B/Pic"},
        {"Resources/Pic.tga", "Pic"},
        {"UI/Icons/Ball.png", "UI/Icons/Ball.png"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(BaseDataObject::GetResourcePath(path), expected) << path;
}

TEST(DataRecords, ADriveOfAGoalRecordReadsByItsJsonNames) {
    const auto goals = nlohmann::json::parse(ReadBytes(Engine::ResourceStore::DefaultRoot() / "Challenges/Modes/Drive.json"));
    // The JSON names differ from the C++ ones, so a mapping that missed them would leave the
    // defaults; the three checks below would fail on those.
    const KorvoDriveData drive = goals.at("useableGoals").at(0).at("korvoDriveData").get<KorvoDriveData>();
    EXPECT_FALSE(drive.DriveId.IsEmpty());
    EXPECT_GT(drive.PlayCount, 0);
    EXPECT_FALSE(drive.EndTransition.empty());

    const nlohmann::json written = drive;
    EXPECT_EQ(written.at("id"), drive.DriveId.ToString());
    EXPECT_FALSE(written.contains("Completed")) << "not part of the JSON mapping";
    // The flags are missing from the JSON, yet the texts agree, because both records were read
    // from JSON and so both have the flags at their defaults.
    EXPECT_EQ(written.get<KorvoDriveData>().ToString(), drive.ToString());
}

TEST(DataRecords, JsonRecordsRefuseWrongValuesNamingTheMember) {
    struct Case {
        const char* json;
        const char* member;
    };
    // 4294967296 is 2^32, the first number above the unsigned 32-bit range. 18446744073709551615
    // is 2^64 - 1, which the parser keeps as unsigned; taken as a signed 64-bit number it would be
    // -1 and would seem to fit, so the range check must look at the unsigned value.
    const Case drives[] = {{R"({"yards": "three"})", "member 'yards': expected a whole number"},
                           {R"({"yards": 4294967296})", "member 'yards': the number does not fit 32 bits"},
                           {R"({"yards": 18446744073709551615})", "member 'yards': the number does not fit 32 bits"},
                           {R"({"id": "not-a-guid"})", "member 'id': 'not-a-guid' is not an identifier"},
                           {R"([1, 2])", "expected an object"}};
    for (const Case& c : drives) {
        try {
            (void)nlohmann::json::parse(c.json).get<KorvoDriveData>();
            // Reached when the text was read without an error. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const RecordJsonError& error) {
            EXPECT_EQ(std::string(error.what()), c.member) << c.json;
        }
    }

    const auto board = nlohmann::json::parse(
        R"({"challengeType": "Kicking", "rank": 2, "leaderboard": [{"name": "Pip", "team": "AMB", "gender": "Girl"},
            {"name": "Bo", "team": "XYZ"}]})");
    try {
        (void)board.get<LeaderboardDataWrapper>();
        ADD_FAILURE() << "an unknown team was read";
    } catch (const RecordJsonError& error) {
        // The path counts rows from zero, so the second row is leaderboard[1].
        EXPECT_EQ(error.Path(), "leaderboard[1].team");
    }
    // Without its second row the same board is valid, which shows that the team was the sole
    // reason for the refusal. The later misspelt challenge type then fails on its own account.
    auto good = board;
    good["leaderboard"].erase(1);
    const auto wrapper = good.get<LeaderboardDataWrapper>();
    EXPECT_EQ(wrapper.leaderboard.at(0).gender, "Girl");
    good["challengeType"] = "Kickin";
    EXPECT_THROW((void)good.get<LeaderboardDataWrapper>(), RecordJsonError);
}

TEST(DataRecords, UnknownMembersAreIgnoredAndCollectedWhereTheyStand) {
    UnknownMembers unknown;
    KorvoDriveData drive;
    RecordJson::Read(nlohmann::json::parse(R"({"yards": 3, "Completed": true})"), drive, &unknown);
    EXPECT_EQ(drive.Yards, 3);
    // Completed is a member of the C++ record but has no JSON name, so the reader treats it like
    // any other unknown one, and yards beside it is still read.
    EXPECT_EQ(unknown.Named(), std::vector<std::string>{"Completed"});

    UnknownMembers inBoard;
    LeaderboardDataWrapper board;
    RecordJson::Read(nlohmann::json::parse(R"({"rank": 2, "leaderboard": [{"name": "A"}, {"name": "B", "hat": 1}]})"),
                     board, &inBoard);
    EXPECT_EQ(board.leaderboard.at(1).name, "B");
    // A name found inside a list carries the path to its row, and the row's known members are read
    // all the same.
    EXPECT_EQ(inBoard.Named(), std::vector<std::string>{"leaderboard[1].hat"});

    // Without a collector each one is warned about on the spot.
    Engine::LogCapture log;
    (void)nlohmann::json::parse(R"({"Completed": true})").get<KorvoDriveData>();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "unknown member 'Completed' ignored"));
}

TEST(DataRecords, LeaderboardRowsReadEitherSpellingOfTheSkinTone) {
    const auto row = nlohmann::json::parse(R"({"name": "A", "skinTone": 4})").get<LeaderBoardsData>();
    EXPECT_EQ(row.skinTone, 4);
    // When both spellings are present, the lower-case one wins whatever the other says. It is also
    // the one that is written.
    const auto both = nlohmann::json::parse(R"({"skintone": 2, "skinTone": 4})").get<LeaderBoardsData>();
    EXPECT_EQ(both.skinTone, 2);
    const nlohmann::json written = row;
    EXPECT_EQ(written.at("skintone"), 4);
    EXPECT_FALSE(written.contains("skinTone"));
}

TEST(DataRecords, EveryPackagedLeaderboardReads) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Engine::ResourceStore::DefaultRoot() / "Data")) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        if (name.rfind("LeaderBoardData_", 0) != 0) continue;
        ++files;
        SCOPED_TRACE(name);
        const auto rows = nlohmann::json::parse(ReadBytes(entry.path())).get<std::vector<LeaderBoardsData>>();
        EXPECT_FALSE(rows.empty());
    }
    // Without the counter, a renamed or empty folder would let the loop run zero times and the
    // test pass.
    EXPECT_GT(files, 0);
}

TEST(DataRecords, NewsArticlesGiveAddressesAndDatesOrNone) {
    Engine::LogCapture log;
    const auto now = DateText::ParseDateTime("2024-05-01T10:00:00").value();
    NewsArticleInfo article;
    EXPECT_EQ(article.Url(), std::nullopt);
    // PublishedDate has three outcomes: no text gives the time passed in, a readable text gives
    // its own time, and a text that cannot be read gives the zero date.
    EXPECT_EQ(article.PublishedDate(now), now);
    article.url = "https://example.org/news/1";
    article.imageUrl = "not an address";
    article.published = "2024-04-30T08:15:00Z";
    EXPECT_EQ(article.Url(), "https://example.org/news/1");
    EXPECT_EQ(article.ImageUrl(), std::nullopt);
    EXPECT_EQ(article.PublishedDate(now), DateText::ParseDateTime("2024-04-30T08:15:00").value());
    article.published = "yesterday";
    EXPECT_EQ(article.PublishedDate(now), DateText::ZeroDate());
}
