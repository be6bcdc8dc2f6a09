/*
 * Checks that a permanent write replaces a file completely or not at all, and that failed writes
 * leave no partial files. One test reads the file from a second thread during repeated writes.
 * Others make the write fail, either by lowering the process's file size limit for the length of a
 * block or by putting a folder where the file should go, and then compare the event and the disk.
 */
#include "tests/framework/io/FileServiceFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

using namespace FileServiceTesting;
namespace fs = std::filesystem;

namespace {

using PermanentWriteAtomicityTest = FileServiceFixture;

// Lowers the largest file this process may write, so a write fails half-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call fails with an error that the service can report.
        _savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = _saved;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        lowered.rlim_cur = bytes;
        _active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedSignal);
    }
    // A second copy would restore the limit and the signal handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return _active; }

private:
    rlimit _saved{};
    void (*_savedSignal)(int) = SIG_DFL;
    bool _active = false;
};

} // namespace

TEST_F(PermanentWriteAtomicityTest, AReaderSeesTheOldOrTheNewFileWholeAndNeverNone) {
    // The two texts differ in both letter and length, so a cut-off file or a mixture of the two
    // matches neither.
    const std::string before(256 * 1024, 'o');
    const std::string after(200 * 1024, 'n');
    ASSERT_TRUE(FileService::WriteToFile("game.sav", Bytes(before), FileLocation::Permanent));

    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    // Declared after the strings and counters it captures, so it is joined before they are
    // destroyed.
    std::jthread reader([&] {
        while (writing) {
            const auto text = FileText(Data() / "game.sav");
            // A file that cannot be opened counts as torn too, because the name must not vanish
            // even for a moment during a replacement.
            if (!text || (*text != before && *text != after)) ++torn;
            ++reads;
        }
    });
    // Even rounds write after and odd rounds write before. The last round is 59, so the file must
    // end as before.
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(FileService::WriteToFile("game.sav", Bytes(i % 2 == 0 ? after : before), FileLocation::Permanent));
    writing = false;
    reader.join();

    // Without at least one read, a torn count of 0 would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(FileText(Data() / "game.sav"), before);
    for (const auto& e : Events()) EXPECT_EQ(e.result, FileOperationResult::Success);
    EXPECT_EQ(AllFiles(), std::vector<std::string>{"data/game.sav"});
}

TEST_F(PermanentWriteAtomicityTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoScraps) {
    ASSERT_TRUE(FileService::WriteToFile("game.sav", Bytes("old progress"), FileLocation::Permanent));
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        // 64 KiB against a limit of 4096 bytes, so the write starts but cannot finish. The block
        // then ends and lifts the limit before the checks.
        ASSERT_TRUE(FileService::WriteToFile("game.sav", Bytes(std::string(64 * 1024, 'x')), FileLocation::Permanent));
    }
    EXPECT_EQ(Last().result, FileOperationResult::PermissionsDenied);
    EXPECT_EQ(Last().fileSize, 0u);
    EXPECT_EQ(FileText(Data() / "game.sav"), "old progress");
    EXPECT_EQ(AllFiles(), std::vector<std::string>{"data/game.sav"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not write \"game.sav\""));
}

TEST_F(PermanentWriteAtomicityTest, ATemporaryWriteThatFailsHalfWayLeavesNoPartFile) {
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        ASSERT_TRUE(FileService::WriteToFile("big.tmp", Bytes(std::string(64 * 1024, 'x')), FileLocation::Temporary));
    }
    EXPECT_EQ(Last().result, FileOperationResult::PermissionsDenied);
    EXPECT_FALSE(fs::exists(Cache() / "big.tmp"));
}

TEST_F(PermanentWriteAtomicityTest, AFolderInTheWayFailsTheWriteAndStaysAsItWas) {
    // data/slot becomes a folder with a file in it, so the write below cannot take that name.
    PutFile(Data() / "slot" / "inner.txt", "inside");
    ASSERT_TRUE(FileService::WriteToFile("slot", Bytes("file"), FileLocation::Permanent));
    EXPECT_EQ(Last().result, FileOperationResult::PermissionsDenied);
    EXPECT_EQ(FileText(Data() / "slot" / "inner.txt"), "inside");
    EXPECT_EQ(AllFiles(), std::vector<std::string>{"data/slot/inner.txt"});
}
