/*
 * Checks that UiDriver taps a button only where a real tap would reach it. One test uses an
 * overlay canvas and puts obstacles in the way: a covering image, then a button that is not
 * interactable. The other places the canvas in the world and compares the driver's tap point with
 * the camera's projection. Both step the scene once after building it, before the driver asks
 * about any element.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestScene.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Both anchors sit at the parent's lower-left corner, so the position is measured from there and
// the size is a fixed 200 x 100. The cast holds because the object is created with a
// RectTransform.
SceneObject& Panel(Scene& scene, const std::string& name, Transform& parent, glm::vec2 position) {
    SceneObject& o = scene.CreateObject<RectTransform>(name, &parent);
    auto* rect = static_cast<RectTransform*>(&o.GetTransform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition(position);
    o.AddComponent<Image>();
    return o;
}

TEST(UiDriverTest, TapsAButtonOnlyWhenATapWouldReachIt) {
    TestSupport::TestScene test;
    Scene& scene = test.GetScene();
    SceneObject& canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.AddComponent<GraphicRaycaster>();
    SceneObject& play = Panel(scene, "Play", canvas.GetTransform(), {300, 300});
    int clicks = 0;
    play.AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // Same place and size as Play but created later, so it lies on top and its image takes the
    // hit.
    SceneObject& cover = Panel(scene, "Cover", canvas.GetTransform(), {300, 300});
    test.Step();

    TestSupport::UiDriver ui(test);
    EXPECT_FALSE(ui.Tappable(play)) << "the cover is on top";
    cover.SetActive(false);
    EXPECT_TRUE(ui.Tappable(play));
    // The button is still the top-most element here; being disabled is enough to make it
    // untappable.
    play.GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(ui.Tappable(play));
    play.GetComponent<Button>()->SetInteractable(true);
    EXPECT_TRUE(ui.Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
}

// A button on a canvas in the world (a stadium screen) is tapped where the camera shows it, not at
// its world coordinates.
TEST(UiDriverTest, TapsAButtonOnAWorldCanvasWhereTheCameraShowsIt) {
    TestSupport::TestScene test;
    Scene& scene = test.GetScene();
    SceneObject& eye = scene.CreateObject("Camera");
    auto* camera = eye.AddComponent<Camera>();
    SceneObject& screen = scene.CreateObject<RectTransform>("Screen");
    auto* canvas = screen.AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    auto& rect = *static_cast<RectTransform*>(&screen.GetTransform());
    rect.SetSizeDelta({400, 200});
    // At this scale the 400 x 200 canvas measures 4 x 2 world units.
    rect.SetLocalScale(glm::vec3(0.01f));
    rect.SetPosition({1.5f, 0.5f, 10.0f});
    screen.AddComponent<GraphicRaycaster>();
    SceneObject& skip = scene.CreateObject<RectTransform>("Skip", &screen.GetTransform());
    // As large as the canvas and centred on it, so the button's centre is the canvas position
    // projected below.
    static_cast<RectTransform*>(&skip.GetTransform())->SetSizeDelta({400, 200});
    skip.AddComponent<Image>();
    int clicks = 0;
    skip.AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    test.Step();

    // The conversion to vec2 drops the third component and keeps the screen point.
    const glm::vec2 seen(camera->WorldToScreenPoint({1.5f, 0.5f, 10.0f}));
    EXPECT_EQ(TestSupport::UiDriver::Centre(skip), seen);
    TestSupport::UiDriver ui(test);
    EXPECT_TRUE(ui.Tappable(skip));
    EXPECT_TRUE(ui.Tap("Screen/Skip"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
