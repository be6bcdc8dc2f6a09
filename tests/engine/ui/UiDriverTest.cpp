#include "engine/core/Scene.h"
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
    SceneObject& cover = Panel(scene, "Cover", canvas.GetTransform(), {300, 300});
    test.Step();

    TestSupport::UiDriver ui(test);
    EXPECT_FALSE(ui.Tappable(play)) << "the cover is on top";
    cover.SetActive(false);
    EXPECT_TRUE(ui.Tappable(play));
    play.GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(ui.Tappable(play));
    play.GetComponent<Button>()->SetInteractable(true);
    EXPECT_TRUE(ui.Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
