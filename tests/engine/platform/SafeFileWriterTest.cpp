/*
 * Checks that a whole file is replaced by staging the new bytes beside the target and swapping
 * them in, without writing through links or leaving scraps behind. A fixture sets up a data
 * folder, a target in it and a file outside that must keep its text. The tests plant links, block
 * the target or stop the write through the hook that runs between staging and replacing, then
 * compare folder listings and contents. The last test covers the clean-up of staged files that an
 * interrupted run left behind.
 */
#include "engine/platform/SafeFileWriter.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is destroyed at the end of the statement, so the text has been flushed and
// the file closed before the caller goes on.
void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The names in a folder, links and folders included.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to make comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    // The body runs after all the members below are initialised, so the temporary folder and the
    // paths can be used here.
    SafeFileWriterTest() {
        fs::create_directory(data);
        Put(outside, "not the game's");
    }

    LogCapture log;
    TestSupport::TempDir tmp;
    const fs::path data = tmp / "data";
    const fs::path target = data / "progress.json";
    const fs::path outside = tmp / "outside.txt";
};

TEST_F(SafeFileWriterTest, WritesAndReplacesTheWholeFileLeavingNothingElse) {
    // The first text is the longer one on purpose: writing "second" over it without truncating
    // would leave "second and longer".
    ASSERT_TRUE(SafeFileWriter::WriteAll(target, Bytes("first, and longer")));
    ASSERT_TRUE(SafeFileWriter::WriteAll(target, Bytes("second")));
    EXPECT_EQ(Text(target), "second");
    EXPECT_EQ(Names(data), std::vector<std::string>{"progress.json"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A link planted beside the target, where a writer might stage, or at the target itself.
struct PlantedLink {
    const char* name;
    const char* linkName;
};

// Derives from WithParamInterface and not TestWithParam, since the fixture already brings in the
// one ::testing::Test base a test may have.
class PlantedLinkTest : public SafeFileWriterTest, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(PlantedLinkTest, IsNeverWrittenThrough) {
    const fs::path link = data / GetParam().linkName;
    fs::create_symlink(outside, link);

    ASSERT_TRUE(SafeFileWriter::WriteAll(target, Bytes("progress")));

    EXPECT_EQ(Text(outside), "not the game's");
    EXPECT_FALSE(fs::is_symlink(target)) << "a link at the target is replaced by the file";
    // symlink_status looks at the entry itself; status would follow a link and report on the file
    // it leads to.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(Text(target), "progress");
}

INSTANTIATE_TEST_SUITE_P(SafeFileWriter, PlantedLinkTest,
                         ::testing::Values(PlantedLink{"AtTheOldStagingName", "progress.json.tmp"},
                                           PlantedLink{"AtTheTarget", "progress.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileWriterTest, PrepareGetsAFreshPrivateFileBesideTheTarget) {
    Put(target, "old");
    std::set<fs::path> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(SafeFileWriter::WriteAll(target, Bytes("new"), [&](const fs::path& staged) {
            // Staging in the target's own folder keeps both on one file system, which a rename
            // needs to replace the file in one step.
            EXPECT_EQ(staged.parent_path(), data);
            EXPECT_NE(staged, target);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(staged)));
            EXPECT_EQ(Text(staged), "new");
            struct stat info {};
            EXPECT_EQ(::stat(staged.c_str(), &info), 0);
            // The mask strips the file type bits, leaving only the permissions: read and write for
            // the owner.
            EXPECT_EQ(info.st_mode & 0777, 0600u) << "only the player may read it";
            EXPECT_EQ(Text(target), "old") << "the target is replaced only after the hook";
            seen.insert(staged);
            return true;
        }));
        // The finished write has just put "new" in the target, so the old text is restored for the
        // check in the next pass.
        Put(target, "old");
    }
    // A set keeps equal paths once, so three entries mean three different staging names.
    EXPECT_EQ(seen.size(), 3u) << "no fixed name that could be planted in advance";
}

TEST_F(SafeFileWriterTest, APrepareThatSaysNoLeavesTheTargetAndNoScraps) {
    Put(target, "old");
    // Returning false from the hook cancels the write: the result is false, the staged file is
    // removed and the target is not replaced.
    EXPECT_FALSE(SafeFileWriter::WriteAll(target, Bytes("new"), [](const fs::path&) { return false; }));
    EXPECT_EQ(Text(target), "old");
    EXPECT_EQ(Names(data), std::vector<std::string>{"progress.json"});
}

struct FailingWrite {
    const char* name;
    const char* targetName;  // in the data folder
    bool folderInTheWay;     // the target is a folder holding a file
};

class FailingWriteTest : public SafeFileWriterTest, public ::testing::WithParamInterface<FailingWrite> {};

TEST_P(FailingWriteTest, IsLoggedAndLeavesNoScraps) {
    const fs::path where = data / GetParam().targetName;
    if (GetParam().folderInTheWay) {
        fs::create_directory(where);
        Put(where / "inner.txt", "inside");
    }
    // Taken after the obstacle is set up, so that only what the failed write adds or removes would
    // show as a difference.
    const auto before = Names(data);

    EXPECT_FALSE(SafeFileWriter::WriteAll(where, Bytes("x")));

    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The log has to name the full path that was asked for, even the one that ends in a slash.
    EXPECT_TRUE(log.Contains(LogLevel::Error, where.string()));
    EXPECT_EQ(Names(data), before);
    if (GetParam().folderInTheWay) {
        EXPECT_EQ(Text(where / "inner.txt"), "inside");
    }
}

// Three ways to fail: the parent folder does not exist, the target is a folder with something in
// it, which no file can replace, and the path ends in a slash and so has no file name.
INSTANTIATE_TEST_SUITE_P(SafeFileWriter, FailingWriteTest,
                         ::testing::Values(FailingWrite{"MissingFolder", "missing/progress.json", false},
                                           FailingWrite{"FolderInTheWay", "slot", true},
                                           FailingWrite{"NotAFileName", "slot/", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(SafeFileWriterTest, LeftoversOfCutShortWritesGoAndNothingElse) {
    // What a kill between the staging and the rename leaves: its real name, from a real write.
    std::string staged;
    // The refusing hook is how the test learns a real staging name. The writer deletes its staged
    // file after the refusal, so a copy is kept under a name with "kept" in front and renamed back
    // afterwards.
    ASSERT_FALSE(SafeFileWriter::WriteAll(target, Bytes("cut short"), [&](const fs::path& file) {
        staged = file.filename().string();
        fs::copy_file(file, data / ("kept" + staged));
        return false;
    }));
    fs::rename(data / ("kept" + staged), data / staged);
    EXPECT_TRUE(SafeFileWriter::IsStagedName(staged)) << staged;

    // Near misses of the staged form, a dot, a name, a dot, twelve lowercase hex digits and
    // ".tmp". They lack the leading dot, the digits or the name, have capitals, eleven or thirteen
    // digits, or carry on after ".tmp".
    const std::vector<std::string> kept{".progress.json",      ".progress.json.tmp",       "progress.json.0123456789ab.tmp",
                                        ".x.0123456789AB.tmp", ".x.0123456789a.tmp",      ".x.0123456789abc.tmp",
                                        ".0123456789ab.tmp",   ".x.0123456789ab.tmp-x",   "sub"};
    for (const std::string& name : kept)
        if (name != "sub") Put(data / name, "the player's");
    fs::create_directory(data / "sub");
    // A leftover one level down must be found too, while the folder that held it stays.
    Put(data / "sub" / ".picture.png.ffffffffffff.tmp", "left in a folder below");
    // A link is removed itself; what it leads to is never looked into.
    fs::create_directory(tmp / "elsewhere");
    Put(tmp / "elsewhere" / ".x.0123456789ab.tmp", "not the game's");
    fs::create_directory_symlink(tmp / "elsewhere", data / "linked");
    fs::create_symlink(outside, data / ".y.aaaaaaaaaaaa.tmp");

    // The three are the staged progress file, the picture in sub and the link .y.aaaaaaaaaaaa.tmp.
    // The matching name under elsewhere is not counted, as it is reached only through a link.
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(data), 3);
    std::vector<std::string> expected = kept;
    // The link to the folder stays as well: its own name does not have the staged form.
    expected.push_back("linked");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(data), expected);
    EXPECT_TRUE(fs::is_empty(data / "sub"));
    EXPECT_EQ(Text(tmp / "elsewhere" / ".x.0123456789ab.tmp"), "not the game's");
    EXPECT_EQ(Text(outside), "not the game's");
}

} // namespace
