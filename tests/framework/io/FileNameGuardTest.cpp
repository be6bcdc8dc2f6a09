/*
 * Checks how a folder and a file name are joined: either the joined path comes back, or nothing
 * does and one warning says why. Each case prepares a temporary folder, calls Join once and
 * compares the result and the log. The emphasis is on the warning naming the real cause, so that a
 * faulty folder is not blamed on the file name.
 */
#include "framework/io/FileNameGuard.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

using namespace Zorvex::Tandrel::IO;
namespace fs = std::filesystem;

namespace {

// Also the marker by which the test tells cases where the name is at fault from those where the
// folder is.
constexpr const char* NameRefused = "it must name a file inside its folder";

// The folder is tmp/"data" unless `folder` says otherwise; `setUp` prepares the temporary folder.
struct JoinCase {
    const char* name;
    std::function<void(const fs::path& tmp)> setUp;
    std::function<fs::path(const fs::path& tmp)> folder;
    std::string fileName;
    bool joined;
    const char* logHas;  // with `joined` false: what the warning says is wrong
    bool needsNonRoot = false;
};

class FileNameGuardJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(FileNameGuardJoinTest, NamesTheRealCause) {
    const JoinCase& c = GetParam();
    // Root passes permission checks, so the folder with no permissions would be readable and the
    // expected refusal would not come.
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root may look into any folder";
    const TestSupport::TempDir tmp;
    if (c.setUp) c.setUp(tmp.Path());
    const fs::path folder = c.folder ? c.folder(tmp.Path()) : tmp / "data";

    // Started after the set-up, so the counts below cover what Join itself writes.
    Engine::LogCapture log;
    const auto joined = FileNameGuard::Join(folder, c.fileName);
    // Before any assertion can return, so the temporary folder can be removed.
    std::error_code ignored;
    // Several cases have no "data" folder; with the error_code this call then reports an error
    // instead of throwing.
    fs::permissions(tmp / "data", fs::perms::owner_all, ignored);

    EXPECT_EQ(joined.has_value(), c.joined);
    if (c.joined) {
        // The result is the plain combination of the two parts as given, with no links resolved in
        // it.
        EXPECT_EQ(*joined, folder / c.fileName);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
        return;
    }
    // An ASSERT, because front() below needs at least one entry.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    const std::string& message = log.Entries().front().message;
    EXPECT_NE(message.find(c.logHas), std::string::npos) << message;
    EXPECT_NE(message.find(c.fileName), std::string::npos) << message;
    // Wrapped in a string_view so that the texts are compared and not the pointers.
    if (std::string_view(c.logHas) != NameRefused) {
        EXPECT_EQ(message.find(NameRefused), std::string::npos) << "the name is not at fault: " << message;
    }
}

void MakeData(const fs::path& tmp) { fs::create_directory(tmp / "data"); }

// Where no set-up is given, "data" does not exist. That alone is no reason to refuse:
// AFolderNotMadeYet still joins, while a file in the folder's place is refused.
INSTANTIATE_TEST_SUITE_P(
    FileNameGuard, FileNameGuardJoinTest,
    ::testing::Values(
        JoinCase{"AFileInTheFolder", MakeData, nullptr, "save.json", true, ""},
        JoinCase{"AFolderNotMadeYet", nullptr, nullptr, "save.json", true, ""},
        JoinCase{"ANameLeavingTheFolder", MakeData, nullptr, "../save.json", false, NameRefused},
        JoinCase{"ALinkLeadingOut",
                 [](const fs::path& tmp) {
                     MakeData(tmp);
                     fs::create_directory(tmp / "outside");
                     // The link sits inside "data" but points to its neighbour. "link/save.json"
                     // has no ".." in it, so only following the link shows that it leaves the
                     // folder.
                     fs::create_directory_symlink(tmp / "outside", tmp / "data" / "link");
                 },
                 nullptr, "link/save.json", false, "leads out of its folder through a link"},
        JoinCase{"AFolderThatIsAFile", [](const fs::path& tmp) { std::ofstream(tmp / "data") << "x"; }, nullptr,
                 "save.json", false, "it is not a folder"},
        JoinCase{"AFolderUnderAFile", [](const fs::path& tmp) { std::ofstream(tmp / "file") << "x"; },
                 [](const fs::path& tmp) { return tmp / "file" / "data"; }, "save.json", false, "Not a directory"},
        JoinCase{"NoFolder", nullptr, [](const fs::path&) { return fs::path(); }, "save.json", false, "there is no folder"},
        JoinCase{"AFolderThatCannotBeLookedInto",
                 [](const fs::path& tmp) {
                     MakeData(tmp);
                     // Taken away after the folder is made; the test body gives the permissions
                     // back before it checks anything.
                     fs::permissions(tmp / "data", fs::perms::none);
                 },
                 nullptr, "save.json", false, "Permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
