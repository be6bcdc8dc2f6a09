/*
 * Exercises the static FileService calls against real files and checks the return value, the event
 * and the disk separately. A true return means only that the action was accepted; its outcome
 * arrives in the event, so a refused overwrite still returns true. A false return goes with no
 * event at all. Outside a handler the action has already run when the call returns, which is why
 * the tests can look at Last() on the next line. The last test stands apart from the fixture
 * because it checks how the folders themselves are chosen.
 */
#include "framework/Errors.h"
#include "engine/platform/Application.h"
#include "framework/io/FileNameGuard.h"
#include "framework/io/WriteFileAction.h"
#include "tests/framework/io/FileServiceFixture.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

using namespace FileServiceTesting;
namespace fs = std::filesystem;

namespace {

using FileServiceTest = FileServiceFixture;

} // namespace

TEST_F(FileServiceTest, WritesAndReadsBackWithTheEventsOfEachAction) {
    // The notes folder does not exist yet, so this also shows that a write makes the folders in
    // its name.
    ASSERT_TRUE(FileService::WriteToFile("notes/today.txt", Bytes("kick-off"), FileLocation::Temporary));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Last().type, FileActionType::Write);
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    EXPECT_EQ(Last().fileName, "notes/today.txt");
    // The size counts the bytes written: "kick-off" has 8.
    EXPECT_EQ(Last().fileSize, 8u);
    EXPECT_EQ(FileText(Cache() / "notes/today.txt"), "kick-off");

    // A read is given no location; the service finds the file by looking through its folders.
    ASSERT_TRUE(FileService::ReadFile("notes/today.txt"));
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Last().type, FileActionType::Read);
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    EXPECT_EQ(Last().contents, Bytes("kick-off"));
    EXPECT_EQ(FileService::QueuedActionCount(), 0);
}

TEST_F(FileServiceTest, AnEmptyWriteMakesAnEmptyFileThatReadsAsNoBytes) {
    ASSERT_TRUE(FileService::WriteToFile("empty.bin", {}, FileLocation::Permanent));
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    EXPECT_EQ(Last().fileSize, 0u);
    ASSERT_TRUE(FileService::ReadFile("empty.bin"));
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    // An empty file gives an engaged optional holding an empty vector, unlike a missing file,
    // whose contents are nullopt.
    EXPECT_EQ(Last().contents, std::vector<std::uint8_t>{});
}

TEST_F(FileServiceTest, ATemporaryWriteNeverOverwritesButAPermanentOneReplaces) {
    EXPECT_TRUE(FileService::WriteToFile("save.dat", Bytes("first"), FileLocation::Temporary));
    // Still true, because the action is queued and runs; the clash with the existing file shows
    // only in the event, with a size of 0 and "first" left on disk.
    EXPECT_TRUE(FileService::WriteToFile("save.dat", Bytes("second"), FileLocation::Temporary));
    EXPECT_EQ(Last().result, FileOperationResult::PermissionsDenied);
    EXPECT_EQ(Last().fileSize, 0u);
    EXPECT_EQ(FileText(Cache() / "save.dat"), "first");

    // The same name in the other folder is a separate file, so the temporary copy does not block
    // this write.
    EXPECT_TRUE(FileService::WriteToFile("save.dat", Bytes("first"), FileLocation::Permanent));
    EXPECT_TRUE(FileService::WriteToFile("save.dat", Bytes("second"), FileLocation::Permanent));
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    EXPECT_EQ(FileText(Data() / "save.dat"), "second");
    // Nothing is left behind beside the files.
    EXPECT_EQ(AllFiles(), (std::vector<std::string>{"cache/save.dat", "data/save.dat"}));
}

