/*
 * Exercises a cache that keeps pictures as files in one folder and their addresses, oldest first,
 * as a JSON list in the preferences. The calls are static, so the fixture creates a TestScene and
 * then has Initialize tie the cache to its data folder and preferences. The tests save, read and
 * remove pictures and then compare three things that must stay in step: Paths(), the stored text
 * and the files on disk. A restart is played by a second scene that is given the stored list
 * before Initialize runs again.
 */
#include "game/data/services/ImageCacheManager.h"

#include "engine/core/Log.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

namespace fs = std::filesystem;

// Red carries the shade that tells pictures apart, while green and blue depend on x and y. A
// picture that came back flipped or with its sides swapped would therefore not compare equal.
Engine::Texture2D Picture(uint8_t shade) {
    Engine::Texture2D picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.SetPixel32(x, y, Engine::Color32(shade, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 90)));
    return picture;
}

std::string Address(int i) { return "https://pictures.example/players/p" + std::to_string(i) + ".png"; }

class ImageCacheManagerTest : public ::testing::Test {
protected:
    // _scene is a member, so it is complete before this body runs, and Initialize finds its folder
    // and preferences in place.
    ImageCacheManagerTest() { ImageCacheManager::Initialize(); }

    fs::path Folder() const { return _scene.DataDir() / "CachedImages"; }

    // Searches the whole data folder and not just CachedImages, so a file that landed beside the
    // cache folder is counted as well.
    std::vector<fs::path> FilesInDataFolder() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(_scene.DataDir().Path()))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    TestSupport::TestScene _scene;
};

TEST_F(ImageCacheManagerTest, InitialisingMakesTheFolderAndStoresAnEmptyList) {
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_EQ(ImageCacheManager::BasePath(), Folder());
    EXPECT_EQ(_scene.Prefs().GetString("_korvoicm"), "[]");
    EXPECT_GE(_scene.Prefs().SaveCount(), 1);
}

TEST_F(ImageCacheManagerTest, APictureComesBackFromItsAddress) {
    const Engine::Texture2D picture = Picture(200);
    ImageCacheManager::SaveImage(Address(1), picture);
    ASSERT_TRUE(ImageCacheManager::HasImage(Address(1)));
    EXPECT_FALSE(ImageCacheManager::HasImage(Address(2)));

    const auto back = ImageCacheManager::GetImage(Address(1));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    // The pixels must match exactly, so the file format has to be lossless.
    EXPECT_EQ(back->GetPixels32(), picture.GetPixels32());
    EXPECT_EQ(ImageCacheManager::GetImage(Address(2)), nullptr);

    const auto stored = nlohmann::json::parse(_scene.Prefs().GetString("_korvoicm"));
    EXPECT_EQ(stored, nlohmann::json::array({Address(1)}));
    // Pins the very text, with its two-space indent and line breaks, where the check before it
    // would accept any layout of the same list.
    EXPECT_EQ(_scene.Prefs().GetString("_korvoicm"), "[\n  \"" + Address(1) + "\"\n]");
}

TEST_F(ImageCacheManagerTest, TheTwentySixthPictureEvictsTheFirst) {
    for (int i = 0; i < 25; ++i) ImageCacheManager::SaveImage(Address(i), Picture(static_cast<uint8_t>(i)));
    const fs::path firstFile = ImageCacheManager::FilePathFor(Address(0));
    ASSERT_TRUE(fs::exists(firstFile));
    // Eviction goes by the order of saving. If reading counted as use, Address(1) would be the one
    // to go below.
    ImageCacheManager::GetImage(Address(0));  // reading does not make it newer

    ImageCacheManager::SaveImage(Address(25), Picture(25));
    EXPECT_EQ(ImageCacheManager::Paths().size(), 25u);
    EXPECT_FALSE(ImageCacheManager::HasImage(Address(0)));
    EXPECT_FALSE(fs::exists(firstFile));
    EXPECT_EQ(ImageCacheManager::Paths().front(), Address(1));
    EXPECT_EQ(ImageCacheManager::Paths().back(), Address(25));
    EXPECT_EQ(nlohmann::json::parse(_scene.Prefs().GetString("_korvoicm")).size(), 25u);
    // The list alone could hide a leftover: 26 pictures were saved, and 25 files mean that the
    // evicted one was deleted.
    EXPECT_EQ(FilesInDataFolder().size(), 25u);
}

