/*
 * Exercises DataManager against a temporary data folder with the local SQLite database, a
 * preferences store and an event hub whose announcements are counted. The fixture builds the
 * manager through Make, which installs or checks the database copy, so whatever should affect
 * installation has to be arranged before that call. Team data is loaded from the database on
 * request, while coins, chosen team, field, gender and date go through the preferences. Some tests
 * call Make again to act as a restart on the same files. The last two check how the manager finds
 * its preferences through the app root.
 */
#include "game/data/database/DataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/DamagedCopies.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/ResourceStore.h"
#include "framework/AppController.h"
#include "framework/Errors.h"
#include "framework/PrefsManager.h"
#include "game/data/records/AvatarOutfitData.h"
#include "game/data/records/DateText.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Zorvex::Project;
using namespace DataTestSupport;
using Zorvex::Tandrel::EventArgs;
using Zorvex::Tandrel::PrefsManager;

namespace {

using LocalDateTime = DataManager::LocalDateTime;

// Builds a local time from calendar parts with no time zone involved. Leaving out hour and minute
// gives midnight, the form in which GetCurrentDate returns a day.
LocalDateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    return LocalDateTime(local_days(year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)})) +
           hours(hour) + minutes(minute);
}

// A headless scene with an in-memory store, the build's packaged database and a temporary data
// folder; counts what the data manager raises on its hub.
class DataManagerTest : public ::testing::Test {
protected:
    // The scene is made active before a test body runs. Both handlers keep the sender, so that
    // tests can check that the event came from the manager itself. They capture this, which works
    // because the hub is a member and ends with the fixture.
    DataManagerTest() {
        scene->MakeActive();
        hub.Subscribe("CurrencyChanged", [this](const void* sender, const EventArgs*) {
            ++currencyChanges;
            lastSender = sender;
        });
        hub.Subscribe("TeamChanged", [this](const void* sender, const EventArgs*) {
            ++teamChanges;
            lastSender = sender;
        });
    }

    // Can be called repeatedly in one test. The new manager is constructed before the assignment
    // destroys the previous one, so the two briefly exist on the same files, and a reference
    // returned by an earlier call is dangling afterwards. Preferences and hub are shared by
    // successive managers, so stored values and counters carry over.
    DataManager& Make() {
        manager = std::make_unique<DataManager>(prefs, scene.GetScene());
        manager->SetEventObserver(&hub);
        return *manager;
    }

    fs::path DatabaseFile() const { return scene.DataDir() / "app_data.db3"; }

    // Resources from a folder of our own: the packaged database plus the given slogan text (none
    // to leave the slogan resource out).
    void UseResourceRoot(const std::string* slogans) {
        fs::create_directories(resourceRoot / "Data");
        // copy_file throws if the target exists, so a test can call this helper only once. It has
        // to run before Make, which already takes the packaged database from the resources.
        fs::copy_file(PackagedDatabaseFile(), resourceRoot / "Data" / "app_data.bytes");
        if (slogans) WriteText(resourceRoot / "Data" / "internal_team_data.json", *slogans);
        scene->Service<Engine::ResourceStore>().SetRoot(resourceRoot.Path());
    }

    // Declaration order matters: prefs is built from scene, and members are destroyed in reverse,
    // so the manager goes before the hub, the preferences and the scene it works with.
    TestSupport::TestScene scene;
    TestSupport::TempDir resourceRoot;
    PrefsManager prefs{scene.GetScene()};
    Zorvex::Tandrel::MultiEventObserver<std::string> hub;
    std::unique_ptr<DataManager> manager;
    int currencyChanges = 0;
    int teamChanges = 0;
    const void* lastSender = nullptr;
};

} // namespace

// ---- the local database ----

