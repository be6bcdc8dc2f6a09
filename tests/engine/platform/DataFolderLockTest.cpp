/*
 * Checks that a data folder can be locked by one holder at a time, and that taking the lock
 * reports its outcome as a value instead of throwing. A lock lives as long as the object that owns
 * it, so the tests move, reset and overwrite these objects to see when the folder becomes free.
 * The failure cases also check that nothing outside or in place of the folder is touched.
 */
#include "engine/platform/DataFolderLock.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstIsGone) {
    const TestSupport::TempDir folder;
    std::optional<DataFolderLock> first = DataFolderLock::Take(folder.Path());
    ASSERT_EQ(first->Result(), Outcome::Held) << first->Error();

    // A second open of the lock file is a second open file description: it conflicts with the
    // first even inside one process, just as another copy of the game would.
    const DataFolderLock second = DataFolderLock::Take(folder.Path());
    EXPECT_EQ(second.Result(), Outcome::InUse);

    DataFolderLock moved = std::move(*first);
    // Destroys the moved-from object. Ownership went to `moved`, so this must not release the
    // folder.
    first.reset();
    EXPECT_EQ(DataFolderLock::Take(folder.Path()).Result(), Outcome::InUse) << "a moved lock is still held";

    // Assigning an empty lock drops the one held, which is what lets the third attempt succeed.
    // `second` is still alive here, so a refused lock holds nothing.
    moved = DataFolderLock();
    const DataFolderLock third = DataFolderLock::Take(folder.Path());
    EXPECT_EQ(third.Result(), Outcome::Held) << third.Error();

    struct stat info {};
    ASSERT_EQ(::stat((folder / DataFolderLock::FileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DataFolderLock, ALinkPlantedAsTheLockFileIsNotFollowed) {
    const TestSupport::TempDir tmp;
    fs::create_directory(tmp / "data");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(tmp / "elsewhere") << "keep";
    fs::create_symlink(tmp / "elsewhere", tmp / "data" / DataFolderLock::FileName);

    const DataFolderLock lock = DataFolderLock::Take(tmp / "data");
    EXPECT_EQ(lock.Result(), Outcome::Failed);
    EXPECT_NE(lock.Error().find(DataFolderLock::FileName), std::string::npos) << lock.Error();
    std::ifstream in(tmp / "elsewhere");
    // Still reading "keep" shows that the link's target was neither truncated nor written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
}

TEST(DataFolderLock, AMissingFolderFailsWithTheReason) {
    const TestSupport::TempDir tmp;
    const DataFolderLock lock = DataFolderLock::Take(tmp / "missing");
    EXPECT_EQ(lock.Result(), Outcome::Failed);
    EXPECT_NE(lock.Error().find("No such file or directory"), std::string::npos) << lock.Error();
    EXPECT_FALSE(fs::exists(tmp / "missing"));
}

} // namespace