TEST_F(ImageCacheManagerTest, SameFileNamesInOtherFoldersOrWithOtherExtensionsAreDistinct) {
    // These share the file name or its stem, so the name on disk has to depend on the whole
    // address. The shades 0, 10, 20 and 30 show whose picture came back.
    const std::vector<std::string> addresses{"https://a.example/x/pic.png", "https://b.example/y/pic.png",
                                             "https://a.example/x/pic.jpg", "pic"};
    for (size_t i = 0; i < addresses.size(); ++i) ImageCacheManager::SaveImage(addresses[i], Picture(static_cast<uint8_t>(10 * i)));
    EXPECT_EQ(ImageCacheManager::Paths(), addresses);
    for (size_t i = 0; i < addresses.size(); ++i) {
        const auto back = ImageCacheManager::GetImage(addresses[i]);
        ASSERT_NE(back, nullptr) << addresses[i];
        EXPECT_EQ(back->GetPixels32(), Picture(static_cast<uint8_t>(10 * i)).GetPixels32()) << addresses[i];
    }
}

TEST_F(ImageCacheManagerTest, NoAddressNamesAFileOutsideTheFolder) {
    // The last text is built with its length of 13, because without it the string would end at the
    // embedded zero byte. The 5000 letters are longer than common file systems allow for a name.
    const std::vector<std::string> hostile{"../../outside.png", "/etc/passwd", "..\\..\\x.png", "a/../../../b",
                                           std::string(5000, 'x') + ".png", std::string("name\nwith\0nul", 13)};
    for (const std::string& address : hostile) ImageCacheManager::SaveImage(address, Picture(1));
    const auto files = FilesInDataFolder();
    EXPECT_EQ(files.size(), hostile.size());
    for (const fs::path& file : files) {
        EXPECT_EQ(file.parent_path(), Folder()) << file;
        // The name on disk has 64 characters whatever the length of the address, and contains no
        // folder part of it.
        EXPECT_EQ(file.filename().string().size(), 64u) << file;
    }
    EXPECT_FALSE(fs::exists(_scene.DataDir().Path().parent_path() / "outside.png"));
}

TEST_F(ImageCacheManagerTest, StoringAListedAddressWritesNothing) {
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    ImageCacheManager::SaveImage(Address(2), Picture(2));
    const int saves = _scene.Prefs().SaveCount();
    // Shade 99 differs from the stored shade 1, so the last check shows that the old picture
    // stays. A caller who wants to replace a picture must remove it first.
    ImageCacheManager::SaveImage(Address(1), Picture(99));
    EXPECT_EQ(_scene.Prefs().SaveCount(), saves);
    EXPECT_EQ(ImageCacheManager::Paths().front(), Address(1)) << "the entry keeps its place";
    EXPECT_EQ(ImageCacheManager::GetImage(Address(1))->GetPixels32(), Picture(1).GetPixels32());
}

TEST_F(ImageCacheManagerTest, TheListSurvivesARestart) {
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    ImageCacheManager::SaveImage(Address(2), Picture(2));
    // The next run: a new scene over the same folder and the stored list.
    TestSupport::TestScene later;
    // The new scene has preferences of its own, so the list is carried over by hand, and that must
    // happen before Initialize reads it. The folder passed below is still the one of the first
    // scene.
    later.Prefs().SetString("_korvoicm", _scene.Prefs().GetString("_korvoicm"));
    ImageCacheManager::Initialize(_scene.DataDir().Path());
    EXPECT_EQ(ImageCacheManager::Paths(), (std::vector<std::string>{Address(1), Address(2)}));
    EXPECT_NE(ImageCacheManager::GetImage(Address(2)), nullptr);
}