TEST_F(DataManagerTest, FirstStartWritesThePackagedDatabaseAsItIsAndLoadsTheLeague) {
    DataManager& data = Make();

    EXPECT_EQ(data.InstallOutcome(), LocalDatabaseInstaller::Outcome::Copied);
    EXPECT_EQ(data.DatabasePath(), DatabaseFile());
    EXPECT_EQ(ReadBytes(DatabaseFile()), ReadBytes(PackagedDatabaseFile()));
    // This number decides what happens at the next start: the copy is kept while it is 52 and
    // replaced when it is older.
    EXPECT_EQ(VersionRows(DatabaseFile()), std::vector<int>{52});

    const TeamDictionary* teams = data.GetAllTeams();
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->Count(), 32u);
    // A count of 32 plus a hit for each of the 32 abbreviations means that the dictionary holds
    // the clubs and nothing else; the two conference records are not in it.
    for (int value = 0; value < UserDefines::TEAM_COUNT; ++value) {
        const std::string_view abbreviation = UserDefines::TeamAbbreviation(static_cast<UserDefines::Team>(value));
        const auto* team = teams->Find(abbreviation);
        ASSERT_NE(team, nullptr) << abbreviation;
        EXPECT_EQ(team->Abbreviation, abbreviation);
        EXPECT_EQ(data.GetTeamDataByID(team->Id), team);
    }
    EXPECT_EQ(data.GetAllTeams(), teams) << "loaded once";
}

TEST_F(DataManagerTest, ACurrentCopyIsKeptAndAnOldOneIsRenewedAtTheNextStart) {
    Make();
    // The edited name serves as a mark on the file: it survives if the copy is kept and disappears
    // if the packaged database is written over it.
    Execute(DatabaseFile(), "UPDATE KorvoTeamData SET FullName = 'Changed' WHERE Abbreviation = 'AMB'");
    EXPECT_EQ(Make().GetTeamData("AMB")->FullName, "Changed");
    EXPECT_EQ(manager->InstallOutcome(), LocalDatabaseInstaller::Outcome::Kept);

    // Going from 52 to 51 makes the copy older than the packaged one, so the next start replaces
    // the whole file, and the edit goes with it.
    Execute(DatabaseFile(), "UPDATE AppVersion SET version = 51");
    EXPECT_NE(Make().GetTeamData("AMB")->FullName, "Changed");
    EXPECT_EQ(manager->InstallOutcome(), LocalDatabaseInstaller::Outcome::Replaced);
    EXPECT_EQ(VersionRows(DatabaseFile()), std::vector<int>{52});
}

TEST_F(DataManagerTest, ADamagedCopyIsSetAsideAndTheGameGoesOnWithAFreshOne) {
    WriteText(DatabaseFile(), "not a database: the player's old progress, maybe recoverable");
    DataManager& data = Make();
    EXPECT_EQ(data.InstallOutcome(), LocalDatabaseInstaller::Outcome::SetAside);
    fs::path aside = DatabaseFile();
    // Appending with += adds no path separator, so the result is the sibling file
    // app_data.db3.damaged-1.
    aside += ".damaged-1";
    EXPECT_EQ(data.InstallResult().movedTo, std::optional<fs::path>(aside));
    EXPECT_EQ(ReadText(aside), "not a database: the player's old progress, maybe recoverable");
    ASSERT_NE(data.GetAllTeams(), nullptr);
    EXPECT_FALSE(data.Database()->ReadOnly());
}

// Damaged, but with no name left to move it to: it stays, and nothing is written to it.
TEST_F(DataManagerTest, ACopyThatCannotBeReplacedIsOpenedReadOnlyAndNeverWritten) {
    const std::string text = "not a database either";
    WriteText(DatabaseFile(), text);
    // Takes each numbered name from 1 to MAX_COPIES, so the installer finds none free. Empty files
    // are enough, because only the name being in use counts.
    for (int n = 1; n <= Engine::DamagedCopies::MAX_COPIES; ++n) {
        fs::path aside = DatabaseFile();
        aside += ".damaged-" + std::to_string(n);
        WriteText(aside, "");
    }
    DataManager& data = Make();
    EXPECT_EQ(data.InstallOutcome(), LocalDatabaseInstaller::Outcome::LeftAlone);
    // Unlike with a folder in the file's place, a database object exists here, so a non-null
    // Database() alone does not mean that writes will work; ReadOnly() has to be asked too.
    ASSERT_NE(data.Database(), nullptr);
    EXPECT_TRUE(data.Database()->ReadOnly());
    EXPECT_FALSE(data.SQLCreateTableIfNull<Zorvex::Vimble::AvatarOutfitData>());
    EXPECT_FALSE(data.SQLInsertOrReplace(Zorvex::Vimble::AvatarOutfitData{}));
    EXPECT_EQ(ReadText(DatabaseFile()), text);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "opened read-only"));
}

