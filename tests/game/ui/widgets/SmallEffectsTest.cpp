/*
 * Exercises a set of small interface components on a shared test canvas: fades, bounces, tooltips,
 * callouts, an icon switch, a frame rate display, a safe area clamp, line breaks and a scroll view
 * with drag callbacks. Most tests build an inactive object, add and configure its components, then
 * activate it and step frames, because several of these effects begin when they are enabled. Frame
 * counts stand for time at 60 frames a second. The rest checks static helpers for sizes and for
 * loading sprites from disk.
 */
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/widgets/DualIconSwitchHelper.h"
#include "game/ui/widgets/FPSCounterUI.h"
#include "game/ui/widgets/OverlayCallout.h"
#include "game/ui/widgets/RectSafeAreaClamp.h"
#include "game/ui/widgets/RichTextLineBreak.h"
#include "game/ui/widgets/ScrollRectWithDragEvents.h"
#include "game/ui/widgets/UIImageBounce.h"
#include "game/ui/widgets/UIImageFade.h"
#include "game/ui/widgets/UITooltip.h"
#include "game/ui/widgets/UIUtils.h"
#include "tests/game/ui/widgets/UiCanvasFixture.h"

#include <fstream>

using Zorvex::Project::UI::UIUtils;

namespace {

class SmallEffectsTest : public WidgetTesting::UiCanvasFixture {
protected:
    // Creates the image switched off, so that a test can add and configure components before
    // enabling sets them going.
    Engine::Image& Inactive(const std::string& name, glm::vec2 at = {100, 100}) {
        Engine::Image& image = MakeImage(name, CanvasTransform(), at, {200, 200});
        image.GetSceneObject().SetActive(false);
        return image;
    }
};

TEST_F(SmallEffectsTest, AFadeWaitsItsDelayThenFadesOverItsDuration) {
    Engine::Image& image = Inactive("Fade");
    image.SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    // Alpha goes from 1 to 0 over 1 s after a delay of 0.5 s. The image's own alpha of 0.3 is
    // replaced from the first frame, not when the delay ends.
    image.GetSceneObject().AddComponent<UIImageFade>()->Configure(1.0f, 0.0f, 1.0f, 0.5f);
    image.GetSceneObject().SetActive(true);
    struct Probe {
        int frames;
        float alpha;
    };
    // Frames after the first: 0.5 s of delay, then a linear fade of 1 s.
    const Probe probes[] = {{1, 1.0f}, {29, 1.0f}, {30, 0.5f}, {30, 0.0f}, {30, 0.0f}};
    // The steps add up to frames 1, 30, 60, 90 and 120. Frame 60 is 0.5 s into the fade, hence
    // 0.5, and the last probe shows that the alpha stays at 0 afterwards. The tolerance of 0.02
    // allows for one frame, which changes the alpha by 1/60.
    for (const Probe& p : probes) {
        test.Step(p.frames);
        EXPECT_NEAR(image.GetColor().a, p.alpha, 0.02f);
        EXPECT_FLOAT_EQ(image.GetColor().r, 0.2f) << "only the alpha changes";
    }

    Engine::Image& stopped = Inactive("Stopped");
    // Left unconfigured, so this one runs on the component's default values; the check compares
    // with the alpha reached, whatever that is.
    stopped.GetSceneObject().AddComponent<UIImageFade>();
    stopped.GetSceneObject().SetActive(true);
    test.Step(15);
    stopped.GetSceneObject().SetActive(false);
    const float frozen = stopped.GetColor().a;
    stopped.GetSceneObject().SetActive(true);
    test.Step(60);
    EXPECT_FLOAT_EQ(stopped.GetColor().a, frozen) << "disabling ends the fade; enabling does not restart it";
}

TEST_F(SmallEffectsTest, ABounceGoesBackAndForthWhileEnabled) {
    Engine::Image& image = Inactive("Bounce");
    auto* bounce = image.GetSceneObject().AddComponent<UIImageBounce>();
    bounce->Local = true;
    image.GetSceneObject().SetActive(true);
    const float start = image.GetTransform().LocalPosition().y;
    // One frame to get going and then 30 for the way out, which covers 30 units; the next 30
    // frames lead back to the start.
    test.Step(31);
    EXPECT_NEAR(image.GetTransform().LocalPosition().y, start + 30.0f, 1.0f);
    test.Step(30);
    EXPECT_NEAR(image.GetTransform().LocalPosition().y, start, 1.0f) << "and back";
    image.GetSceneObject().SetActive(false);
    EXPECT_FALSE(bounce->IsBouncing());
    // Unlike the fade, a bounce starts afresh each time its object is enabled.
    image.GetSceneObject().SetActive(true);
    EXPECT_TRUE(bounce->IsBouncing());

    // The bounce needs an Image on its own object; without one it stays idle even though it is
    // enabled.
    Engine::SceneObject& plain = Scene().CreateObject<Engine::RectTransform>("NoImage", &CanvasTransform());
    auto* none = plain.AddComponent<UIImageBounce>();
    test.Step(2);
    EXPECT_FALSE(none->IsBouncing());
}

TEST_F(SmallEffectsTest, ATooltipPopsInAndReportsATapAtOnce) {
    Engine::Image& image = Inactive("Tip");
    auto* tooltip = image.GetSceneObject().AddComponent<UITooltip>();
    int pressed = 0;
    tooltip->OnPressedCallout = [&] { ++pressed; };
    // Presenting activates the object itself, with scale 0 set in the same call so that it does
    // not flash at full size before growing.
    tooltip->PresentTooltip();
    EXPECT_TRUE(image.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(image.GetTransform().LocalScale(), glm::vec3(0.0f));
    test.Step(20);
    EXPECT_EQ(image.GetTransform().LocalScale(), glm::vec3(1.0f));
    // The callback runs inside this call, while the object is still active. It is switched off
    // later, once the closing animation has run within the 20 frames below.
    tooltip->OnTooltipPressed();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(image.GetSceneObject().IsActiveSelf());
    test.Step(20);
    EXPECT_FALSE(image.GetSceneObject().IsActiveSelf());
}

TEST_F(SmallEffectsTest, ACalloutLiftsItsElementAndPutsItBack) {
    // Without a canvas: one is added on "Callout" and removed again; a button stays tappable.
    Engine::Image& plain = Inactive("Plain");
    plain.GetSceneObject().AddComponent<Engine::Button>();
    auto* callout = plain.GetSceneObject().AddComponent<OverlayCallout>();
    callout->Show(OverlayCallout::DefaultSortingOrder);
    EXPECT_TRUE(plain.GetSceneObject().IsActiveSelf());
    Engine::Canvas* added = plain.GetSceneObject().GetComponent<Engine::Canvas>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->OverrideSorting());
    EXPECT_EQ(added->SortingLayerName(), "Callout");
    EXPECT_EQ(added->SortingOrder(), 3);
    EXPECT_NE(plain.GetSceneObject().GetComponent<Engine::GraphicRaycaster>(), nullptr);
    // Both added components are gone when Hide returns; no frame is needed in between. That also
    // lets Show add new ones straight away, with the new order 5.
    callout->Hide();
    EXPECT_EQ(plain.GetSceneObject().GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(plain.GetSceneObject().GetComponent<Engine::GraphicRaycaster>(), nullptr);
    callout->Show(5);
    ASSERT_NE(plain.GetSceneObject().GetComponent<Engine::Canvas>(), nullptr) << "it can be lifted again";
    EXPECT_EQ(plain.GetSceneObject().GetComponent<Engine::Canvas>()->SortingOrder(), 5);

    // With a canvas of its own: that one is changed and restored.
    Engine::Image& own = Inactive("Own");
    auto* canvas = own.GetSceneObject().AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(1);
    auto* lifted = own.GetSceneObject().AddComponent<OverlayCallout>();
    lifted->Show(3);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "Callout");
    EXPECT_EQ(canvas->SortingOrder(), 3);
    lifted->Hide();
    // Comparing addresses shows that the element's own canvas survived, rather than being removed
    // and replaced by another.
    EXPECT_EQ(own.GetSceneObject().GetComponent<Engine::Canvas>(), canvas);
    EXPECT_EQ(canvas->SortingOrder(), 1);
    EXPECT_FALSE(canvas->OverrideSorting());
}

TEST_F(SmallEffectsTest, ACalloutShownTwiceOrHiddenTwiceStaysSound) {
    // Shown again while lifted: its canvas already sorts on its own, so it keeps its order.
    Engine::Image& button = Inactive("Button");
    button.GetSceneObject().AddComponent<Engine::Button>();
    auto* callout = button.GetSceneObject().AddComponent<OverlayCallout>();
    callout->Show(3);
    // The order 4 is ignored because the canvas from the first call already overrides sorting. The
    // second call must also not forget that this canvas was added, or Hide would leave it behind.
    callout->Show(4);
    Engine::SceneObject& object = button.GetSceneObject();
    ASSERT_NE(object.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(object.GetComponent<Engine::Canvas>()->SortingOrder(), 3);
    callout->Hide();
    // After the first Hide nothing is left to put back, so the second must change nothing.
    callout->Hide();
    EXPECT_EQ(object.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(object.GetComponent<Engine::GraphicRaycaster>(), nullptr);

    // A canvas that sorts on its own already keeps its layer and order, and gets them back as they were.
    Engine::Image& sorted = Inactive("Sorted");
    auto* canvas = sorted.GetSceneObject().AddComponent<Engine::Canvas>();
    // This flag decides the case: a canvas that already overrides sorting is left as it is, while
    // one without it is moved to the callout layer and order, as above.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(7);
    auto* lift = sorted.GetSceneObject().AddComponent<OverlayCallout>();
    lift->Show(3);
    EXPECT_EQ(canvas->SortingLayerName(), "Default");
    EXPECT_EQ(canvas->SortingOrder(), 7);
    lift->Hide();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 7);

    // Hit testing the button had before the lift stays after it.
    Engine::Image& tappable = Inactive("Tappable");
    tappable.GetSceneObject().AddComponent<Engine::Button>();
    // Present before the lift, so Hide must leave it alone; it takes away just what Show added.
    // The address check would catch a replacement.
    auto* raycaster = tappable.GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
    auto* keep = tappable.GetSceneObject().AddComponent<OverlayCallout>();
    keep->Show(3);
    keep->Hide();
    EXPECT_EQ(tappable.GetSceneObject().GetComponent<Engine::GraphicRaycaster>(), raycaster);
}

TEST_F(SmallEffectsTest, TheTwoIconSwitchMovesTheShiftersPressedPosition) {
    Engine::Image& face = Inactive("Flash");
    face.GetSceneObject().AddComponent<Engine::Button>();
    Engine::Image& icon1 = MakeImage("Icon1", face.GetTransform(), {0, 0}, {50, 50});
    Engine::Image& icon2 = MakeImage("Icon2", face.GetTransform(), {0, 0}, {50, 50});
    // Matches the helper's first state, in which icon 1 shows and icon 2 does not.
    icon2.GetSceneObject().SetActive(false);
    auto* shifter = face.GetSceneObject().AddComponent<UIButtonShifter>();
    auto* helper = face.GetSceneObject().AddComponent<DualIconSwitchHelper>();
    helper->SetParts(&icon1, &icon2, shifter);
    face.GetSceneObject().SetActive(true);
    // Read after activation and used as the base for the checks below, since pressed positions are
    // offsets from the rest position.
    const glm::vec3 rest = shifter->RestPosition();
    EXPECT_EQ(shifter->PressedPosition(), rest + glm::vec3(10, -10, 0));

    helper->SwitchIcons();
    EXPECT_EQ(helper->State(), DualIconSwitchHelper::SpriteState::Sprite2);
    EXPECT_TRUE(icon2.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(icon1.GetSceneObject().IsActiveSelf());
    // The second icon changes the pressed offset from (10, -10) to (0, -10), so the face then
    // moves straight down when pressed.
    EXPECT_EQ(shifter->PressedPosition(), rest + glm::vec3(0, -10, 0));
    helper->ForceInitialState();
    EXPECT_TRUE(icon1.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(helper->State(), DualIconSwitchHelper::SpriteState::Sprite1);
    // Switching works again after the forced reset, which shows that the reset brought back the
    // state as well as the icons.
    helper->SwitchIcons();
    EXPECT_TRUE(icon2.GetSceneObject().IsActiveSelf());

    helper->SetParts(&icon1, nullptr, shifter);
    helper->SwitchIcons();
    // A switch that went ahead would have turned the state back to Sprite1.
    EXPECT_EQ(helper->State(), DualIconSwitchHelper::SpriteState::Sprite2) << "nothing happens with an icon missing";
}

TEST_F(SmallEffectsTest, TheFrameRateShowsOneDecimalInDevelopmentBuildsOnly) {
    // Set before the counter is enabled, because in other builds the counter switches its object
    // off.
    test.App().SetDevelopmentBuild(true);
    Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("FPS", &CanvasTransform());
    o.SetActive(false);
    auto* text = o.AddComponent<Engine::Text>();
    auto* counter = o.AddComponent<FPSCounterUI>();
    o.SetActive(true);
    struct Case {
        int frames;
        float seconds;
        const char* shown;
    };
    // 30 / 0.51 is 58.82, shown as 58.8, and a whole number is shown without a decimal. The second
    // case also proves that counting starts again after each display: both together would give 61
    // frames in 1.027 s, or 59.4.
    const Case cases[] = {{30, 0.51f, "FPS: 58.8"}, {31, 31.0f / 60.0f, "FPS: 60"}};
    for (const Case& c : cases) {
        // Frame times are passed in directly, without stepping the scene, so no real frames mix
        // into the count.
        for (int i = 0; i < c.frames; ++i) counter->CountFrame(c.seconds / static_cast<float>(c.frames));
        EXPECT_EQ(text->GetText(), c.shown);
    }

    test.App().SetDevelopmentBuild(false);
    Engine::SceneObject& release = Scene().CreateObject<Engine::RectTransform>("FPSRelease", &CanvasTransform());
    release.AddComponent<FPSCounterUI>();
    // The object was active when created, and adding the counter is enough to switch it off; no
    // step is needed.
    EXPECT_FALSE(release.IsActiveSelf());
}

TEST_F(SmallEffectsTest, SmallHelpers) {
    // Safe area: each offset grows by its share of the inset.
    Engine::SceneObject& panel = Scene().CreateObject<Engine::RectTransform>("Safe", &CanvasTransform());
    panel.SetActive(false);
    auto& rect = static_cast<Engine::RectTransform&>(panel.GetTransform());
    rect.SetSizeDelta({400, 300});
    auto* clamp = panel.AddComponent<RectSafeAreaClamp>();
    // The insets are left, right, top and bottom, signed as they are added to the offsets. With
    // rightRatio at 0.5 the right one counts half: -120 * 0.5 = -60.
    clamp->SetSafeArea({120, -120, -30, 80});
    clamp->rightRatio = 0.5f;
    // Taken while the panel is still inactive, before the clamp has changed the offsets.
    const glm::vec2 min = rect.OffsetMin(), max = rect.OffsetMax();
    panel.SetActive(true);
    test.Step();
    EXPECT_EQ(rect.OffsetMin(), min + glm::vec2(120, 80));
    EXPECT_EQ(rect.OffsetMax(), max + glm::vec2(-60, -30));

    // "<br>" becomes a line break before the first frame.
    for (const auto& [in, out] : {std::pair<std::string, std::string>{"GREAT<br>CATCH", "GREAT\nCATCH"},
                                  {"NO BREAK", "NO BREAK"},
                                  {"<br><br>", "\n\n"}}) {
        Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Rich", &CanvasTransform());
        // Inactive until the text is set, so that the component finds the finished text when it
        // starts.
        o.SetActive(false);
        o.AddComponent<Engine::Text>()->SetText(in);
        o.AddComponent<RichTextLineBreak>();
        o.SetActive(true);
        test.Step();
        EXPECT_EQ(o.GetComponent<Engine::Text>()->GetText(), out);
    }

    Engine::SceneObject& cell = Scene().CreateObject<Engine::RectTransform>("Cell");
    auto* layout = cell.AddComponent<Engine::LayoutElement>();
    layout->SetMinWidth(100);
    layout->SetMinHeight(150);
    // Both minimums are multiplied by the count: 3 * 100 and 3 * 150. The size passed first shows
    // in neither answer.
    EXPECT_EQ(UIUtils::CalculateMinSize({900, 10}, *layout, 3), glm::vec2(300, 450));
    EXPECT_EQ(UIUtils::CalculateMinSize({900, 10}, *layout, 0), glm::vec2(0, 0));

    // The diagonal is the root of 2048² + 1536², which is exactly 2560 pixels, or about 9.7
    // inches.
    EXPECT_NEAR(UIUtils::DeviceDiagonalSizeInInches(Scene()), 2560.0f / 264.0f, 0.001f);  // 2048 x 1536 at 264 dpi
}

TEST_F(SmallEffectsTest, SpritesLoadFromDiskWithTheirPivotAtTheLowerLeft) {
    Engine::Texture2D picture(6, 4);
    // Marks one corner, so that reading it back after loading checks the colour and also that the
    // rows are not flipped.
    picture.SetPixel32(0, 0, {255, 0, 0, 255});
    const std::filesystem::path file = test.DataDir() / "album.png";
    {
        const std::vector<uint8_t> png = picture.EncodeToPNG();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded. Binary mode keeps the PNG bytes from being altered as line ends on some
        // platforms.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const auto sprite = UIUtils::LoadSpriteFromDisk(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0, 0));
    EXPECT_EQ(sprite->Texture()->Width(), 6);
    EXPECT_EQ(sprite->Texture()->GetPixel32(0, 0).r, 255);
    // A missing file and one that cannot be decoded give the same answer, null, so callers need a
    // single check.
    EXPECT_EQ(UIUtils::LoadSpriteFromDisk(test.DataDir() / "missing.png"), nullptr);
    std::ofstream(test.DataDir() / "broken.png") << "not a picture";
    EXPECT_EQ(UIUtils::LoadSpriteFromDisk(test.DataDir() / "broken.png"), nullptr);
}

TEST_F(SmallEffectsTest, AScrollViewReportsTheStartAndEndOfADrag) {
    Engine::Image& view = MakeImage("Scroll", CanvasTransform(), {100, 100}, {800, 800});
    view.GetSceneObject().SetActive(false);
    Engine::SceneObject& content = Scene().CreateObject<Engine::RectTransform>("Content", &view.GetTransform());
    // At 2000 wide in a view of 800, the content has room to scroll sideways, the direction of the
    // drag below.
    static_cast<Engine::RectTransform&>(content.GetTransform()).SetSizeDelta({2000, 800});
    auto* scroll = view.GetSceneObject().AddComponent<ScrollRectWithDragEvents>();
    scroll->SetContent(static_cast<Engine::RectTransform*>(&content.GetTransform()));
    std::vector<std::string> heard;
    scroll->DragStartedCallback = [&] { heard.push_back("started"); };
    scroll->DragEndedCallback = [&] { heard.push_back("ended"); };
    view.GetSceneObject().SetActive(true);
    test.Step();
    driver.Drag({500, 500}, {300, 500}, 10);
    // Comparing the whole list checks the order and also that ten steps of dragging report one
    // start and one end.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "ended"}));
}

} // namespace
