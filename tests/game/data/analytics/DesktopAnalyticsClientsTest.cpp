/*
 * Checks how analytics calls end up as JSON lines on disk and what that file must never contain or
 * touch. The first tests take the scene's own AnalyticsServices, make calls on its event, page and
 * attribution clients and read the file back from the scene's data folder. The later ones use
 * AnalyticsJsonLinesFile directly in a temporary folder, for its path, its permissions, links and
 * its size bound. API keys must appear neither in the file nor in the log.
 */
#include "game/data/analytics/AnalyticsJsonLinesFile.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/analytics/AnalyticsSettings.h"

#include "engine/core/Log.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using nlohmann::ordered_json;

// Returns the parsed lines and hands out the raw text through whole, because a search for a leaked
// key has to cover the text as written. Parsing throws on a broken line, which fails the test. A
// file that is not there gives no lines and an empty text.
std::vector<ordered_json> ReadLines(const std::filesystem::path& file, std::string& whole) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    whole = buffer.str();
    std::vector<ordered_json> lines;
    std::istringstream split(whole);
    for (std::string line; std::getline(split, line);) lines.push_back(ordered_json::parse(line));
    return lines;
}

// Makes eight calls in a fixed order, so the line number tells which call is meant: the start,
// four event calls, two page calls and one attribution call.
TEST(DesktopAnalyticsClientsTest, EveryCallIsOneLineInTheDataFolderAndTheKeysAreNowhere) {
    TestSupport::TestScene scene;
    AnalyticsSettings settings;
    settings.iosApiKey = "SECRETIOSKEY00000001";
    settings.androidApiKey = "SECRETANDROIDKEY0002";
    AnalyticsServices& services = scene->Service<AnalyticsServices>();
    // The settings have to be handed over before StartEventClient, whose line reports on the keys
    // in them.
    services.SetSettings(settings);

    services.StartEventClient();
    services.EventClient().LogEvent("Screen_MainMenu");
    // The line break and the quotes have to be escaped. A raw line break would split the entry in
    // two, and both the parsing and the count of eight would fail.
    services.EventClient().LogEvent("v300_Menu_Selection", {{"navigation", "two\nlines \"quoted\""}});
    services.EventClient().StartTimedEvent("Screen_Arcade");
    services.EventClient().EndTimedEvent("Screen_Arcade", {{"navigation", "Home"}});
    services.PageStateClient().TrackState("games", {{"siteSection", "games"}});
    services.PageStateClient().SetDebugLogging(false);
    services.AttributionClient().TrackEvent("App Launched");

    std::string whole;
    const auto lines = ReadLines(scene.DataDir() / AnalyticsJsonLinesFile::DefaultFileName, whole);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], (ordered_json{{"client", "events"}, {"call", "Start"}, {"keysWellFormed", true}, {"sendErrorReports", true}}));
    EXPECT_EQ(lines[1], (ordered_json{{"client", "events"}, {"call", "Event"}, {"name", "Screen_MainMenu"}}));
    EXPECT_EQ(lines[2]["parameters"]["navigation"], "two\nlines \"quoted\"");
    EXPECT_EQ(lines[4]["call"], "EndTimedEvent");
    EXPECT_EQ(lines[5]["contextData"]["siteSection"], "games");
    EXPECT_EQ(lines[6]["enabled"], false);
    EXPECT_EQ(lines[7], (ordered_json{{"client", "attribution"}, {"call", "TrackEvent"}, {"name", "App Launched"}}));

    // The keys are looked for in both places where they could leak: the whole file text and each
    // captured log message.
    for (const std::string& key : {settings.iosApiKey, settings.androidApiKey}) {
        EXPECT_EQ(whole.find(key), std::string::npos);
        for (const auto& entry : scene.Log().Entries()) EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
    }
}

// Two unusable keys give two warnings. The messages may say which key is wrong but must not repeat
// its value, since a mistyped key can still be most of a real one.
TEST(DesktopAnalyticsClientsTest, MalformedKeysAreNamedButNotShown) {
    TestSupport::TestScene scene;
    AnalyticsSettings settings;
    settings.iosApiKey = "lower-case-secret";
    settings.androidApiKey = "";
    AnalyticsServices& services = scene->Service<AnalyticsServices>();
    services.SetSettings(settings);
    services.StartEventClient();

    EXPECT_EQ(scene.Log().Count(Engine::LogLevel::Warning), 2);
    EXPECT_FALSE(scene.Log().Contains("lower-case-secret"));
    std::string whole;
    const auto lines = ReadLines(scene.DataDir() / AnalyticsJsonLinesFile::DefaultFileName, whole);
    // Malformed keys do not suppress the start: its line is still written, with keysWellFormed
    // false.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["keysWellFormed"], false);
    EXPECT_EQ(whole.find("lower-case-secret"), std::string::npos);
}

