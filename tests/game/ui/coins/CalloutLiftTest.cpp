#include "game/ui/coins/CalloutLift.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

using Zorvex::Project::UI::CalloutLift;

namespace {

TEST(CalloutLiftTest, HidingPutsTheSortingBackAsItWas) {
    TestSupport::TestScene test;
    Engine::Scene& scene = test.GetScene();
    Engine::SceneObject& root = scene.CreateObject<Engine::RectTransform>("Root");
    root.AddComponent<Engine::Canvas>();

    // An element with a canvas of its own keeps it, with its settings back.
    Engine::SceneObject& counter = scene.CreateObject<Engine::RectTransform>("Counter", &root.GetTransform());
    auto* own = counter.AddComponent<Engine::Canvas>();
    own->SetSortingOrder(7);
    auto* counterLift = counter.AddComponent<CalloutLift>();
    counterLift->Show(3);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayerName(), "Callout");
    EXPECT_EQ(own->SortingOrder(), 3);
    counterLift->Hide();
    EXPECT_EQ(counter.GetComponent<Engine::Canvas>(), own);
    EXPECT_FALSE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayerName(), "Default");
    EXPECT_EQ(own->SortingOrder(), 7);

    // A button without one gets a canvas and hit testing for the lift, and loses both after it.
    Engine::SceneObject& button = scene.CreateObject<Engine::RectTransform>("Button", &root.GetTransform());
    button.AddComponent<Engine::Button>();
    auto* buttonLift = button.AddComponent<CalloutLift>();
    buttonLift->Show(3);
    buttonLift->Show(4);  // showing again only moves it
    ASSERT_NE(button.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<Engine::Canvas>()->SortingOrder(), 4);
    EXPECT_NE(button.GetComponent<Engine::GraphicRaycaster>(), nullptr);
    buttonLift->Hide();
    buttonLift->Hide();
    EXPECT_EQ(button.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<Engine::GraphicRaycaster>(), nullptr);
}

} // namespace
