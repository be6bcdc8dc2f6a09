/*
 * Checks that setting a layer on an object reaches its whole subtree and stops there. The tree is
 * Root with Arm and Leg below it, Hand below Arm, and an unrelated Bystander.
 */
#include "framework/utils/SceneObjectExtensions.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace Zorvex::Tandrel;

TEST(SceneObjectExtensions, SetLayerRecursivelyReachesEveryDescendantAndNothingElse) {
    Engine::Scene scene;
    Engine::SceneObject& root = scene.CreateObject("Root");
    Engine::SceneObject& arm = scene.CreateObject("Arm", &root.GetTransform());
    Engine::SceneObject& hand = scene.CreateObject("Hand", &arm.GetTransform());
    Engine::SceneObject& leg = scene.CreateObject("Leg", &root.GetTransform());
    Engine::SceneObject& bystander = scene.CreateObject("Bystander");
    hand.SetActive(false);  // inactive children count too

    // Starting in the middle of the tree shows that neither the parent nor a sibling is touched.
    SceneObjectExtensions::SetLayerRecursively(arm, 3);
    EXPECT_EQ(root.Layer(), 0);
    EXPECT_EQ(arm.Layer(), 3);
    EXPECT_EQ(hand.Layer(), 3);
    EXPECT_EQ(leg.Layer(), 0);

    // The layers set to 3 before must be overwritten as well.
    SceneObjectExtensions::SetLayerRecursively(root, 5);
    for (const Engine::SceneObject* o : {&root, &arm, &hand, &leg}) EXPECT_EQ(o->Layer(), 5) << o->Name();
    EXPECT_EQ(bystander.Layer(), 0);
}
