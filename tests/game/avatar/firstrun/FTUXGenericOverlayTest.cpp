/*
 * Checks how the overlay raises scene objects above its dim layer and undoes it again.
 * SetCallOutObjects gives each object a sorting order through a Canvas, and HideCalloutObjects
 * reverses that. An object without a canvas loses the added one, while an object with its own gets
 * its former settings back.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/firstrun/FTUXGenericOverlay.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/ui/widgets/OverlayCallout.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zorvex::Project::FTUXGenericOverlay;

class FTUXGenericOverlayTest : public ::testing::Test {
protected:
    Engine::SceneObject& Make(const char* name) { return test->CreateObject<Engine::RectTransform>(name); }
    FTUXGenericOverlay& Overlay() {
        // Uses the game's own builder. Each call makes another overlay in the same scene, which
        // lets a test put two hints over one object.
        Engine::SceneObject& root = Zorvex::Project::FirstRunBuilders::BuildFTUXGenericOverlay(test.GetScene());
        return *root.GetComponent<FTUXGenericOverlay>();
    }
    // Collects every callout on the object, as fetching a single component would not reveal a
    // duplicate.
    static int CalloutsOn(const Engine::SceneObject& o) {
        std::vector<OverlayCallout*> found;
        o.GetComponents(found);
        return static_cast<int>(found.size());
    }

    TestSupport::TestScene test;
};

// The hint lifts what it points at above its dim layer, in the order given, and puts each back.
TEST_F(FTUXGenericOverlayTest, LiftsTheObjectsInOrderAboveTheDimLayerAndPutsThemBack) {
    // The three objects cover three starting states: no canvas, an own canvas with order 7, and
    // switched off.
    Engine::SceneObject& lootBox = Make("LootBox");
    lootBox.AddComponent<Engine::Button>();
    Engine::SceneObject& coins = Make("Coins");
    auto* ownCanvas = coins.AddComponent<Engine::Canvas>();
    ownCanvas->SetSortingOrder(7);
    Engine::SceneObject& label = Make("Label");
    label.SetActive(false);

    FTUXGenericOverlay& overlay = Overlay();
    overlay.SetCallOutObjects({&lootBox, &coins, &label});
    // Orders rise by one in list order: the loot box gets the first, the coins the first plus one,
    // the label the first plus two.
    int order = FTUXGenericOverlay::FirstSortingOrder;
    for (Engine::SceneObject* o : {&lootBox, &coins, &label}) {
        SCOPED_TRACE(o->Name());
        const auto* canvas = o->GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingLayerName(), OverlayCallout::SortingLayer);
        EXPECT_EQ(canvas->SortingOrder(), order++);
        EXPECT_TRUE(o->IsActiveSelf()) << "a lifted object is shown";
    }

    overlay.HideCalloutObjects();
    EXPECT_EQ(lootBox.GetComponent<Engine::Canvas>(), nullptr);
    // The pointer from before the lift is still used here, so the object's own canvas must be kept
    // and restored, not replaced.
    EXPECT_EQ(ownCanvas->SortingOrder(), 7);
    EXPECT_FALSE(ownCanvas->OverrideSorting());
}

TEST_F(FTUXGenericOverlayTest, ASecondHintOverTheSameObjectReusesItsCallout) {
    Engine::SceneObject& lootBox = Make("LootBox");
    FTUXGenericOverlay& first = Overlay();
    first.SetCallOutObjects({&lootBox});
    first.HideCalloutObjects();
    FTUXGenericOverlay& second = Overlay();
    // A null entry in the list must be tolerated.
    second.SetCallOutObjects({&lootBox, nullptr});
    EXPECT_EQ(CalloutsOn(lootBox), 1);
    // The second overlay counts from the first order again rather than going on from where the
    // other stopped.
    EXPECT_EQ(lootBox.GetComponent<Engine::Canvas>()->SortingOrder(), FTUXGenericOverlay::FirstSortingOrder);
    second.HideCalloutObjects();
    EXPECT_EQ(lootBox.GetComponent<Engine::Canvas>(), nullptr);
}

} // namespace
