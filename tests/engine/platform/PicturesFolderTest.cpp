#include "engine/platform/DesktopPicturesFolder.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedPicturesFolder.h"

#include "engine/core/Log.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class DesktopPicturesFolderTest : public ::testing::Test {
protected:
    LogCapture log;
    TestSupport::TempDir dir;
    // The order of the members matters: dir has to exist before the two paths below are built from
    // it. Nothing is created on disk here, so a test that needs the folder beforehand makes it
    // itself.
    DesktopPicturesFolder pictures{dir / "Pictures"};
    const fs::path folder = dir / "Pictures" / "Korvo Plenz Tovarin";
};

TEST_F(DesktopPicturesFolderTest, MakesTheGamesFolderAndWritesIntoIt) {
    EXPECT_EQ(pictures.Folder(), folder);
    ASSERT_TRUE(pictures.Write("photo.png", Bytes("first")));
    EXPECT_EQ(Read(folder / "photo.png"), "first");
    ASSERT_TRUE(pictures.Write("photo.png", Bytes("second")));
    EXPECT_EQ(Read(folder / "photo.png"), "second") << "a file of the name is replaced";
}

TEST_F(DesktopPicturesFolderTest, ALinkPlantedInsideIsReplacedNotFollowed) {
    fs::create_directories(folder);
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    fs::create_symlink(outside, folder / "photo.png");

    ASSERT_TRUE(pictures.Write("photo.png", Bytes("picture")));
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_FALSE(fs::is_symlink(folder / "photo.png"));
    EXPECT_EQ(Read(folder / "photo.png"), "picture");
}

TEST_F(DesktopPicturesFolderTest, AGamesFolderThatIsALinkIsRefused) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(folder.parent_path());
    // The game's own folder, not the file, is the link this time. Replacing a link is fine for a
    // picture, but here it would send each picture to another place, so the write has to fail.
    fs::create_directory_symlink(elsewhere, folder);

    EXPECT_FALSE(pictures.Write("photo.png", Bytes("picture")));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a folder"));
}

TEST_F(DesktopPicturesFolderTest, NamesThatLeaveTheFolderAreRefused) {
    // The last name is given its length, 3, because a plain literal would end at the NUL and
    // become the acceptable name "a".
    const std::vector<std::string> names = {"", ".", "..", "../escape.png", "sub/photo.png", "/tmp/photo.png",
                                            std::string("a\0b", 3)};
    for (const std::string& name : names) {
        EXPECT_FALSE(pictures.Write(name, Bytes("x"))) << name;
    }
    // Seen from the game's folder, "../escape.png" would land here, one level up.
    EXPECT_FALSE(fs::exists(dir / "Pictures" / "escape.png"));
    EXPECT_FALSE(fs::exists(folder)) << "nothing was made for a refused name";
}

TEST(DesktopPicturesFolderLookup, FallsBackToPicturesInHome) {
    TestSupport::TempDir dir;
    TestSupport::ScopedEnvironment environment({"HOME"});
    setenv("HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(DesktopPicturesFolder::DevicePicturesFolder("korvo-no-such-program"), dir / "Pictures");

    // xdg-user-dir's answer for a folder that is not set up is the home folder itself.
    const fs::path answersHome = dir / "answers-home";
    // The temporary stream closes the script at the end of the statement, before it is made
    // executable and run.
    std::ofstream(answersHome) << "#!/bin/sh\necho \"$HOME\"\n";
    fs::permissions(answersHome, fs::perms::owner_all);
    EXPECT_EQ(DesktopPicturesFolder::DevicePicturesFolder(answersHome.string()), dir / "Pictures");

    const fs::path answersOwn = dir / "answers-own";
    // Answers only when the first argument is PICTURES, so the argument is tested too. The space
    // in the answer shows that the whole line is taken as the path.
    std::ofstream(answersOwn) << "#!/bin/sh\n[ \"$1\" = PICTURES ] && echo /srv/My Pictures\n";
    fs::permissions(answersOwn, fs::perms::owner_all);
    EXPECT_EQ(DesktopPicturesFolder::DevicePicturesFolder(answersOwn.string()), fs::path("/srv/My Pictures"));

    // With neither a helper nor a HOME to build on, the result is an empty path, not a relative
    // "Pictures".
    unsetenv("HOME");
    EXPECT_EQ(DesktopPicturesFolder::DevicePicturesFolder("korvo-no-such-program"), fs::path());
}

TEST(ScriptedPicturesFolder, RecordsWritesAndScans) {
    TestSupport::TestScene scene;
    EXPECT_NE(dynamic_cast<DesktopPicturesFolder*>(&PlatformService<IPicturesFolder>(scene.GetScene())), nullptr);
    auto& pictures = scene->SetService<IPicturesFolder>(std::make_unique<ScriptedPicturesFolder>());
    EXPECT_TRUE(pictures.Write("a.png", Bytes("1")));
    // A refused name leaves no record, which is why just one write is counted below.
    EXPECT_FALSE(pictures.Write("../a.png", Bytes("2")));
    pictures.ScanMedia();
    pictures.ScanMedia();

    auto& scripted = static_cast<ScriptedPicturesFolder&>(pictures);
    ASSERT_EQ(scripted.Writes().size(), 1u);
    EXPECT_EQ(scripted.Writes()[0].name, "a.png");
    EXPECT_EQ(scripted.Writes()[0].bytes, Bytes("1"));
    EXPECT_EQ(scripted.ScanCount(), 2);
    scripted.SetFails(true);
    EXPECT_FALSE(pictures.Write("b.png", Bytes("3")));
}

} // namespace
