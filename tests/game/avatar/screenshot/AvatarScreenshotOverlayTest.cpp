/*
 * Opens the screenshot preview with a small picture and checks how it shows the picture, saves it
 * and closes. The overlay does not learn by itself whether a file was written: a listener on its
 * save event answers with ShowSaveResult, and the message depends on that answer. The save test
 * runs once for each possible answer, including none at all.
 */
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace OverlayTesting;
using Zorvex::Project::AvatarScreenshotOverlay;

namespace {

class AvatarScreenshotOverlayTest : public OverlayFixture {
protected:
    // The preview of a 16 x 9 picture, once its buttons take taps.
    AvatarScreenshotOverlay* OpenPreview() {
        // The picture is set before the wait for input, so the tests start with it in place. The
        // fixture keeps its own pointer to compare with what the overlay shows.
        auto* overlay = Open<AvatarScreenshotOverlay>("Overlays", AssetPaths::UI::AvatarScreenshotOverlay);
        if (!overlay) return nullptr;
        picture = std::make_shared<Engine::Texture2D>(16, 9);
        overlay->SetDisplayImage(picture);
        EXPECT_TRUE(testScene->RunUntil([overlay] { return overlay->InputEnabled(); }, 120, "the preview's controls"));
        return overlay;
    }

    std::shared_ptr<Engine::Texture2D> picture;
};

TEST_F(AvatarScreenshotOverlayTest, ThePictureIsShownWholeWithItsShape) {
    Boot();
    ASSERT_NE(OpenPreview(), nullptr);
    const Engine::SceneObject* shown = Element("AvatarScreenshotOverlay/Content/ScreenshotContainer/Screenshot");
    ASSERT_NE(shown, nullptr);
    const auto* image = shown->GetComponent<Engine::Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    // The sprite must use the very texture that was given, and its rectangle must cover all 16 x 9
    // pixels, so nothing is cropped.
    EXPECT_EQ(image->GetSprite()->Texture(), picture);
    EXPECT_EQ(image->GetSprite()->GetRect(), Engine::Rect(0, 0, 16, 9));
    EXPECT_TRUE(image->PreserveAspect());
}

struct SaveCase {
    const char* name;
    std::optional<bool> written;  // none: nobody answers
    const char* message;
};

// Adds the parameter to the same fixture, so the save cases share OpenPreview with the plain
// tests.
class AvatarScreenshotSaveTest : public AvatarScreenshotOverlayTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AvatarScreenshotSaveTest, PictureSavedShowsOnlyWhenTheFileWasWritten) {
    Boot();
    AvatarScreenshotOverlay* overlay = OpenPreview();
    ASSERT_NE(overlay, nullptr);
    int saves = 0;
    // Without an answer to give, no listener is attached, so the tap finds nobody and the preview
    // must report the picture as not saved.
    if (GetParam().written) {
        overlay->OnSaveSelected += [&](AvatarScreenshotOverlay& preview) {
            ++saves;
            preview.ShowSaveResult(*GetParam().written);
        };
    }
    ASSERT_TRUE(Tap("AvatarScreenshotOverlay/SaveButton"));
    EXPECT_EQ(saves, GetParam().written ? 1 : 0);
    ASSERT_TRUE(Shown("AvatarScreenshotOverlay/PictureSavedOverlay/PictureSavedText"));
    EXPECT_EQ(TextOf("AvatarScreenshotOverlay/PictureSavedOverlay/PictureSavedText/Label"), GetParam().message);
    // A second press while the message is up must not raise the save event again.
    ForceTap("AvatarScreenshotOverlay/SaveButton");
    EXPECT_EQ(saves, GetParam().written ? 1 : 0) << "one save per preview";
    ASSERT_TRUE(RunUntilEmpty("Overlays", "the preview to close"));
}

// Each case's name becomes the end of its test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Answers, AvatarScreenshotSaveTest,
                         ::testing::Values(SaveCase{"Written", true, AvatarScreenshotOverlay::SavedText},
                                           SaveCase{"WriteFailed", false, AvatarScreenshotOverlay::NotSavedText},
                                           SaveCase{"NobodySaved", std::nullopt, AvatarScreenshotOverlay::NotSavedText}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarScreenshotOverlayTest, CancellingClosesWithoutSaving) {
    Boot();
    AvatarScreenshotOverlay* overlay = OpenPreview();
    ASSERT_NE(overlay, nullptr);
    int saves = 0;
    // Attached before the tap, so a save raised by cancelling or while closing would be counted.
    overlay->OnSaveSelected += [&](AvatarScreenshotOverlay&) { ++saves; };
    ASSERT_TRUE(Tap("AvatarScreenshotOverlay/CancelButton"));
    ASSERT_TRUE(RunUntilEmpty("Overlays", "the preview to close"));
    EXPECT_EQ(saves, 0);
}

} // namespace