TEST_F(FileServiceTest, ReadsTheTemporaryFileFirstAndReportsAMissingOne) {
    PutFile(Cache() / "both.txt", "temporary");
    PutFile(Data() / "both.txt", "permanent");
    PutFile(Data() / "only-kept.txt", "permanent");

    // Three lookups cover the search order: a name in both folders resolves to the temporary one,
    // a name only in the permanent folder falls through to it, and a name in neither gives
    // nullopt.
    EXPECT_EQ(FileService::GetFullPath("both.txt"), Cache() / "both.txt");
    EXPECT_EQ(FileService::GetFullPath("only-kept.txt"), Data() / "only-kept.txt");
    EXPECT_EQ(FileService::GetFullPath("nowhere.txt"), std::nullopt);

    EXPECT_TRUE(FileService::ReadFile("both.txt"));
    EXPECT_EQ(Last().contents, Bytes("temporary"));
    EXPECT_TRUE(FileService::ReadFile("only-kept.txt"));
    EXPECT_EQ(Last().contents, Bytes("permanent"));
    // The read of a missing file is accepted all the same, and the event carries FileNotFound with
    // no contents.
    EXPECT_TRUE(FileService::ReadFile("nowhere.txt"));
    EXPECT_EQ(Last().result, FileOperationResult::FileNotFound);
    EXPECT_EQ(Last().contents, std::nullopt);
}

TEST_F(FileServiceTest, DeletingByNameNeedsAnExistingFileButByLocationReportsTheMissingOne) {
    // Without a location the service must first find the file, so a missing one is refused on the
    // spot and raises no event.
    EXPECT_FALSE(FileService::DeleteFile("missing.txt"));
    EXPECT_TRUE(Events().empty());

    PutFile(Data() / "old.txt", "x");
    ASSERT_TRUE(FileService::DeleteFile("old.txt"));
    EXPECT_EQ(Last().type, FileActionType::Delete);
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    // A delete by name reports the full path that was found, whereas reads and writes report the
    // name they were given.
    EXPECT_EQ(Last().fileName, (Data() / "old.txt").string());
    EXPECT_FALSE(fs::exists(Data() / "old.txt"));

    // With a location there is no search beforehand: the action is queued and the missing file
    // comes back as FileNotFound in its event.
    ASSERT_TRUE(FileService::DeleteFile("missing.txt", FileLocation::Temporary));
    EXPECT_EQ(Last().result, FileOperationResult::FileNotFound);

    PutFile(Cache() / "scratch.txt", "x");
    ASSERT_TRUE(FileService::DeleteFile("scratch.txt", FileLocation::Temporary));
    EXPECT_EQ(Last().result, FileOperationResult::Success);
    EXPECT_FALSE(fs::exists(Cache() / "scratch.txt"));

    // A number cast to FileLocation that names no folder is turned away with false instead of
    // being queued.
    EXPECT_FALSE(FileService::DeleteFile("scratch.txt", static_cast<FileLocation>(7)));
}

TEST_F(FileServiceTest, EmptyNamesAreRefusedOrRaiseTheNullArgumentError) {
    EXPECT_FALSE(FileService::ReadFile(""));
    EXPECT_FALSE(FileService::WriteToFile("", Bytes("x"), FileLocation::Permanent));
    EXPECT_FALSE(FileService::DeleteFile(""));
    // Written out as a try block because the test also checks which parameter the error names,
    // which EXPECT_THROW alone cannot do.
    try {
        FileService::GetFullPath("");
        ADD_FAILURE() << "no error";
    } catch (const Zorvex::Tandrel::ArgumentNullError& e) {
        EXPECT_EQ(e.ParameterName(), "fileName");
    }
    // The overload with a location throws on an empty name, while the one above without a location
    // returns false. Callers have to handle both.
    EXPECT_THROW((void)FileService::DeleteFile("", FileLocation::Permanent), Zorvex::Tandrel::ArgumentNullError);
    EXPECT_TRUE(Events().empty());
}