TEST_F(DataManagerTest, TeamColoursComeFromTheirHexTextsAndTheConferenceRecordsAreFixed) {
    DataManager& data = Make();
    const auto* amb = data.GetTeamData("AMB");
    ASSERT_NE(amb, nullptr);
    // Background and avatar primary have the same value, as do accent and avatar secondary. The
    // room colours are separate, lighter values.
    EXPECT_EQ(amb->BackgroundColor, Engine::Color32(0xE3, 0x9B, 0x2D, 255));
    EXPECT_EQ(amb->AccentColor, Engine::Color32(0x4A, 0x25, 0x45, 255));
    EXPECT_EQ(amb->AvatarPrimaryColor, Engine::Color32(0xE3, 0x9B, 0x2D, 255));
    EXPECT_EQ(amb->AvatarSecondaryColor, Engine::Color32(0x4A, 0x25, 0x45, 255));
    EXPECT_EQ(amb->RoomPrimaryColor, Engine::Color32(0xED, 0xBE, 0x76, 255));
    EXPECT_EQ(amb->RoomSecondaryColor, Engine::Color32(0x89, 0x71, 0x86, 255));

    EXPECT_EQ(data.PerrikTeamData().Abbreviation, "Perrik");
    EXPECT_EQ(data.PerrikTeamData().NickName, "Perrik Pro");
    EXPECT_EQ(data.PerrikTeamData().BackgroundColor, Engine::Color32(0x01, 0x33, 0x69, 255));
    EXPECT_EQ(data.PerrikTeamData().Id.ToString(), "10048700-2018-11e3-adfb-8b5be89651cb");
    EXPECT_EQ(data.UlmarTeamData().Abbreviation, "Ulmar");
    EXPECT_EQ(data.UlmarTeamData().NickName, "Ulmar Pro");
    EXPECT_EQ(data.UlmarTeamData().BackgroundColor, Engine::Color32(0xD5, 0x0A, 0x0A, 255));
    EXPECT_EQ(data.UlmarTeamData().Id.ToString(), "10048600-2018-c965-e4cc-032fe42f1188");
}

TEST_F(DataManagerTest, SlogansComeFromTheResourceAndOtherwiseCheerTheNickname) {
    // AMB has a slogan and uses it. ASK and BKW have an entry without a usable slogan and get an
    // empty text. ZOR has no entry and gets the default built from its nickname. XYZ matches no
    // club and is logged as an error. An entry that is present thus switches the default off, even
    // if it holds nothing.
    const std::string slogans = R"({
        "AMB": {"slogan": "Tusks!"},
        "ASK": {},
        "BKW": {"slog": "a misspelt member"},
        "XYZ": {"slogan": "no such club"}
    })";
    UseResourceRoot(&slogans);
    DataManager& data = Make();

    EXPECT_EQ(data.GetTeamData("AMB")->Slogan, "Tusks!");
    EXPECT_EQ(data.GetTeamData("ASK")->Slogan, "") << "a member without a slogan gives none";
    EXPECT_EQ(data.GetTeamData("BKW")->Slogan, "") << "an unknown member is ignored: still no slogan";
    EXPECT_EQ(data.GetTeamData("ZOR")->Slogan, "Go " + data.GetTeamData("ZOR")->NickName + "!");
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning,
                                     "Data/internal_team_data: 1 unknown member ignored: 'BKW.slog'"));
    // A misspelt member stays a warning, while an entry for an unknown club is an error.
    EXPECT_FALSE(scene.Log().Contains(Engine::LogLevel::Error, "BKW"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "Data/internal_team_data: member 'XYZ'"));
}

TEST_F(DataManagerTest, WithoutTheSloganResourceEveryTeamGetsItsDefault) {
    UseResourceRoot(nullptr);
    DataManager& data = Make();
    ASSERT_NE(data.GetAllTeams(), nullptr);
    for (const auto& team : *data.GetAllTeams()) EXPECT_EQ(team.Slogan, "Go " + team.NickName + "!");
}

