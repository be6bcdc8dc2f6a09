/*
 * Drives the booth's completion screen in a booted scene and checks the picture copy it makes, the
 * scans it asks for, the coins it pays and the save event it records. SetUp writes a small
 * creation into the data directory and notes the coin count; a test then opens the screen and
 * calls Init with a file path, a sticker count and an image number. Copy, error and scan results
 * are read straight after Init, while the reward needs simulated time, which RunSeconds supplies.
 * The source lies in DataDir and the copies in PicturesDir, so a test can clear or inspect the
 * copies without touching the source.
 */
#include "engine/image/Texture2D.h"
#include "engine/ui/Text.h"
#include "game/data/constants/Actions.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "tests/game/photobooth/PhotoboothFixture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace PhotoboothTesting;

class PhotoboothCompleteScreenTest : public PhotoboothFixture {
protected:
    void SetUp() override {
        BootBooth();
        Engine::Texture2D picture(60, 90, "creation");
        // One coloured pixel and an unusual 60 by 90 size let the tests recognise this picture by
        // its bytes and its width.
        picture.SetPixel32(1, 1, {200, 40, 40, 255});
        const std::vector<uint8_t> png = picture.EncodeToPNG();
        creation = DataDir() / "PhotoboothFinal_3.png";
        WriteFile(creation, std::string(png.begin(), png.end()));
        // Read after the boot, so that the reward checks compare against the player's actual
        // starting balance rather than a fixed number.
        coinsBefore = Coins();
    }

    PhotoboothCompleteScreen* OpenComplete() {
        return Open<PhotoboothCompleteScreen>(UIConstants::Screens, AssetPaths::UI::PhotoboothCompleteScreen);
    }

    // Reads in binary so that PNG bytes compare exactly. A file that can't be opened gives an
    // empty string, not an error.
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> PictureNames() const {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code overload keeps a missing folder from throwing: the list then stays empty,
        // which is what the tests expect when nothing was copied.
        for (const auto& entry : std::filesystem::directory_iterator(PicturesDir(), error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Converts seconds to frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 3.6 s gives 216 even if the product comes out a hair below it.
    void RunSeconds(double seconds) { testScene->Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::filesystem::path creation;
    int32_t coinsBefore = 0;
};

TEST_F(PhotoboothCompleteScreenTest, TheCopyTakesTheNumberAboveEveryPictureAndReplacesNone) {
    struct Case {
        std::vector<std::string> present;
        int imageNumber;
        std::string expected;
    };
    // With no pictures the copy keeps the creation's number, 3. Otherwise it goes one above the
    // highest number present: 1, 2 and 4 give 5, not the free 3. Holiday_20 and PhotoboothFinal_x
    // don't count, so the third case gives 10.
    const std::vector<Case> cases{
        {{}, 3, "PhotoboothFinal_3.png"},
        {{"PhotoboothFinal_1.png", "PhotoboothFinal_2.png", "PhotoboothFinal_4.png"}, 3, "PhotoboothFinal_5.png"},
        {{"PhotoboothFinal_9.png", "Holiday_20.png", "PhotoboothFinal_x.png"}, 2, "PhotoboothFinal_10.png"},
        // The creation number itself taken by another picture of that name: the next one.
        {{"PhotoboothFinal_x.png", "PhotoboothFinal_0.png"}, 0, "PhotoboothFinal_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The cases share one scene, so the previous case's pictures must go or they would raise
        // the next number.
        std::filesystem::remove_all(PicturesDir());
        // Each old picture holds its own name as text, so an overwritten or swapped file shows up
        // in the comparison below.
        for (const std::string& name : c.present) WriteFile(PicturesDir() / name, "old " + name);
        const int scansBefore = pictures->scans;
        PhotoboothCompleteScreen* screen = OpenComplete();
        ASSERT_NE(screen, nullptr);
        screen->Init(creation.string(), 2, c.imageNumber);
        EXPECT_FALSE(screen->Failed());
        EXPECT_EQ(screen->PhotoPath(), (PicturesDir() / c.expected).string());
        EXPECT_EQ(Contents(PicturesDir() / c.expected), Contents(creation));
        for (const std::string& name : c.present) EXPECT_EQ(Contents(PicturesDir() / name), "old " + name);
        // Exactly one more file: the copy leaves no temporary or second picture behind.
        EXPECT_EQ(PictureNames().size(), c.present.size() + 1);
        EXPECT_GT(pictures->scans, scansBefore);
    }
}

TEST_F(PhotoboothCompleteScreenTest, ShowsTheCreationAndPaysTheRewardOnce4Point8SecondsLaterEvenAfterLeaving) {
    PhotoboothCompleteScreen* screen = OpenComplete();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf("PhotoboothCompleteScreen/BonusCoins/CoinsToAdd"), "+5");
    screen->Init(creation.string(), 0, 3);
    ASSERT_TRUE(screen->RewardScheduled());
    const Engine::Image* photo = Element("PhotoboothCompleteScreen/PhotoArea/Frame/Photo")->GetComponent<Engine::Image>();
    ASSERT_NE(photo->GetSprite(), nullptr);
    // The width of the picture from SetUp, which shows that the sprite was loaded from the
    // creation.
    EXPECT_EQ(photo->GetSprite()->Texture()->Width(), 60);

    RunSeconds(1.0);
    // Leaving early: the reward still comes, and the save event ends with the sticker count.
    ASSERT_TRUE(Tap("PhotoboothCompleteScreen/RestartButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothScreen; }, 60,
                                    "a new start screen"));
    const std::vector<Call> saves = CallsNamed(Actions::Photobooth_Event_Photobooth_SavePhoto);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].kind, Kind::EndTimedEvent);
    // The 0 is the second argument given to Init above.
    EXPECT_EQ(saves[1].parameters.at("number_of_stickers"), "0");

    // The 1.0 s before the tap, the frames of the screen change and these 3.6 s stay just short of
    // the 4.8 s delay. The next 0.2 s crosses it, and the 5 s after that would reveal a second
    // payment.
    RunSeconds(3.6);  // 4.7 s in
    EXPECT_EQ(Coins(), coinsBefore);
    RunSeconds(0.2);
    EXPECT_EQ(Coins(), coinsBefore + 5);
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), coinsBefore + 5);
}

