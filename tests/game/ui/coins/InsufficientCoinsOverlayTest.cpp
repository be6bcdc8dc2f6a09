/*
 * Puts the overlay that flashes when coins run short on top of a booted home screen and checks
 * what it lifts, how far it dims and pulses, and that its changes are undone once it closes. Each
 * test builds a counter and a button under the UI root, pushes the overlay onto the "Overlays"
 * stack and hands it the elements through SetReferences before stepping a frame. After that the
 * tests step frames and watch, taking an empty top path on the stack as the sign that the flash is
 * over. The elements belong to the scene, so they outlive the overlay and can be inspected
 * afterwards.
 */
#include "tests/game/ui/coins/CoinsFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/IViewStack.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/InsufficientCoinsOverlay.h"
#include "game/ui/widgets/OverlayCallout.h"
#include "game/ui/templates/UiBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace CoinsTesting;
using Zorvex::Project::UI::InsufficientCoinsOverlay;

namespace {

class InsufficientCoinsOverlayTest : public CoinsFixture {};

// What is lifted and pulses is only what the caller handed over; the flash closes itself either way.
TEST_F(InsufficientCoinsOverlayTest, TheFlashLiftsWhatItIsGivenAndClosesByItselfAfterTwoAndAHalfSeconds) {
    BootToHome(20);
    Engine::Transform* parent = &Zorvex::Tandrel::UIRoot::Instance()->GetTransform();
    // Both elements are built once and reused by the two cases, so a canvas or scale left over
    // from the first flash would fail the second case, which expects neither element to be lifted.
    Engine::SceneObject& counter = UI::Build::Panel(Scene(), "Counter", parent, UI::Build::Placement::Centred({0, 600}, {300, 100}));
    Engine::SceneObject& button =
        UI::Build::ButtonPanel(Scene(), "Buy", parent, UI::Build::Placement::Centred({0, -600}, {300, 100}), "BUY").GetSceneObject();
    struct Case {
        bool withCounter;
        bool withButton;
    };
    for (const Case c : {Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.withCounter ? "counter" : "-") + (c.withButton ? " button" : " -"));
        auto* flash = Stack("Overlays")->Push<InsufficientCoinsOverlay>(
            root->GetAsset<Engine::Template>(AssetPaths::UI::InsufficientCoinsOverlay));
        ASSERT_NE(flash, nullptr);
        flash->SetReferences(c.withCounter ? &counter : nullptr, c.withButton ? &button : nullptr, "Ninja");
        // This reference points into the overlay's own object, so the loop below reads it only
        // while the stack still has a top path.
        const Engine::Image& dim = *flash->GetSceneObject().GetTransform().Find("Overlay")->GetSceneObject().GetComponent<Engine::Image>();
        float darkest = 0.0f;
        // The peak starts at the resting scale of 1, so a counter that is never lifted ends at 1
        // and one that pulses ends at its largest scale, 1.2.
        float counterScale = 1.0f;
        int frames = 0;
        bool counterLifted = false;
        bool buttonLifted = false;
        ASSERT_TRUE(testScene->RunUntil(
            [&] {
                // One count per check of the condition, taken as 60 to the second: a flash of 2.5
                // seconds gives about 150, and the limit of 240 leaves it four seconds.
                ++frames;
                if (!TopPath("Overlays").empty()) darkest = std::max(darkest, dim.GetColor().a);
                counterScale = std::max(counterScale, counter.GetTransform().LocalScale().x);
                // Having a canvas is the mark of being lifted. The flag latches because the canvas
                // is gone again by the time the flash has closed.
                counterLifted = counterLifted || counter.GetComponent<Engine::Canvas>();
                buttonLifted = buttonLifted || button.GetComponent<Engine::Canvas>();
                return TopPath("Overlays").empty();
            },
            240, "the flash to close"));
        EXPECT_NEAR(frames / 60.0, InsufficientCoinsOverlay::FlashSeconds, 0.1);
        EXPECT_NEAR(darkest, 0.7f, 0.02f);
        EXPECT_EQ(counterLifted, c.withCounter);
        EXPECT_EQ(buttonLifted, c.withButton);
        EXPECT_NEAR(counterScale, c.withCounter ? 1.2f : 1.0f, 0.01f);
        // These hold whether or not the counter was handed over. The scale is compared exactly, so
        // a pulse that stopped near 1 without being reset would fail.
        EXPECT_EQ(counter.GetComponent<Engine::Canvas>(), nullptr);
        EXPECT_EQ(counter.GetTransform().LocalScale(), glm::vec3(1.0f));
    }
}

// The lift is the screens' one callout: an element hidden when the flash starts is shown, and a
// counter drawn by a canvas that already sorts on its own keeps its layer and order.
TEST_F(InsufficientCoinsOverlayTest, TheFlashLiftsAsTheScreensCalloutDoes) {
    BootToHome(20);
    Engine::Transform* parent = &Zorvex::Tandrel::UIRoot::Instance()->GetTransform();
    Engine::SceneObject& counter = UI::Build::Panel(Scene(), "Counter", parent, UI::Build::Placement::Centred({0, 600}, {300, 100}));
    // The counter gets its canvas before the flash starts. Its order of 9 is read back both during
    // and after the flash, to show that the lift left it alone.
    auto* own = counter.AddComponent<Engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(9);
    Engine::SceneObject& button =
        UI::Build::ButtonPanel(Scene(), "Buy", parent, UI::Build::Placement::Centred({0, -600}, {300, 100}), "BUY").GetSceneObject();
    button.SetActive(false);

    auto* flash = Stack("Overlays")->Push<InsufficientCoinsOverlay>(
        root->GetAsset<Engine::Template>(AssetPaths::UI::InsufficientCoinsOverlay));
    ASSERT_NE(flash, nullptr);
    flash->SetReferences(&counter, &button, "Ninja");
    testScene->Step();
    EXPECT_NE(counter.GetComponent<OverlayCallout>(), nullptr);
    EXPECT_EQ(own->SortingLayerName(), "Default");
    EXPECT_EQ(own->SortingOrder(), 9);
    EXPECT_TRUE(button.IsActiveSelf()) << "a hidden button is shown to be pointed at";
    // The button has no canvas of its own here, so the lift has to add one, along with a raycaster
    // that lets the button be hit on its new canvas.
    const Engine::Canvas* lifted = button.GetComponent<Engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingLayerName(), "Callout");
    EXPECT_EQ(lifted->SortingOrder(), InsufficientCoinsOverlay::CalloutOrder);
    EXPECT_NE(button.GetComponent<Engine::GraphicRaycaster>(), nullptr);

    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath("Overlays").empty(); }, 240, "the flash to close"));
    // Comparing pointers shows that the counter's canvas is the same object as before, not a
    // replacement. The flash removes what it added and keeps what it found.
    EXPECT_EQ(counter.GetComponent<Engine::Canvas>(), own);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), 9);
    EXPECT_EQ(button.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(counter.GetComponent<OverlayCallout>(), nullptr) << "each flash takes its callouts away again";
    EXPECT_EQ(button.GetComponent<OverlayCallout>(), nullptr);
}

} // namespace