TEST_F(DataManagerTest, ThePackagedSlogansAreUsed) {
    EXPECT_EQ(Make().GetTeamData("AMB")->Slogan, "Tusks up, Ambermoor!");
}

TEST_F(DataManagerTest, AMissingTeamTableAnswersNoneUntilTheTableHasRows) {
    // This first manager only puts the file in place so that its rows can be deleted. The version
    // row is untouched, so the second manager keeps the emptied copy and does not replace it.
    Make();
    Execute(DatabaseFile(), "DELETE FROM KorvoTeamData");
    DataManager& data = Make();
    prefs.SetString("User_Team", "AMB");

    EXPECT_EQ(data.GetAllTeams(), nullptr);
    EXPECT_EQ(data.GetSelectedTeam(), nullptr);
    EXPECT_EQ(data.GetTeamData("AMB"), nullptr);
    EXPECT_EQ(data.GetTeamDataByID(Guid::TryParse("e149bd09-0df5-4245-84b0-6badfa7576c5").value()), nullptr);
    EXPECT_EQ(data.GetAbbrevFromFullname("Ambermoor Thundertusks"), "");

    Execute(DatabaseFile(), "INSERT INTO KorvoTeamData (Id, FullName, NickName, Abbreviation, BackgroundHex) "
                            "VALUES ('e149bd09-0df5-4245-84b0-6badfa7576c5', 'Ambermoor Thundertusks', 'Tusks', 'AMB', '102030')");
    // An empty result is not remembered: the same manager reads the table again on the next
    // request, so no restart is needed. The hex text 102030 then becomes the channels 0x10, 0x20
    // and 0x30.
    ASSERT_NE(data.GetAllTeams(), nullptr) << "tried again";
    EXPECT_EQ(data.GetSelectedTeam()->BackgroundColor, Engine::Color32(0x10, 0x20, 0x30, 255));
    EXPECT_EQ(data.GetAbbrevFromFullname("Ambermoor Thundertusks"), "AMB");
    EXPECT_EQ(data.GetAbbrevFromFullname("ambermoor thundertusks"), "");
}

TEST_F(DataManagerTest, TheOutfitCatalogueReadsWholeOrFiltered) {
    DataManager& data = Make();
    const auto outfits = data.SQLGetListFromTable<Zorvex::Vimble::AvatarOutfitData>();
    ASSERT_EQ(outfits.size(), 22u);
    // The IDs run from 0 to 21 in list order, so in the unfiltered list an outfit's ID is also its
    // index. Do not rely on that for a filtered list.
    for (size_t i = 0; i < outfits.size(); ++i) EXPECT_EQ(outfits[i].ID, static_cast<int32_t>(i));
    EXPECT_EQ(outfits[0].Template, "Generic");

    const auto free = data.SQLGetListFromTable<Zorvex::Vimble::AvatarOutfitData>(
        [](const Zorvex::Vimble::AvatarOutfitData& outfit) { return outfit.Cost == 0; });
    EXPECT_EQ(free.size(), 4u);
    EXPECT_EQ(free.front().ID, 0);
}

TEST_F(DataManagerTest, TableExistenceTakesTheNameAsAValueNeverAsSql) {
    DataManager& data = Make();
    EXPECT_TRUE(data.SQLTableExists("KorvoTeamData"));
    EXPECT_TRUE(data.SQLTableExists<Zorvex::Vimble::AvatarOutfitData>());
    EXPECT_FALSE(data.SQLTableExists("KorvoTeamGameData"));
    EXPECT_FALSE(data.SQLTableExists(""));
    // As a value, the whole text is just the name of a table that does not exist. Pasted into the
    // statement, it would close the quoted name and add a row through UNION, and the answer would
    // be true.
    EXPECT_FALSE(data.SQLTableExists("AppVersion') UNION SELECT 1 --"));
    EXPECT_FALSE(data.SQLTableExists("x); DROP TABLE AppVersion; --"));
    // Still present, so the DROP inside the previous name was not executed.
    EXPECT_TRUE(data.SQLTableExists("AppVersion"));
}

