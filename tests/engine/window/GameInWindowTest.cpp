#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TapProbe.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/WindowService.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Engine;
using WindowTesting::Distance;

namespace {

namespace Build = Zorvex::Project::UI::Build;

using WindowTesting::WindowSize;

// The real game booted in a window to its home screen.
class GameInWindow : public WindowTesting::GameWindowTest {
protected:
    // Steps until the menu shows (and a little more, for its opening animations).
    bool BootToMenu() {
        for (int frame = 0; frame < 900; ++frame) {
            scene->Step();
            if (Zorvex::Project::GameStartup::Report(*scene).mode == "MenuMode") {
                for (int settle = 0; settle < 120; ++settle) scene->Step();
                return true;
            }
        }
        return false;
    }

    // A point near a graphic's lower-left corner (a twentieth of the way in, a fifth of the way up),
    // in screen pixels: clear of a centred label, however wide.
    static glm::ivec2 InsideLeftEdge(const Graphic& graphic) {
        std::array<glm::vec3, 4> corners;
        graphic.GetRectTransform()->GetWorldCorners(corners);
        return {static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.05f),
                static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * 0.2f)};
    }

    // A point of the graphic, `fraction` across and up it, in screen pixels.
    static glm::ivec2 Inside(const Graphic& graphic, glm::vec2 fraction) {
        std::array<glm::vec3, 4> corners;
        graphic.GetRectTransform()->GetWorldCorners(corners);
        return {static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fraction.x),
                static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * fraction.y)};
    }

    // Whether the graphic is the topmost one at that screen point: the top hit there, with no picture
    // of a child (which may take no taps) over it.
    bool OnTop(const Graphic& graphic, glm::ivec2 at) const {
        const glm::vec2 point = glm::vec2(at) + glm::vec2(0.5f);
        std::vector<RaycastResult> hits;
        EventSystem::Current(*scene).RaycastAll(point, hits);
        if (hits.empty() || hits.front().Object() != &graphic.GetSceneObject()) return false;
        std::vector<Image*> pictures;
        graphic.GetSceneObject().GetComponentsInChildren(pictures);
        return std::none_of(pictures.begin(), pictures.end(), [&](const Image* picture) {
            return picture != &graphic && picture->IsActiveAndEnabled() &&
                   RectTransformUtility::RectangleContainsScreenPoint(*picture->GetRectTransform(), point, nullptr);
        });
    }

    // Every opaque button on the screen shows its colour near its left edge (a generated button's
    // shading a little darker or lighter) and its label, and every opaque one-colour text (the coin
    // counter's among them) has pixels of its colour.
    void ExpectButtonsAndTextsDrawn(const Texture2D& frameTexture) const {
        const Texture2D* frame = &frameTexture;
        const int W = GetParam().width, H = GetParam().height;
        // A centred label may cover the middle.
        std::vector<Button*> buttons;
        scene->FindObjectsOfType(buttons);
        int checked = 0;
        for (const Button* button : buttons) {
            const auto* image = dynamic_cast<const Image*>(button->TargetGraphic());
            if (!image || !image->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            // A generated button is round at its ends: its body is looked at further in, below its label.
            const glm::ivec2 at = image->ActiveSprite() ? Inside(*image, {0.12f, 0.22f}) : InsideLeftEdge(*image);
            if (at.x < 0 || at.y < 0 || at.x >= W || at.y >= H || !OnTop(*image, at)) continue;
            const Color expected = image->DrawColor();
            if (expected.a < 0.99f || CanvasGroup::EffectiveAlpha(image->GetSceneObject()) < 0.99f) continue;
            EXPECT_LE(Distance(frame->GetPixel32(at.x, at.y), Color32::From(expected)), image->ActiveSprite() ? 30 : 6)
                << button->GetSceneObject().Name() << " at " << at.x << "," << at.y;
            ++checked;
            if (const Text* label = Build::ButtonLabel(*button); label && !label->PlainText().empty()) {
                std::array<glm::vec3, 4> corners;
                label->GetRectTransform()->GetWorldCorners(corners);
                // A label scrolled partly off the screen cannot be read there.
                if (corners[0].x < 0 || corners[0].y < 0 || corners[2].x > W || corners[2].y > H) continue;
                EXPECT_GT(WindowTesting::PixelsUnlike(*frame, static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                                                      static_cast<int>(corners[2].x), static_cast<int>(corners[2].y),
                                                      Color32::From(expected), 60),
                          20)
                    << "the label of " << button->GetSceneObject().Name() << " is not drawn";
            }
        }
        EXPECT_GT(checked, 0) << "no button on the menu to check";

        // Every opaque one-colour text on the screen (the coin counter's among them) has pixels of its colour.
        std::vector<Text*> texts;
        scene->FindObjectsOfType(texts);
        int read = 0;
        for (const Text* text : texts) {
            const Color colour = text->DrawColor();
            if (!text->IsActiveAndEnabled() || text->PlainText().empty() || colour.a < 0.99f ||
                CanvasGroup::EffectiveAlpha(text->GetSceneObject()) < 0.99f)
                continue;
            if (std::any_of(text->Runs().begin(), text->Runs().end(), [](const TextRun& run) { return run.hasColor; })) continue;
            std::array<glm::vec3, 4> corners;
            text->GetRectTransform()->GetWorldCorners(corners);
            if (corners[0].x < 0 || corners[0].y < 0 || corners[2].x > W || corners[2].y > H) continue;
            if (corners[2].x - corners[0].x < 1.0f || corners[2].y - corners[0].y < 1.0f) continue;  // shrunk away
            int inColour = 0;
            for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
                for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
                    if (Distance(frame->GetPixel32(x, y), Color32::From(colour)) < 40) ++inColour;
            EXPECT_GT(inColour, 10) << "\"" << text->PlainText() << "\" is not drawn";
            ++read;
        }
        EXPECT_GT(read, 0);
        EXPECT_GT(service->Renderer().LastFrame().uiItems, 2);    }
};

