/*
 * Runs an AvatarScreenshot component in a test scene and checks the picture it takes, the file it
 * saves and its dealings with permissions and the gallery. The fixture scripts the storage
 * permission, gives the component one object to hide and one to show as a cover, and fixes its
 * clock. Tests that need a frame call PaintScreen first, so that known colours fill the screen,
 * then start a capture and step the scene until the component is idle. Saving depends on a
 * finished capture, because it writes the last picture taken.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/DesktopPicturesFolder.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/platform/ScriptedPicturesFolder.h"
#include "engine/render/Camera.h"
#include "game/avatar/screenshot/AvatarScreenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using Zorvex::Project::AvatarScreenshot;

namespace {

// 1 March 2019, 17:05:09 local time.
Engine::LocalDateTime MarchFirst() {
    using namespace std::chrono;
    // The sum is a local time with no zone attached, so the expected file names are the same on a
    // machine in any time zone.
    return local_days{year{2019} / 3 / 1} + hours{17} + minutes{5} + seconds{9};
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    // Binary mode matters: a text stream on Windows would turn the "\r\n" inside the PNG signature
    // into "\n". A file that cannot be opened gives an empty vector, which the size check in the
    // caller catches.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers with the highest byte first: 640 is 00 00 02 80, so 2 << 8 gives 512 and
// 0x80 adds 128. The caller must make sure that `at + 3` is inside the vector. The bytes are
// widened before the shift so that a high first byte cannot land in the sign bit of an int.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

class AvatarScreenshotTest : public ::testing::Test {
protected:
    // The controls start shown and the flash starts hidden, the reverse of what a capture wants at
    // its start, so each change the component makes and undoes is visible to a test.
    void SetUp() override {
        auto scripted = std::make_unique<Engine::ScriptedPermissions>();
        scripted->SetGranted(Engine::Permission::Storage, true);
        // The scene takes ownership; the fixture keeps only a pointer to the service, which stays
        // valid until a test sets another IPermissions.
        permissions = &scene->SetService<Engine::IPermissions>(std::move(scripted));
        Engine::SceneObject& screen = scene->CreateObject("AvatarScreen");
        controls = &scene->CreateObject("Controls");
        flash = &scene->CreateObject("Flash");
        flash->SetActive(false);
        shot = screen.AddComponent<AvatarScreenshot>();
        shot->SetHiddenObjects({controls});
        shot->SetCoverObjects({flash});
        // With a clock that stands still, each save in a test falls in the same second and so gets
        // the same file name.
        shot->SetClock(&MarchFirst);
    }

    // The cast is unchecked and holds because SetUp installed a ScriptedPermissions.
    Engine::ScriptedPermissions& Permissions() { return static_cast<Engine::ScriptedPermissions&>(*permissions); }

    // Screen cameras whose clears make the drawn frame: red all over, blue in the top-right tenth.
    void PaintScreen(int width, int height) {
        scene->Service<Engine::Screen>().SetSize(width, height);
        auto paint = [this](const char* name, const Engine::Rect& viewport, const Engine::Color& color, float depth) {
            auto* camera = scene->CreateObject(name).AddComponent<Engine::Camera>();
            camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
            camera->SetBackgroundColor(color);
            camera->SetViewportRect(viewport);
            camera->SetDepth(depth);
        };
        paint("Back", {0, 0, 1, 1}, {1, 0, 0, 1}, 0);
        // The greater depth draws this camera after "Back", so its blue clear covers the red one
        // from 0.9 to 1.0 each way.
        paint("Corner", {0.9f, 0.9f, 0.1f, 0.1f}, {0, 0, 1, 1}, 1);
    }

    // Starts a capture and steps the scene until it ends. The wait uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a timeout the result may be null or
    // an earlier picture.
    std::shared_ptr<Engine::Texture2D> Capture() {
        shot->StartScreenCapture();
        EXPECT_TRUE(testScene.RunUntil([this] { return !shot->IsCapturing(); }, 20, "the capture to finish"));
        return shot->LastScreenshot();
    }

    // Declared before `scene`, since members are initialised in order and that pointer is taken
    // from it. The pointers below own nothing.
    TestSupport::TestScene testScene;
    Engine::Scene* scene = &testScene.GetScene();
    Engine::IPermissions* permissions = nullptr;
    Engine::SceneObject* controls = nullptr;
    Engine::SceneObject* flash = nullptr;
    AvatarScreenshot* shot = nullptr;
};

TEST_F(AvatarScreenshotTest, TheControlsAreHiddenWhenTheFrameIsTakenAndBackAfter) {
    PaintScreen(1920, 1080);
    int ready = 0;
    // The three flags start at the opposite of what is expected, so an event that never fires
    // fails the test too.
    bool controlsShownAtCapture = true;
    bool flashShownAtCapture = true;
    bool flashShownFirstFrame = false;
    shot->OnScreenshotReady += [&](const std::shared_ptr<Engine::Texture2D>& picture) {
        ++ready;
        // The picture is already stored when the event is raised, so a handler may use either the
        // argument or LastScreenshot().
        EXPECT_EQ(picture, shot->LastScreenshot());
        controlsShownAtCapture = controls->IsActiveSelf();
        flashShownAtCapture = flash->IsActiveSelf();
    };
    shot->StartScreenCapture();
    // Read before any step: starting the capture must hide the controls and show the cover at
    // once, not in the next frame. By the time of the event the cover has to be down again.
    flashShownFirstFrame = flash->IsActiveSelf();
    EXPECT_FALSE(controls->IsActiveSelf());
    ASSERT_TRUE(testScene.RunUntil([this] { return !shot->IsCapturing(); }, 20, "the capture to finish"));

    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(flashShownFirstFrame);
    EXPECT_FALSE(flashShownAtCapture);
    EXPECT_FALSE(controlsShownAtCapture);
    EXPECT_TRUE(controls->IsActiveSelf());
    EXPECT_FALSE(flash->IsActiveSelf());
    ASSERT_NE(shot->LastScreenshot(), nullptr);
    EXPECT_EQ(shot->LastScreenshot()->Width(), 1920);
    EXPECT_EQ(shot->LastScreenshot()->Height(), 1080);
}

TEST_F(AvatarScreenshotTest, APictureOverTheLimitIsScaledToFitWithTheWholeScreenInIt) {
    PaintScreen(5120, 2880);
    // Holding the pointer keeps this texture alive, so the comparison at the end of the test
    // proves the same object was used again and not a new one at a freed address.
    const std::shared_ptr<Engine::Texture2D> picture = Capture();
    ASSERT_NE(picture, nullptr);
    // The longer side sets the scale: 4096 / 5120 = 0.8, and 2880 * 0.8 = 2304.
    EXPECT_EQ(picture->Width(), 4096);
    EXPECT_EQ(picture->Height(), 2304);
    // The screen's top-right corner (blue) is still there: nothing was cut off.
    EXPECT_EQ(picture->GetPixel32(4095, 2303), Engine::Color32(0, 0, 255, 255));
    // Pixel (0, 0) is the bottom-left corner, opposite the blue one, so a flipped picture would
    // fail here or above.
    EXPECT_EQ(picture->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    // The corner keeps its share of the picture: the last tenth each way.
    EXPECT_EQ(picture->GetPixel32(3700, 2100), Engine::Color32(0, 0, 255, 255));
    // The blue begins at 0.9 * 4096 = 3686.4 across and 0.9 * 2304 = 2073.6 up. Both sample points
    // keep some distance from that edge, so blending during the scaling does not reach them.
    EXPECT_EQ(picture->GetPixel32(3650, 2040), Engine::Color32(255, 0, 0, 255));

    // A later capture reuses the same texture.
    EXPECT_EQ(Capture(), picture);
}

TEST(AvatarScreenshotSizeTest, OnlyScreensOverTheLimitAreScaledDownAspectKept) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // A side of exactly 4096 is still within the limit. In the last case the height decides: 4096
    // / 6000 * 2000 = 1365.3, which becomes 1365.
    const Case cases[] = {
        {1920, 1080, 1920, 1080}, {4096, 4096, 4096, 4096}, {5120, 2880, 4096, 2304}, {8192, 1024, 4096, 512}, {2000, 6000, 1365, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        // No case expects 0, so an output left unwritten is noticed.
        int width = 0;
        int height = 0;
        AvatarScreenshot::PictureSizeFor(c.screenWidth, c.screenHeight, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(AvatarScreenshotTest, SavingWritesAnRgbPngIntoThePicturesFolderReplacingOneOfTheSameSecond) {
    TestSupport::TempDir pictures;
    // A real folder on disk, so the bytes that were written can be read back.
    auto& folder = scene->SetService<Engine::IPicturesFolder>(std::make_unique<Engine::DesktopPicturesFolder>(pictures.Path()));
    PaintScreen(640, 360);
    EXPECT_FALSE(shot->SaveLastScreenshot()) << "nothing taken yet";
    ASSERT_NE(Capture(), nullptr);

    ASSERT_TRUE(shot->SaveLastScreenshot());
    const std::filesystem::path file = folder.Folder() / "KorvoAvatar_2019-03-01_17-05-09.png";
    // The name is recorded without its directory, and the texture takes it over as well.
    EXPECT_EQ(shot->LastFileName(), file.filename().string());
    EXPECT_EQ(shot->LastScreenshot()->Name(), file.filename().string());
    ASSERT_TRUE(std::filesystem::exists(file));
    // equivalent() asks the file system whether both paths are the same directory, so a symbolic
    // link in the temporary path does no harm.
    EXPECT_TRUE(std::filesystem::equivalent(file.parent_path().parent_path(), pictures.Path()));
    EXPECT_EQ(file.parent_path().filename(), "Korvo Plenz Tovarin") << "the album the booth saves into too";

    const std::vector<uint8_t> bytes = ReadAll(file);
    EXPECT_EQ(std::filesystem::file_size(file), shot->LastScreenshot()->EncodeToRgbPNG().size());
    // 33 bytes are the 8 of the signature plus the 25 of the IHDR chunk. This must be an ASSERT,
    // since the checks below read at fixed offsets.
    ASSERT_GT(bytes.size(), 33u);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    // The chunk's length fills bytes 8 to 11 and its type 12 to 15; then come width at 16, height
    // at 20, bit depth at 24 and colour type at 25.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 640u);
    EXPECT_EQ(BigEndian(bytes, 20), 360u);
    EXPECT_EQ(bytes[24], 8) << "8 bits a channel";
    EXPECT_EQ(bytes[25], 2) << "RGB, no alpha";

    // Nothing lands beside the app's data.
    EXPECT_FALSE(std::filesystem::exists(testScene.DataDir().Path().parent_path() / "Pictures"));

    // Again in the same second: the one file is replaced.
    ASSERT_TRUE(shot->SaveLastScreenshot());
    size_t files = 0;
    // Counts whatever is in the album, so a second name or a leftover temporary file would show up
    // as well.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Folder())) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(AvatarScreenshotTest, NoFileWithoutTheStoragePermissionOrWhenTheWriteFails) {
    auto& pictures = scene->SetService<Engine::IPicturesFolder>(std::make_unique<Engine::ScriptedPicturesFolder>());
    auto& scripted = static_cast<Engine::ScriptedPicturesFolder&>(pictures);
    PaintScreen(320, 180);
    // Taken while storage is still granted, so the refusals below come from the save and not from
    // a missing picture.
    ASSERT_NE(Capture(), nullptr);

    Permissions().SetGranted(Engine::Permission::Storage, false);
    EXPECT_FALSE(shot->SaveLastScreenshot());
    EXPECT_TRUE(scripted.Writes().empty());

    Permissions().SetGranted(Engine::Permission::Storage, true);
    scripted.SetFails(true);
    EXPECT_FALSE(shot->SaveLastScreenshot());
    EXPECT_TRUE(scripted.Writes().empty());
    // A failed save leaves no file name behind.
    EXPECT_TRUE(shot->LastFileName().empty());

    scripted.SetFails(false);
    // The picture survives both failed saves and can still be written without a new capture.
    EXPECT_TRUE(shot->SaveLastScreenshot());
    ASSERT_EQ(scripted.Writes().size(), 1u);
    EXPECT_EQ(scripted.Writes()[0].name, "KorvoAvatar_2019-03-01_17-05-09.png");
}

// One answer to the permission request and whether a capture should follow. The name becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct PermissionCase {
    const char* name;
    Engine::PermissionAnswer answer;
    bool captures;
};

class AvatarScreenshotPermissionTest : public AvatarScreenshotTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(AvatarScreenshotPermissionTest, OnlyStorageIsAskedForAndAGrantCapturesHalfASecondLater) {
    PaintScreen(320, 180);
    // SetUp granted storage; it is withdrawn here so that the request really has to ask.
    Permissions().SetGranted(Engine::Permission::Storage, false);
    Permissions().SetAnswer(Engine::Permission::Storage, GetParam().answer);
    int ready = 0;
    shot->OnScreenshotReady += [&](const std::shared_ptr<Engine::Texture2D>&) { ++ready; };

    shot->RequestStoragePermission();
    ASSERT_EQ(Permissions().Requested(), std::vector<Engine::Permission>{Engine::Permission::Storage});
    Permissions().Deliver();
    testScene.Step(25);  // under 0.5 s
    EXPECT_EQ(ready, 0);
    // Nothing is hidden during the wait; the controls go only when the capture itself starts.
    EXPECT_TRUE(controls->IsActiveSelf());
    // These steps cover the rest of the half second and the capture. The refused cases wait just
    // as long, to show that no late capture comes.
    testScene.Step(20);
    EXPECT_EQ(ready, GetParam().captures ? 1 : 0);
    EXPECT_EQ(Permissions().Requested().size(), 1u) << "the camera is never asked for";
}

INSTANTIATE_TEST_SUITE_P(Answers, AvatarScreenshotPermissionTest,
                         ::testing::Values(PermissionCase{"Granted", Engine::PermissionAnswer::Granted, true},
                                           PermissionCase{"Denied", Engine::PermissionAnswer::Denied, false},
                                           PermissionCase{"DeniedForGood", Engine::PermissionAnswer::DeniedForGood, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarScreenshotTest, TheGalleryIsAskedToLookAgainOnPauseAndWhenTheScreenGoes) {
    auto& pictures = static_cast<Engine::ScriptedPicturesFolder&>(
        scene->SetService<Engine::IPicturesFolder>(std::make_unique<Engine::ScriptedPicturesFolder>()));
    // Coming back from a pause asks for no scan; only going into one does.
    shot->OnApplicationPause(false);
    EXPECT_EQ(pictures.ScanCount(), 0);
    shot->OnApplicationPause(true);
    EXPECT_EQ(pictures.ScanCount(), 1);
    scene->Destroy(&shot->GetSceneObject());
    // The step lets the destruction take place, which brings the second scan. `shot` is dangling
    // from here on.
    testScene.Step();
    EXPECT_EQ(pictures.ScanCount(), 2);
}

TEST(AvatarScreenshotNameTest, TheFileNameIsThePrefixAndTheLocalTimeToTheSecond) {
    using namespace std::chrono;
    EXPECT_EQ(AvatarScreenshot::FileNameFor(MarchFirst()), "KorvoAvatar_2019-03-01_17-05-09.png");
    // The 999 milliseconds are cut off. Rounding up would carry all the way into
    // 2031-01-01_00-00-00.
    EXPECT_EQ(AvatarScreenshot::FileNameFor(local_days{year{2030} / 12 / 31} + hours{23} + minutes{59} + seconds{59} + milliseconds{999}),
              "KorvoAvatar_2030-12-31_23-59-59.png");
}

} // namespace