TEST(DesktopAnalyticsClientsTest, ApiKeysAreTwentyUpperCaseLettersAndDigits) {
    EXPECT_TRUE(AnalyticsSettings::IsWellFormedApiKey(AnalyticsSettings{}.iosApiKey));
    EXPECT_TRUE(AnalyticsSettings::IsWellFormedApiKey(AnalyticsSettings{}.androidApiKey));
    // Apart from the empty text, each case breaks a single rule: 19 letters, 21 letters, 20
    // lower-case letters, and 20 characters with a hyphen among them.
    for (const char* bad : {"", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRSTU", "abcdefghijklmnopqrst", "ABCDEFGHIJ-LMNOPQRST"})
        EXPECT_FALSE(AnalyticsSettings::IsWellFormedApiKey(bad)) << bad;
}

// A name that leads out of the folder is refused when the object is made. Path() stays empty, and
// Append then answers false and writes nothing, so a caller sees the failure without an exception.
TEST(DesktopAnalyticsClientsTest, TheFileStaysInsideTheDataFolder) {
    // Created before the file object, so that an error logged by its constructor is captured as
    // well.
    Engine::LogCapture log;
    TestSupport::TempDir data;
    const AnalyticsJsonLinesFile escaping(data.Path(), "../outside.jsonl");
    EXPECT_TRUE(escaping.Path().empty());
    EXPECT_FALSE(escaping.Append(ordered_json{{"call", "x"}}));
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "outside.jsonl"));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
}

TEST(DesktopAnalyticsClientsTest, TheFileIsThePlayersAloneAndNeverWrittenThroughALink) {
    namespace fs = std::filesystem;
    Engine::LogCapture log;
    TestSupport::TempDir data;
    const AnalyticsJsonLinesFile file(data.Path());
    ASSERT_TRUE(file.Append(ordered_json{{"call", "x"}}));
    // Read and write for the owner and nothing for group or others, mode 0600.
    EXPECT_EQ(fs::status(file.Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // One an earlier version made open to others is closed to them.
    fs::permissions(file.Path(), fs::perms(0644));
    // The permissions are put right on each append, not just when the file is created.
    ASSERT_TRUE(file.Append(ordered_json{{"call", "y"}}));
    EXPECT_EQ(fs::status(file.Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(file.Path());
    const fs::path outside = data / "outside.txt";
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the link is made.
    std::ofstream(outside) << "not the game's\n";
    // The link takes the place of the analytics file. Its target lies in the same folder, so the
    // refusal comes from its being a link and not from where it leads.
    fs::create_symlink(outside, file.Path());
    EXPECT_FALSE(file.Append(ordered_json{{"call", "z"}}));
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's\n");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, file.Path().string()));
}

// Appends far more than fits and checks after each line that the bound holds, so the file must be
// shortened as part of the append and not at some later time.
TEST(DesktopAnalyticsClientsTest, PastItsBoundTheFileKeepsOnlyItsNewestWholeLines) {
    TestSupport::TempDir data;
    constexpr uintmax_t Bound = 2000;
    const AnalyticsJsonLinesFile file(data.Path(), AnalyticsJsonLinesFile::DefaultFileName, Bound);
    for (int i = 0; i < 300; ++i) {
        // The padding runs from 0 to 30 characters. Lines of different lengths make the cut fall
        // at different places within a line, which a fixed length could hide.
        ASSERT_TRUE(file.Append(ordered_json{{"n", i}, {"pad", std::string(static_cast<size_t>(i % 7) * 5, 'x')}}));
        ASSERT_LE(std::filesystem::file_size(file.Path()), Bound) << "after line " << i;
    }
    std::string whole;
    // The lines left must be the newest ones without a gap. With 40 lines left, for example, they
    // would have to be numbered 260 to 299.
    const auto lines = ReadLines(file.Path(), whole);
    ASSERT_GT(lines.size(), 10u);
    // 2000 / 2 - 50 is 950. Shortening may go down to half the bound, less the line that the cut
    // falls into, which is about 50 bytes at its longest.
    EXPECT_GE(whole.size(), Bound / 2 - 50) << "no more dropped than needed";
    // Whole lines, in order, ending with the newest.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["n"], 300 - static_cast<int>(lines.size() - i));
}

} // namespace
} // namespace Zorvex::Project