TEST_F(PhotoboothCompleteScreenTest, AMissingCreationOrAFailedCopyShowsAnErrorPaysNothingAndScansNothing) {
    struct Case {
        const char* what;
        bool missing;
        bool writeFails;
    };
    // Each case fails for one reason only: the first names a file that was never written while the
    // folder accepts writes, the second has a good creation but a folder that refuses it.
    for (const Case c : {Case{"missing creation", true, false}, Case{"copy refused", false, true}}) {
        SCOPED_TRACE(c.what);
        pictures->fails = c.writeFails;
        // Both cases run in one scene, so recorded calls are cleared and the scan count is taken
        // afresh for each.
        eventClient->Clear();
        const int scansBefore = pictures->scans;
        PhotoboothCompleteScreen* screen = OpenComplete();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(Shown("PhotoboothCompleteScreen/SaveError"));
        screen->Init(c.missing ? (DataDir() / "PhotoboothFinal_8.png").string() : creation.string(), 1, 8);
        EXPECT_TRUE(screen->Failed());
        EXPECT_TRUE(Shown("PhotoboothCompleteScreen/SaveError"));
        EXPECT_TRUE(screen->PhotoPath().empty());
        // Longer than the 4.8 s reward delay, so a payment wrongly scheduled would have arrived by
        // now.
        RunSeconds(6.0);
        EXPECT_EQ(Coins(), coinsBefore);
        EXPECT_EQ(pictures->scans, scansBefore);
        EXPECT_TRUE(PictureNames().empty());
        EXPECT_TRUE(CallsNamed(Actions::Photobooth_Event_Photobooth_SavePhoto).empty());
        // The way back still works.
        ASSERT_TRUE(Tap("PhotoboothCompleteScreen/RestartButton"));
        ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothScreen; }, 60,
                                        "a new start screen"));
    }
}

TEST_F(PhotoboothCompleteScreenTest, WithoutTheStoragePermissionNothingIsCopiedButTheCreationCounts) {
    // Withdrawn before Init, which is where the copy would be made. A refused permission is not a
    // failure: no error is raised and the reward is still paid.
    permissions->SetGranted(Engine::Permission::Storage, false);
    PhotoboothCompleteScreen* screen = OpenComplete();
    ASSERT_NE(screen, nullptr);
    screen->Init(creation.string(), 1, 3);
    EXPECT_FALSE(screen->Failed());
    EXPECT_TRUE(PictureNames().empty());
    EXPECT_EQ(pictures->scans, 0);
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), coinsBefore + 5);
}

TEST_F(PhotoboothCompleteScreenTest, PausingTheAppAsksForAnotherScanOfTheCopy) {
    PhotoboothCompleteScreen* screen = OpenComplete();
    ASSERT_NE(screen, nullptr);
    screen->Init(creation.string(), 1, 3);
    RunSeconds(1.0);
    // Taken after Init and a second of frames, so only the scan caused by the pause is counted.
    // Resuming must add none.
    const int scans = pictures->scans;
    screen->OnApplicationPause(true);
    EXPECT_EQ(pictures->scans, scans + 1);
    screen->OnApplicationPause(false);
    EXPECT_EQ(pictures->scans, scans + 1);
}

} // namespace
