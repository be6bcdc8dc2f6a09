#include "tests/game/ui/coins/CoinsFixture.h"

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
    for (const std::string button : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(button);
        auto* dialog = Stack("Overlays")->Push<PurchaseConfirmOverlay>(
            root->GetAsset<Engine::Template>(CoinsTemplates::PurchaseConfirmOverlayPath));
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> answers;
        dialog->Confirm += [&] { answers.push_back("confirm"); };
        dialog->Cancel += [&] { answers.push_back("cancel"); };
        dialog->SetPriceText("300");
        dialog->ShowMessage(false);
        EXPECT_EQ(ui.Find("Price")->GetComponent<Engine::Text>()->GetText(), "300");
        EXPECT_EQ(ui.Find("Message"), nullptr);

        ASSERT_TRUE(ui.Tap(button));
        dialog->OnYesClicked();  // a late tap while it closes
        dialog->OnNoClicked();
        ASSERT_TRUE(testScene->RunUntil([&] { return TopPath("Overlays").empty(); }, 120, "the dialog to close"));
        EXPECT_EQ(answers, std::vector<std::string>{button == "YesButton" ? "confirm" : "cancel"});
    }
}

} // namespace