TEST_F(DataManagerTest, WithoutADatabaseEveryTableOperationAnswersEmptyOrFalse) {
    // SQLite cannot open a folder as a database, and the installer leaves the folder where it is,
    // so the manager has to run with a null Database().
    fs::create_directories(DatabaseFile());  // a folder where the file should be
    DataManager& data = Make();

    EXPECT_EQ(data.InstallOutcome(), LocalDatabaseInstaller::Outcome::LeftAlone);
    EXPECT_EQ(data.Database(), nullptr);
    EXPECT_FALSE(data.SQLTableExists("KorvoTeamData"));
    EXPECT_TRUE(data.SQLGetListFromTable<Zorvex::Vimble::AvatarOutfitData>().empty());
    EXPECT_FALSE(data.SQLInsertOrReplace(Zorvex::Vimble::AvatarOutfitData{}));
    EXPECT_EQ(data.GetAllTeams(), nullptr);
    EXPECT_EQ(data.GetCurrencyAmount(), 150) << "the preferences work without it";
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "The local database is not open"));
}

// ---- coins ----

TEST_F(DataManagerTest, CoinsStartAt150AndEveryChangeIsStoredAndAnnounced) {
    DataManager& data = Make();
    EXPECT_EQ(data.GetCurrencyAmount(), 150);

    struct Step {
        bool adjust;
        int32_t amount;
        int32_t balance;
    };
    // Starting from 150: minus 200 gives -50, plus 0 stays at -50, plus 75 gives 25, then 1000 and
    // -3 are set outright. A balance may go below zero. The adjustment by 0 is saved and announced
    // like the others, so a handler cannot assume that the amount differs from before.
    const Step steps[] = {{true, -200, -50}, {true, 0, -50}, {true, 75, 25}, {false, 1000, 1000}, {false, -3, -3}};
    int expectedChanges = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        // The count is taken just before the step, so saves made earlier do not matter and exactly
        // one save per call is demanded.
        const int saves = scene.Prefs().SaveCount();
        if (step.adjust) {
            data.AdjustCurrencyAmount(step.amount);
        } else {
            data.SetCurrencyAmount(step.amount);
        }
        EXPECT_EQ(scene.Prefs().GetInt("Money", 0), step.balance);
        EXPECT_EQ(data.GetCurrencyAmount(), step.balance);
        EXPECT_EQ(scene.Prefs().SaveCount(), saves + 1) << "saved when it changes, once";
        EXPECT_FALSE(prefs.IsDirty());
        EXPECT_EQ(currencyChanges, ++expectedChanges);
        EXPECT_EQ(lastSender, &data);
    }
    EXPECT_EQ(teamChanges, 0);
}

// A crash right after the coins change keeps them: the file on disk has the new balance (and the
// changes waiting with it) before anything else happens.
TEST_F(DataManagerTest, ABalanceChangeIsOnDiskAtOnce) {
    const fs::path file = scene.DataDir() / "preferences.db3";
    // Swaps the scene's store for one on disk before the manager is made. prefs exists already, so
    // the test relies on it reaching its store through the scene and not holding on to the first
    // one.
    scene->SetService<Engine::PrefsStore>(std::make_unique<Engine::SqlitePrefsStore>(file));
    DataManager& data = Make();
    prefs.SetString("Avatar_Costume", "Ninja_Boy");
    data.AdjustCurrencyAmount(40);
    // A second store on the same file sees only what has been written out, since the first is
    // still open and the test has asked for no save. The expected balance is 150 + 40 = 190.
    const Engine::SqlitePrefsStore afterACrash(file);
    EXPECT_EQ(afterACrash.GetInt("Money", 0), 190);
    EXPECT_EQ(afterACrash.GetString("Avatar_Costume"), "Ninja_Boy");
}

TEST_F(DataManagerTest, TheBalanceStopsAtTheEndsOfItsRange) {
    DataManager& data = Make();
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();

    // The sum is held at the limit and does not wrap: max - 5 + 100 becomes max, and min + 5 - 100
    // becomes min. Both cases are logged, and the four announcements are two sets and two
    // adjustments, so a clamped change is announced too.
    data.SetCurrencyAmount(max - 5);
    data.AdjustCurrencyAmount(100);
    EXPECT_EQ(data.GetCurrencyAmount(), max);
    data.SetCurrencyAmount(min + 5);
    data.AdjustCurrencyAmount(-100);
    EXPECT_EQ(data.GetCurrencyAmount(), min);
    EXPECT_EQ(scene.Log().Count("does not fit"), 2);
    EXPECT_EQ(currencyChanges, 4);

    // From the lowest balance this is -2147483648 + 2147483647 = -1, which fits, so nothing is
    // clamped.
    data.AdjustCurrencyAmount(max);
    EXPECT_EQ(data.GetCurrencyAmount(), -1);
}