TEST_P(GameInWindow, TheHomeScreenIsDrawnWithItsButtonsWhereTheyAre) {
    ASSERT_TRUE(BootToMenu());
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    const int W = GetParam().width, H = GetParam().height;
    ASSERT_EQ(frame->Width(), W);
    ASSERT_EQ(frame->Height(), H);
    WindowTesting::KeepForLooking(*frame, "menu-" + std::to_string(W) + "x" + std::to_string(H));

    // Not one colour: something is drawn over the clear.
    const Color32 corner = frame->GetPixel32(2, 2);
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, corner, 20), W * H / 50);
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, Color32(0, 0, 0, 255), 8), W * H / 2)
        << "mostly black";

    ExpectButtonsAndTextsDrawn(*frame);
}

TEST_P(GameInWindow, TheArcadeIsDrawnAfterATapOnPlayNow) {
    ASSERT_TRUE(BootToMenu());
    // Tapped at its centre once a tap there reaches it, as a player would.
    SceneObject* tile = scene->Find("PlayNowTile");
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(TapProbe::Reaches(*scene, *tile));
    const glm::vec2 at = TapProbe::Centre(*tile);
    Input::Of(*scene).InjectTouch(0, TouchPhase::Began, at);
    scene->Step();
    Input::Of(*scene).InjectTouch(0, TouchPhase::Ended, at);
    bool arcade = false;
    for (int frame = 0; frame < 600 && !arcade; ++frame) {
        scene->Step();
        const SceneObject* list = scene->Find("GameList");
        arcade = list && list->IsActiveInHierarchy() && Zorvex::Project::GameStartup::Report(*scene).menuState == "Arcade";
    }
    ASSERT_TRUE(arcade) << "the arcade did not open";
    for (int settle = 0; settle < 120; ++settle) scene->Step();

    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, "arcade-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    ExpectButtonsAndTextsDrawn(*frame);
    // The tiles' game names are on the screen.
    std::vector<Text*> texts;
    scene->FindObjectsOfType(texts);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Text* t) { return t->PlainText() == "RUNNING HERO"; }));
}

INSTANTIATE_TEST_SUITE_P(Window, GameInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