// The list is JSON text: an address that is not UTF-8 would come back changed after a restart,
// its picture kept under a name nothing looks for.
TEST_F(ImageCacheManagerTest, AnAddressThatIsNotTextIsNotCached) {
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    // The byte 0x92 can only continue a UTF-8 sequence, and here nothing opens one.
    const std::string broken = "https://pictures.example/\x92.png";
    ImageCacheManager::SaveImage(broken, Picture(2));
    EXPECT_FALSE(ImageCacheManager::HasImage(broken));
    EXPECT_FALSE(fs::exists(ImageCacheManager::FilePathFor(broken)));
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Warning, "not UTF-8"));

    TestSupport::TestScene later;
    later.Prefs().SetString("_korvoicm", _scene.Prefs().GetString("_korvoicm"));
    ImageCacheManager::Initialize(_scene.DataDir().Path());
    EXPECT_EQ(ImageCacheManager::Paths(), std::vector<std::string>{Address(1)});
}

TEST_F(ImageCacheManagerTest, AnUnreadableStoredListStartsEmpty) {
    // Each run is a new scene whose stored list is `stored`.
    for (const char* stored : {"not json", R"({"a": 1})", R"(["https://example.org/a.png", 1e999])"}) {
        TestSupport::TestScene run;
        run.Prefs().SetString("_korvoicm", stored);
        ImageCacheManager::Initialize();
        EXPECT_TRUE(ImageCacheManager::Paths().empty()) << stored;
        EXPECT_EQ(run.Prefs().GetString("_korvoicm"), "[]") << stored;
        EXPECT_EQ(run.Log().Count("not a JSON array"), 1) << stored;
        // The error text gives the place as well: in this list the number takes columns 31 to 35,
        // and the parser reports the overflow at its last character.
        if (std::string_view(stored).find("1e999") != std::string_view::npos) {
            EXPECT_TRUE(run.Log().Contains("(line 1, column 35 (byte 35): number overflow"));
        }
    }

    TestSupport::TestScene run;
    // Within a readable array, single bad entries are dropped: the number, the second "a" and the
    // empty text go, and the rest keep their order. The cleaned list is stored at once.
    run.Prefs().SetString("_korvoicm", nlohmann::json::array({"a", 3, "a", "", "b"}).dump());
    ImageCacheManager::Initialize();
    EXPECT_EQ(ImageCacheManager::Paths(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(run.Prefs().GetString("_korvoicm"), "[\n  \"a\",\n  \"b\"\n]");
}

TEST_F(ImageCacheManagerTest, AListedPictureWhoseFileIsGoneOrBrokenIsForgotten) {
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    ImageCacheManager::SaveImage(Address(2), Picture(2));
    // One file is missing and the other exists but is not a picture. Both end alike: GetImage
    // returns null, and the entry leaves the list and the preferences.
    fs::remove(ImageCacheManager::FilePathFor(Address(1)));
    std::ofstream(ImageCacheManager::FilePathFor(Address(2)), std::ios::trunc) << "not a png";

    EXPECT_EQ(ImageCacheManager::GetImage(Address(1)), nullptr);
    EXPECT_EQ(ImageCacheManager::GetImage(Address(2)), nullptr);
    EXPECT_TRUE(ImageCacheManager::Paths().empty());
    EXPECT_EQ(_scene.Prefs().GetString("_korvoicm"), "[]");
    EXPECT_GE(_scene.Log().Count("cannot be read"), 2);
}

TEST_F(ImageCacheManagerTest, RemoveImageDeletesTheFileAndTheEntry) {
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    ImageCacheManager::SaveImage(Address(2), Picture(2));
    ImageCacheManager::RemoveImage(0);
    EXPECT_FALSE(fs::exists(ImageCacheManager::FilePathFor(Address(1))));
    EXPECT_EQ(ImageCacheManager::Paths(), std::vector<std::string>{Address(2)});
    // RemoveImage takes a position in Paths(), not an address. One entry is left, so 5 is out of
    // range and causes a single warning.
    ImageCacheManager::RemoveImage(5);
    EXPECT_EQ(_scene.Log().Count(Engine::LogLevel::Warning), 1);
}

// A plain TEST, because the fixture's constructor would already call Initialize.
TEST(ImageCacheManagerBeforeInitialize, NothingIsWritten) {
    TestSupport::TestScene scene;
    ImageCacheManager::SaveImage(Address(1), Picture(1));
    EXPECT_FALSE(ImageCacheManager::HasImage(Address(1)));
    // The relative path is looked up in the working directory, where a cache with no base path yet
    // would put its folder.
    EXPECT_FALSE(fs::exists("CachedImages"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "not initialised"));
}

} // namespace
} // namespace Zorvex::Project