TEST_F(DataManagerTest, WithoutAHubChangesAreStoredAndTheMissingHubIsLoggedOnce) {
    DataManager& data = Make();
    // Both changes still count, 150 + 5 + 5 = 160. Two announcements are dropped but only one
    // message is logged, so repeated changes do not fill the log.
    data.SetEventObserver(nullptr);
    data.AdjustCurrencyAmount(5);
    data.AdjustCurrencyAmount(5);
    EXPECT_EQ(data.GetCurrencyAmount(), 160);
    EXPECT_EQ(currencyChanges, 0);
    EXPECT_EQ(scene.Log().Count("'CurrencyChanged' is not raised"), 1);
}

// ---- teams ----

TEST_F(DataManagerTest, SelectingATeamStoresAndAnnouncesOnlyAChange) {
    DataManager& data = Make();
    data.SetSelectedTeam("");
    EXPECT_EQ(teamChanges, 0) << "the same as nothing stored";

    data.SetSelectedTeam("BKW");
    EXPECT_EQ(scene.Prefs().GetString("User_Team", ""), "BKW");
    EXPECT_EQ(teamChanges, 1);
    EXPECT_EQ(lastSender, &data);
    data.SetSelectedTeam("BKW");
    EXPECT_EQ(teamChanges, 1);
    // The stored text is compared as it is and not checked against the league. bkw is announced as
    // a change although GetSelectedTeam finds no team for it, so a TeamChanged handler must be
    // ready for a null team.
    data.SetSelectedTeam("bkw");
    EXPECT_EQ(teamChanges, 2) << "letter case counts";
    EXPECT_EQ(currencyChanges, 0);
}

TEST_F(DataManagerTest, TheSelectedTeamIsFoundByItsExactAbbreviation) {
    DataManager& data = Make();
    struct Case {
        const char* stored;
        const char* expected;  // none: no team
    };
    const Case cases[] = {{"", nullptr}, {"BKW", "BKW"}, {"bkw", nullptr}, {"BKW ", nullptr}, {"XYZ", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written through prefs and not through SetSelectedTeam: the same manager must follow each
        // new value, which shows that it keeps no copy of the choice.
        prefs.SetString("User_Team", c.stored);
        const auto* team = data.GetSelectedTeam();
        if (c.expected) {
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->Abbreviation, c.expected);
        } else {
            EXPECT_EQ(team, nullptr);
        }
    }
    EXPECT_EQ(data.GetTeamData("bkw"), nullptr);
    // A default-constructed identifier belongs to no club and gives null.
    EXPECT_EQ(data.GetTeamDataByID(Guid()), nullptr);
}

TEST_F(DataManagerTest, ConferencesSplitTheLeagueInTwoFixedLists) {
    DataManager& data = Make();
    ASSERT_EQ(data.PerrikTeams().size(), 16u);
    ASSERT_EQ(data.UlmarTeams().size(), 16u);
    EXPECT_EQ(data.UlmarTeams()[14], "NTH");
    EXPECT_EQ(data.UlmarTeams()[15], "YAR");
    // Both lists go into one set. With 16 entries each, 32 distinct ones mean that no club is
    // listed twice or in both conferences.
    std::set<std::string> all(data.PerrikTeams().begin(), data.PerrikTeams().end());
    all.insert(data.UlmarTeams().begin(), data.UlmarTeams().end());
    EXPECT_EQ(all.size(), 32u);

    struct Case {
        const char* abbreviation;
        Conference conference;
    };
    // Matching is exact, so amb belongs to neither side. A conference's own name is not a club and
    // gives None as well.
    const Case cases[] = {{"AMB", Conference::Perrik}, {"ZOR", Conference::Perrik}, {"BKW", Conference::Ulmar},
                          {"NTH", Conference::Ulmar},  {"amb", Conference::None},   {"Perrik", Conference::None},
                          {"", Conference::None}};
    for (const Case& c : cases) EXPECT_EQ(data.GetTeamConference(c.abbreviation), c.conference) << c.abbreviation;

    EXPECT_EQ(DataManager::GetOppositeConference(Conference::Perrik), Conference::Ulmar);
    EXPECT_EQ(DataManager::GetOppositeConference(Conference::Ulmar), Conference::Perrik);
    EXPECT_EQ(DataManager::GetOppositeConference(Conference::None), Conference::None);
}