TEST_F(FileServiceTest, NamesThatCouldLeaveTheirFolderAreRefusedEverywhere) {
    // A real file placed where "../outside.txt" would lead from either folder, so an escaping
    // read, write or delete would have something to hit and would show in the checks at the end.
    PutFile(Root() / "outside.txt", "keep");
    // The names cover absolute paths, climbing out, and names that resolve to a folder instead of
    // a file. For example, "sub/../../outside.txt" enters sub, returns to the start and then
    // climbs one level above it. The last name needs its explicit length of 3, since a plain
    // literal would stop at the zero byte and become the acceptable name "a".
    const std::vector<std::string> refused = {
        "/etc/passwd", "../outside.txt", "..", "sub/../../outside.txt", "sub/..", ".", "./", "sub/",
        std::string("a\0b", 3),
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileNameGuard::IsAcceptableName(name));
        EXPECT_FALSE(FileService::ReadFile(name));
        EXPECT_FALSE(FileService::WriteToFile(name, Bytes("bad"), FileLocation::Temporary));
        EXPECT_FALSE(FileService::WriteToFile(name, Bytes("bad"), FileLocation::Permanent));
        EXPECT_FALSE(FileService::DeleteFile(name));
        EXPECT_FALSE(FileService::DeleteFile(name, FileLocation::Permanent));
        EXPECT_EQ(FileService::GetFullPath(name), std::nullopt);
    }
    // The names are turned away before anything is queued, so not even a failure event appears.
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(AllFiles(), std::vector<std::string>{"outside.txt"});
    EXPECT_EQ(FileText(Root() / "outside.txt"), "keep");
}

TEST_F(FileServiceTest, NamesWithDotsThatStayInsideAreAccepted) {
    // Two dots are refused only when they form a whole path component: "a..b.txt" and "..hidden"
    // are ordinary names. A single dot component is dropped, so "sub/./c.txt" lands in sub/c.txt.
    for (const std::string name : {"a..b.txt", "sub/./c.txt", "deep/er/d.txt", "..hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FileService::WriteToFile(name, Bytes("ok"), FileLocation::Permanent));
        EXPECT_EQ(Last().result, FileOperationResult::Success);
    }
    EXPECT_EQ(FileText(Data() / "sub/c.txt"), "ok");
}

TEST_F(FileServiceTest, AnActionMadeDirectlyWithAnEscapingNameWritesNothing) {
    // Executing the action by hand goes round the service's own name check, so the action has to
    // refuse the name itself.
    WriteFileAction action("../escaped.txt", Bytes("bad"), FileLocation::Permanent);
    action.Execute();
    EXPECT_EQ(action.Result(), FileOperationResult::PermissionsDenied);
    EXPECT_FALSE(fs::exists(Root() / "escaped.txt"));
}

TEST_F(FileServiceTest, ALinkInsideTheFolderCannotLeadOutOfIt) {
    const fs::path outside = Root() / "elsewhere";
    PutFile(outside / "secret.txt", "private");
    // The folder must exist first, because making a symbolic link does not create its parent.
    fs::create_directories(Data());
    fs::create_directory_symlink(outside, Data() / "link");

    EXPECT_EQ(FileService::GetFullPath("link/secret.txt"), std::nullopt);
    // The name has no dots and reads like any inner path, so the write is accepted. The link is
    // noticed only when the action runs, hence true here and PermissionsDenied in the event. The
    // lookup above and the delete below refuse at once.
    ASSERT_TRUE(FileService::WriteToFile("link/planted.txt", Bytes("bad"), FileLocation::Permanent));
    EXPECT_EQ(Last().result, FileOperationResult::PermissionsDenied);
    EXPECT_FALSE(fs::exists(outside / "planted.txt"));
    EXPECT_FALSE(FileService::DeleteFile("link/secret.txt", FileLocation::Permanent));
    EXPECT_TRUE(fs::exists(outside / "secret.txt"));
}

TEST_F(FileServiceTest, ASubscriberMayQueueMoreWorkFromItsHandler) {
    std::vector<std::string> order;
    // Queues a read from inside the write's own event. It must be subscribed for one event only:
    // the read reports the same file name, so a lasting handler would queue another read each
    // time.
    FileService::Handler chain([&](const FileEventArgs& args) {
        order.push_back(args.FileName());
        if (args.FileName() == "first.txt") {
            EXPECT_TRUE(FileService::ReadFile("first.txt"));
        }
    });
    FileService::SubscribeOnce(chain);
    EXPECT_TRUE(FileService::WriteToFile("first.txt", Bytes("1"), FileLocation::Temporary));
    // Both events are present once the outer call returns, so work queued by a handler is finished
    // before that. The recorder saw two events, but order holds one name because chain had already
    // been dropped.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].type, FileActionType::Write);
    EXPECT_EQ(Events()[1].type, FileActionType::Read);
    EXPECT_EQ(Events()[1].contents, Bytes("1"));
    EXPECT_EQ(order, std::vector<std::string>{"first.txt"});
}

TEST_F(FileServiceTest, AFailingActionDoesNotHoldUpTheOnesBehindIt) {
    struct Step {
        const char* what;
        bool queued;
        FileActionType type;
        FileOperationResult result;
    };
    // Used by two steps: the first call creates once.txt, and the second is denied because a
    // temporary write does not overwrite.
    const auto first = [] { return FileService::WriteToFile("once.txt", Bytes("a"), FileLocation::Temporary); };
    // The order matters. The second write needs the first one's file, and the good read needs the
    // good write just before it; the failures sit in between to show that later actions still run.
    const std::vector<std::pair<Step, std::function<bool()>>> steps = {
        {{"first write", true, FileActionType::Write, FileOperationResult::Success}, first},
        {{"same name again", true, FileActionType::Write, FileOperationResult::PermissionsDenied}, first},
        {{"missing read", true, FileActionType::Read, FileOperationResult::FileNotFound},
         [] { return FileService::ReadFile("never-written.txt"); }},
        {{"missing delete", true, FileActionType::Delete, FileOperationResult::FileNotFound},
         [] { return FileService::DeleteFile("never-written.txt", FileLocation::Permanent); }},
        {{"good write", true, FileActionType::Write, FileOperationResult::Success},
         [] { return FileService::WriteToFile("kept.txt", Bytes("b"), FileLocation::Permanent); }},
        {{"good read", true, FileActionType::Read, FileOperationResult::Success},
         [] { return FileService::ReadFile("kept.txt"); }},
    };
    for (const auto& [step, call] : steps) EXPECT_EQ(call(), step.queued) << step.what;
    // Asserted, not merely expected, because the loop below indexes Events() by step number.
    ASSERT_EQ(Events().size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first.what);
        EXPECT_EQ(Events()[i].type, steps[i].first.type);
        EXPECT_EQ(Events()[i].result, steps[i].first.result);
    }
    EXPECT_EQ(FileService::QueuedActionCount(), 0);
}

