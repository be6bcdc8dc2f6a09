/*
 * Opens the purchase dialog once for each answer and checks that the first press decides: its
 * callback is raised once, the other button's is not, and the dialog closes.
 */
#include "tests/game/ui/coins/CoinsFixture.h"

#include "engine/ui/Button.h"
#include "framework/ui/IViewStack.h"
#include "game/ui/coins/PurchaseConfirmOverlay.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CoinsTesting;
using Zorvex::Project::UI::CoinsTemplates;
using Zorvex::Project::UI::PurchaseConfirmOverlay;

namespace {

class PurchaseConfirmOverlayTest : public CoinsFixture {};

TEST_F(PurchaseConfirmOverlayTest, EachAnswerRaisesExactlyItsOwnCallbackOnceAndClosesTheDialog) {
    BootToHome(150);
    TestSupport::UiDriver ui(*testScene);
    // Each round waits for its dialog to close, so the second one is pushed onto an empty stack.
    for (const std::string button : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(button);
        auto* dialog = Stack("Overlays")->Push<PurchaseConfirmOverlay>(
            root->GetAsset<Engine::Template>(CoinsTemplates::PurchaseConfirmOverlayPath));
        ASSERT_NE(dialog, nullptr);
        // The callbacks hold this list by reference, so it has to live until the dialog has
        // closed, which the last wait in the round makes sure of.
        std::vector<std::string> answers;
        dialog->Confirm += [&] { answers.push_back("confirm"); };
        dialog->Cancel += [&] { answers.push_back("cancel"); };
        dialog->SetPriceText("300");
        dialog->ShowMessage(false);
        EXPECT_EQ(ui.Find("Price")->GetComponent<Engine::Text>()->GetText(), "300");
        EXPECT_EQ(ui.Find("Message"), nullptr);

        // Both answers tapped within one frame: the first one counts.
        Engine::SceneObject* first = nullptr;
        // The condition also stores the button it found, so once the wait succeeds the pointer is
        // set and the button can be tapped.
        ASSERT_TRUE(testScene->RunUntil([&] { return (first = ui.Find(button)) && ui.Tappable(*first); }, 120, "the dialog"));
        Engine::SceneObject* other = ui.Find(button == "YesButton" ? "NoButton" : "YesButton");
        ASSERT_NE(other, nullptr);
        // Raising the click events directly puts all three presses before the next frame, so the
        // dialog cannot rely on having been removed to ignore the later ones.
        first->GetComponent<Engine::Button>()->OnClick().Invoke();
        first->GetComponent<Engine::Button>()->OnClick().Invoke();
        other->GetComponent<Engine::Button>()->OnClick().Invoke();
        ASSERT_TRUE(testScene->RunUntil([&] { return TopPath("Overlays").empty(); }, 120, "the dialog to close"));
        EXPECT_EQ(answers, std::vector<std::string>{button == "YesButton" ? "confirm" : "cancel"});
    }
}

} // namespace