TEST_F(DataManagerTest, ARandomOpponentIsNeverThePlayersTeamAndAlwaysUpperCase) {
    DataManager& data = Make();
    // The player's team is excluded whatever its letter case, unlike in the exact lookups by
    // abbreviation, where amb finds nothing.
    for (const char* player : {"AMB", "amb", "aMb"}) {
        std::set<std::string> drawn;
        for (int i = 0; i < 2000; ++i) {
            const std::string team = data.GetRandomTeam(player);
            ASSERT_NE(team, "AMB") << player;
            ASSERT_TRUE(UserDefines::TeamFromAbbreviation(team)) << team;
            drawn.insert(team);
        }
        // With 31 candidates, 2000 even draws give each club about 65 hits, so a club missing from
        // the set points to a gap in the candidates and not to chance.
        EXPECT_EQ(drawn.size(), 31u) << player;
    }
    std::set<std::string> any;
    // A name that matches no club excludes none, hence 32 and not 31.
    for (int i = 0; i < 2000; ++i) any.insert(data.GetRandomTeam("not a team"));
    EXPECT_EQ(any.size(), 32u);
}

// ---- other player values ----

TEST_F(DataManagerTest, GenderAndFieldHaveDefaultsAndAreStored) {
    DataManager& data = Make();
    EXPECT_EQ(data.GetAvatarGender(), Gender::Generic);
    EXPECT_EQ(data.GetSelectedField(), "Normal");
    data.SetAvatarGender(Gender::Boy);
    data.SetSelectedField("WinterWonderland");
    // The fallbacks passed here, -1 and an empty text, differ from the expected values, so a key
    // that was not written fails the check. The gender is stored as its number, which makes the
    // enum's values part of the saved data.
    EXPECT_EQ(scene.Prefs().GetInt("User_Gender", -1), 2);
    EXPECT_EQ(scene.Prefs().GetString("Selected_Field", ""), "WinterWonderland");
    EXPECT_EQ(data.GetAvatarGender(), Gender::Boy);
    EXPECT_EQ(data.GetSelectedField(), "WinterWonderland");
}

TEST_F(DataManagerTest, TheQaDateIsADayAndFallsBackToTodayWhenItDoesNotRead) {
    DataManager& data = Make();
    // A fixed clock makes today predictable; its 17:45 must be gone from the result.
    data.SetClock([] { return At(2024, 3, 9, 17, 45); });
    EXPECT_EQ(data.GetCurrentDate(), At(2024, 3, 9)) << "today, at midnight";
    // Reading the fallback must not store it, or the date would stay at the day of the first read.
    EXPECT_FALSE(scene.Prefs().HasKey("Current_Time"));

    data.SetCurrentDate(At(2023, 12, 31, 23, 59));
    EXPECT_EQ(scene.Prefs().GetString("Current_Time", ""), "2023-12-31");
    EXPECT_EQ(data.GetCurrentDate(), At(2023, 12, 31));

    // Each text fails for its own reason: month 13, 29 February outside a leap year, a two-digit
    // year, slashes, a trailing time, nothing at all, and a word.
    for (const char* stored : {"2024-13-01", "2023-02-29", "24-01-01", "2024/01/01", "2024-01-01 10:00", "", "soon"}) {
        SCOPED_TRACE(stored);
        prefs.SetString("Current_Time", stored);
        EXPECT_EQ(data.GetCurrentDate(), At(2024, 3, 9));
    }
    // Seven texts, seven messages: a stored empty text counts as unreadable, whereas the first
    // read, with no key stored, logged nothing.
    EXPECT_EQ(scene.Log().Count("is not a yyyy-MM-dd date; using today"), 7);
}