TEST_F(FileServiceTest, ASubscriberThatThrowsIsLoggedAndTheQueueGoesOn) {
    // Subscribed for one event, so it breaks while a.txt is announced. The exception must not
    // reach the caller of WriteToFile or stop b.txt from being written.
    FileService::Handler thrower([](const FileEventArgs&) { throw std::runtime_error("subscriber broke"); });
    FileService::SubscribeOnce(thrower);
    EXPECT_TRUE(FileService::WriteToFile("a.txt", Bytes("a"), FileLocation::Temporary));
    EXPECT_TRUE(FileService::WriteToFile("b.txt", Bytes("b"), FileLocation::Temporary));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "subscriber broke"));
    EXPECT_EQ(FileText(Cache() / "b.txt"), "b");
    EXPECT_EQ(FileService::QueuedActionCount(), 0);
}

// Uses plain TEST because the fixture would set the folders itself, and here they have to come
// from the application.
TEST(FileServiceFolders, TakesThePermanentFolderFromTheApplication) {
    TestSupport::TestScene test;
    FileService::UseApplicationFolders(test.App());
    EXPECT_EQ(FileService::FolderPath(FileLocation::Permanent), test.DataDir().Path());
    const auto cache = FileService::FolderPath(FileLocation::Temporary);
    ASSERT_TRUE(cache.has_value());
    // Only the last component of the temporary folder is fixed here; where it sits is left open,
    // as long as it is not the permanent folder.
    EXPECT_EQ(cache->filename(), Engine::Application::DataFolderName);
    EXPECT_NE(*cache, test.DataDir().Path());
}
