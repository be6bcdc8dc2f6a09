/*
 * Checks which log calls get through the switches and what text they produce, by capturing the
 * lines that reach the engine's log. Two enums named LogLevel meet here: the logger's own, passed
 * in by the tests, and the engine's, found on the captured entries. The switches are static state
 * of the logger, so the fixture turns them all on around each test.
 */
#include "framework/ZVLogger.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

class ZVLoggerTest : public ::testing::Test {
protected:
    ZVLoggerTest() { EnableAll(); }
    // Switches turned off in a test would otherwise stay off for whatever runs next in the same
    // process.
    ~ZVLoggerTest() override { EnableAll(); }

    static void EnableAll() {
        ZVLogger::ToggleSystemEnabled(true);
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) ZVLogger::SetLevelEnabled(level, true);
    }

    void LogEveryLevel() {
        ZVLogger::Log(LogLevel::Info, "i");
        ZVLogger::Log(LogLevel::Warning, "w");
        ZVLogger::Log(LogLevel::Error, "e");
    }

    // Drops the levels and keeps the messages in order, so one comparison checks the wording, the
    // order and that nothing extra was written.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) lines.push_back(entry.message);
        return lines;
    }

    Engine::LogCapture log;
};

// `level` goes into the logger, `output` is the engine level it must come out at, and `line` is
// the whole text with its tag.
struct LevelCase {
    const char* name;
    LogLevel level;
    Engine::LogLevel output;
    const char* line;
};

class ZVLoggerLevels : public ZVLoggerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ZVLoggerLevels, WritesTheTaggedLineToTheMatchingOutput) {
    ZVLogger::Log(GetParam().level, "kickoff at {0}");  // no arguments: not a format
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, GetParam().output);
    EXPECT_EQ(log.Entries()[0].message, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Logger, ZVLoggerLevels,
    ::testing::Values(LevelCase{"Info", LogLevel::Info, Engine::LogLevel::Info, "[INFO] - kickoff at {0}"},
                      LevelCase{"Warning", LogLevel::Warning, Engine::LogLevel::Warning, "[WARNING] - kickoff at {0}"},
                      LevelCase{"Error", LogLevel::Error, Engine::LogLevel::Error, "[ERROR] - kickoff at {0}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZVLoggerTest, GlobalSwitchSilencesEverythingAndKeepsTheLevelSwitches) {
    // Switched off before the global switch is touched: if turning the system back on also reset
    // the levels, the "i" line would appear below.
    ZVLogger::SetLevelEnabled(LogLevel::Info, false);
    ZVLogger::ToggleSystemEnabled(false);
    LogEveryLevel();
    EXPECT_TRUE(log.Entries().empty());
    // Error's own switch is still on, so the answer takes both switches into account.
    EXPECT_FALSE(ZVLogger::IsEnabled(LogLevel::Error));

    ZVLogger::ToggleSystemEnabled(true);
    LogEveryLevel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[WARNING] - w", "[ERROR] - e"}));
}

TEST_F(ZVLoggerTest, LevelSwitchSilencesOnlyItsLevel) {
    ZVLogger::SetLevelEnabled(LogLevel::Info, false);
    LogEveryLevel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[WARNING] - w", "[ERROR] - e"}));
    EXPECT_FALSE(ZVLogger::IsEnabled(LogLevel::Info));
    EXPECT_TRUE(ZVLogger::IsEnabled(LogLevel::Warning));
}

// The fixture has all switches on, so the silence comes from the shorthands themselves and not
// from a filter. Use Log with a level where a line must appear.
TEST_F(ZVLoggerTest, ShorthandsWriteNothing) {
    ZVLogger::LogInfo("a");
    ZVLogger::LogWarn("b {0}", 1);
    ZVLogger::LogError("c {0} {1} {2}", 1, 2, 3);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ZVLoggerTest, NoneAndValuesAreWrittenAsText) {
    ZVLogger::Log(LogLevel::Info, nullptr);
    // The cast gives a null C string, a different argument type from the plain nullptr above; both
    // must end as the tag followed by no text.
    ZVLogger::Log(LogLevel::Info, static_cast<const char*>(nullptr));
    ZVLogger::Log(LogLevel::Info, 42);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[INFO] - ", "[INFO] - ", "[INFO] - 42"}));
}

TEST_F(ZVLoggerTest, FormatsWithNumberedPlaceholders) {
    ZVLogger::Log(LogLevel::Info, "{1} yards by {0}", "Reyes", 12);
    const std::vector<std::string> args{"a", "b", "c", "d"};
    // The vector is spread over the placeholders as the list of arguments, not printed as one
    // value: {3}{2}{1}{0} picks d, c, b, a.
    ZVLogger::Log(LogLevel::Warning, "{3}{2}{1}{0}", args);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[INFO] - 12 yards by Reyes", "[WARNING] - dcba"}));
}

TEST_F(ZVLoggerTest, BadFormatIsReportedNotThrown) {
    // Only index 0 has an argument, so {5} cannot be filled. The failure becomes an error line in
    // the log, and the caller sees no exception.
    EXPECT_NO_THROW(ZVLogger::Log(LogLevel::Info, "{0} {5}", 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bad format"));
}

TEST_F(ZVLoggerTest, SwitchedOffFormatsNothing) {
    ZVLogger::SetLevelEnabled(LogLevel::Error, false);
    // Shows the order inside Log: the switch is asked before the text is built, so a switched-off
    // call does no formatting.
    ZVLogger::Log(LogLevel::Error, "{0} {5}", 1);  // would be reported if formatted
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ZVLoggerTest, UnknownLevelIsReportedWithItsMessage) {
    const auto unknown = static_cast<LogLevel>(7);
    EXPECT_FALSE(ZVLogger::IsEnabled(unknown));
    ZVLogger::Log(unknown, "lost?");
    ZVLogger::SetLevelEnabled(unknown, false);
    // Two entries: the refused message, and the refused switch change. IsEnabled simply answers
    // false and writes nothing, or its line would have come first.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "[ZVLogger] unknown log level 7: lost?");
}

} // namespace
