/*
 * Checks how a web address is handed to an external program looked up on PATH. Each test points
 * PATH at its own temporary folder, puts a runnable program, an unusable one or nothing there, and
 * then calls Open. The result is read from the return value and from the captured log, which tells
 * a refused address apart from a program that could not be found.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* Opener = "korvo-test-opener";

// Every test chooses its own PATH, so none depends on the one it was started with.
class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    TestSupport::ScopedEnvironment path{"PATH"};
    TestSupport::TempDir bin;
    LogCapture log;
};

TEST_F(DesktopUrlOpenerTest, RefusesBadLinksWithoutStartingAnything) {
    // The folder is empty, so any attempt to start the opener would log "not installed". That
    // makes the zero count below proof that the address was rejected first.
    TestSupport::ScopedEnvironment::Set("PATH", bin.Path().string());
    DesktopUrlOpener opener(Opener);
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("https://x\ny"));
    EXPECT_EQ(log.Count("refused"), 2);
    EXPECT_EQ(log.Count("not installed"), 0) << "nothing was tried";
}

TEST_F(DesktopUrlOpenerTest, StartsTheProgramFromThePath) {
    const fs::path program = bin / Opener;
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    // The execute bits are what make the script count as a program; the 0644 case further down
    // differs only in lacking them.
    fs::permissions(program, fs::perms(0755));
    TestSupport::ScopedEnvironment::Set("PATH", bin.Path().string());

    DesktopUrlOpener opener(Opener);
    EXPECT_TRUE(opener.Open("https://example.org/path?q=1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// What stands on PATH instead of a runnable opener; `path` builds PATH from the test's folder.
struct MissingOpener {
    const char* name;
    // May be empty, when the folder needs no preparation; the test checks before calling it.
    std::function<void(const fs::path& bin)> setUp;
    // Returning no value leaves PATH unset, which is a different case from a PATH that leads
    // nowhere.
    std::function<std::optional<std::string>(const fs::path& bin)> path;
};

class MissingOpenerTest : public DesktopUrlOpenerTest, public ::testing::WithParamInterface<MissingOpener> {};

TEST_P(MissingOpenerTest, IsReportedAsNotInstalled) {
    if (GetParam().setUp) GetParam().setUp(bin.Path());
    TestSupport::ScopedEnvironment::Set("PATH", GetParam().path(bin.Path()));

    DesktopUrlOpener opener(Opener);
    EXPECT_FALSE(opener.Open("https://example.org"));
    // One failed Open gives one error, even when the search went through several folders.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(Opener) + " is not installed"));
    std::error_code ignored;
    // Most rows have no such folder; the error code overload keeps the call from throwing for
    // them. The checks above do not end the test early, so this line is reached after a failed one
    // too.
    fs::permissions(bin / "closed", fs::perms::owner_all, ignored);  // so the folder can be removed
}

const auto Only = [](const fs::path& bin) -> std::optional<std::string> { return bin.string(); };

INSTANTIATE_TEST_SUITE_P(
    DesktopUrlOpener, MissingOpenerTest,
    ::testing::Values(
        MissingOpener{"NotOnThePath", nullptr, Only},
        MissingOpener{"NoPathAtAll", nullptr, [](const fs::path&) { return std::optional<std::string>(); }},
        MissingOpener{"NotExecutable",
                      [](const fs::path& bin) {
                          std::ofstream(bin / Opener) << "#!/bin/sh\nexit 0\n";
                          fs::permissions(bin / Opener, fs::perms(0644));
                      },
                      Only},
        MissingOpener{"AFolderOfThatName", [](const fs::path& bin) { fs::create_directory(bin / Opener); }, Only},
        // Not searchable by an ordinary user (root searches it anyway, and finds nothing).
        MissingOpener{"APathFolderThatCannotBeSearched",
                      [](const fs::path& bin) {
                          fs::create_directory(bin / "closed");
                          // Done after the folder is created, since removing all permissions is
                          // the whole point of this row.
                          fs::permissions(bin / "closed", fs::perms::none);
                      },
                      [](const fs::path& bin) -> std::optional<std::string> {
                          // The closed folder comes first, so the search meets it before the
                          // readable one. Neither holds the opener, and the outcome must still be
                          // "not installed" rather than a permission error.
                          return (bin / "closed").string() + ":" + bin.string();
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