// ---- dance moves and files ----

TEST_F(DataManagerTest, TheTenDanceMovesComeInTheirFixedOrder) {
    DataManager& data = Make();
    struct Expected {
        const char* name;
        std::string_view id;
        VirtualCameraTypes camera;
        bool prop;
    };
    using Ids = UserDefines::DanceMoves;
    using Camera = VirtualCameraTypes;
    // The displayed name can differ from the identifier's constant: Windmill goes with
    // Ids::Breakdance. Look moves up by identifier and not by name.
    const Expected expected[] = {
        {"Crane", Ids::Crane, Camera::Crane, false},          {"Camera Throw", Ids::CameraThrow, Camera::Throw, true},
        {"Balance", Ids::Balance, Camera::BalanceBall, true}, {"Windmill", Ids::Breakdance, Camera::Windmill, false},
        {"Splits", Ids::Splits, Camera::Splits, false},       {"Spike", Ids::Spike, Camera::BigSpike, true},
        {"Celebrate", Ids::Celebrate, Camera::Celebrate, false}, {"Hammer", Ids::Hammer, Camera::HammerDance, false},
        {"Dab", Ids::Dab, Camera::Dab, false},                {"Guitar", Ids::Guitar, Camera::AirGuitar, false},
    };
    // Asserted before the loop, which uses one index for both lists.
    ASSERT_EQ(data.DanceMoves().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const DanceMove& move = data.DanceMoves()[i];
        EXPECT_EQ(move.name, expected[i].name);
        EXPECT_EQ(move.guid.ToString(), expected[i].id) << move.name;
        EXPECT_EQ(move.cameraAngle, expected[i].camera) << move.name;
        EXPECT_EQ(move.usesFootballProp, expected[i].prop) << move.name;
    }
}

TEST_F(DataManagerTest, FilesAreWrittenWholeAndReadBack) {
    DataManager& data = Make();
    const fs::path file = scene.DataDir() / "note.txt";
    EXPECT_FALSE(data.FileExists(file));
    ASSERT_TRUE(data.WriteToFile(file, std::string_view("first")));
    ASSERT_TRUE(data.WriteToFile(file, std::string_view("second, longer")));
    EXPECT_EQ(data.ReadFromFile(file), "second, longer");
    // These four bytes replace fourteen characters, so any rest of the longer text would show up.
    // The 0 and 255 check that content passes through unchanged as raw bytes.
    const std::vector<uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(data.WriteToFile(file, bytes));
    EXPECT_EQ(ReadBytes(file), bytes);

    // The parent folder is not created on demand, so the write answers false. A missing file reads
    // as an empty text, with an error in the log.
    EXPECT_FALSE(data.WriteToFile(scene.DataDir() / "missing" / "note.txt", std::string_view("x")));
    EXPECT_EQ(data.ReadFromFile(scene.DataDir() / "missing.txt"), "");
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "missing.txt"));
}

// ---- through the app root ----

TEST(DataManagerInAppRoot, TakesThePreferencesManagerRegisteredBeforeIt) {
    {
        TestSupport::TestScene scene;
        scene->MakeActive();
        auto& root = *Zorvex::Tandrel::AppController::Instance();
        // Has to come before the DataManager registration, which looks for this manager in the app
        // root and, as the next test shows, fails without it.
        ASSERT_NE(root.RegisterManager<PrefsManager>(), nullptr);
        DataManager* data = root.RegisterManager<DataManager>();
        ASSERT_NE(data, nullptr);
        data->SetCurrencyAmount(7);
        EXPECT_EQ(scene.Prefs().GetInt("Money", 0), 7);
        EXPECT_NE(data->GetAllTeams(), nullptr);
    }
}

TEST(DataManagerInAppRoot, WithoutAPreferencesManagerItCannotBeMade) {
    {
        TestSupport::TestScene scene;
        scene->MakeActive();
        // The root is fetched but nothing is registered in it, so the constructor throws and no
        // manager without preferences comes into being.
        Zorvex::Tandrel::AppController::Instance();
        EXPECT_THROW(DataManager(), Zorvex::Tandrel::InvalidOperationError);
    }
}
