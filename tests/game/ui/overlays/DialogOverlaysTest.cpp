/*
 * Opens the info, confirm, loading and not-enough-funds style dialogs on the "Modals" stack over
 * the home screen and checks their texts, callbacks and closing. The usual path is to boot, push
 * the template, set texts or values, tap a button and run until the stack is empty. Extra forced
 * taps during closing show that an answer is reported once. Tests that close a dialog also check
 * that the main menu is still the top screen.
 */
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/GenericConfirmOverlay.h"
#include "game/ui/overlays/InfoModal.h"
#include "game/ui/overlays/LoadingOverlay.h"
#include "game/ui/overlays/NSFOverlay.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

using namespace OverlayTesting;
using Zorvex::Project::UI::GenericConfirmOverlay;
using Zorvex::Project::UI::InfoModal;
using Zorvex::Project::UI::LoadingOverlay;
using Zorvex::Project::UI::NSFOverlay;
using Zorvex::Project::UI::OverlaysTemplates;

namespace {

class DialogOverlaysTest : public OverlayFixture {};

TEST_F(DialogOverlaysTest, InfoModalShowsItsMessageDefaultsTheCaptionAndClosesOnOk) {
    Boot();
    auto* modal = Open<InfoModal>("Modals", OverlaysTemplates::InfoModalPath);
    ASSERT_NE(modal, nullptr);
    modal->SetMainText("Your picture was saved.");
    modal->SetOkButtonText("GOT IT");
    EXPECT_EQ(TextOf("InfoModal/Panel/Ok/Label"), "GOT IT");
    // An empty caption brings back the default instead of leaving the button blank, even after
    // another caption was set.
    modal->SetOkButtonText("");
    EXPECT_EQ(TextOf("InfoModal/Panel/Ok/Label"), "$OK$");
    EXPECT_EQ(TextOf("InfoModal/Panel/MainText"), "Your picture was saved.");

    ASSERT_TRUE(Tap("InfoModal/Panel/Ok"));
    ASSERT_TRUE(RunUntilEmpty("Modals", "the info modal to close"));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

// One row of the confirm test: which button is tapped, whether the template has a No button, and
// how often each callback must fire in total.
struct ConfirmCase {
    const char* name;
    bool withNoButton;
    const char* tap;
    int confirms;
    int cancels;
};

class ConfirmOverlayTest : public OverlayFixture, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmOverlayTest, AnswersOnceAndLeavesItsStack) {
    const ConfirmCase& c = GetParam();
    if (!c.withNoButton) {
        // A template of the kind that has no no button.
        testScene->RegisterTemplate(std::string(OverlaysTemplates::GenericConfirmOverlayPath), [](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& root = OverlaysTemplates::BuildGenericConfirmOverlay(s);
            const auto part = [&root](const char* path) { return &root.GetTransform().Find(path)->GetSceneObject(); };
            // The parts are set again with null in the last place before the No object is
            // destroyed below; otherwise the overlay would keep a pointer to a button that is
            // gone.
            root.GetComponent<GenericConfirmOverlay>()->SetParts({part("Panel/Title")->GetComponent<Engine::Text>(),
                                                                  part("Panel/Message")->GetComponent<Engine::Text>(),
                                                                  part("Panel/ConfirmText")->GetComponent<Engine::Text>(),
                                                                  part("Panel/Yes")->GetComponent<Engine::Button>(), nullptr});
            s.Destroy(part("Panel/No"));
            return root;
        });
    }
    Boot();
    auto* overlay = Open<GenericConfirmOverlay>("Modals", OverlaysTemplates::GenericConfirmOverlayPath);
    ASSERT_NE(overlay, nullptr);
    overlay->SetTitleText("LEAVE THE GAME?");
    overlay->SetMessageText("Your score will be lost.");
    overlay->SetConfirmText("Tap YES to leave");
    int confirms = 0;
    int cancels = 0;
    overlay->Confirm += [&] { ++confirms; };
    overlay->Cancel += [&] { ++cancels; };
    EXPECT_EQ(TextOf("GenericConfirmOverlay/Panel/Title"), "LEAVE THE GAME?");
    EXPECT_EQ(TextOf("GenericConfirmOverlay/Panel/Message"), "Your score will be lost.");
    overlay->SetConfirmTextVisible(false);
    EXPECT_FALSE(Shown("GenericConfirmOverlay/Panel/ConfirmText"));
    // Confirms that the variant template was really the one used: the No button must be found
    // exactly when the case says it exists.
    EXPECT_EQ(Element("GenericConfirmOverlay/Panel/No") != nullptr, c.withNoButton);

    const std::string button = std::string("GenericConfirmOverlay/Panel/") + c.tap;
    ASSERT_TRUE(Tap(button));
    // Both taps come after the answer, while the overlay may still be leaving. In the "No" case
    // the forced Yes would raise `confirms` from 0 to 1 if a later tap still counted. Once the
    // element is gone, ForceTap does nothing.
    ForceTap(button);
    ForceTap("GenericConfirmOverlay/Panel/Yes");
    ASSERT_TRUE(RunUntilEmpty("Modals", "the confirm overlay to go"));
    EXPECT_EQ(confirms, c.confirms);
    EXPECT_EQ(cancels, c.cancels);
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

// The expected counts add up to one in every row, so each case allows a single answer. "YesOnly"
// repeats the first case on the template without a No button.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmOverlayTest,
                         ::testing::Values(ConfirmCase{"Yes", true, "Yes", 1, 0}, ConfirmCase{"No", true, "No", 0, 1},
                                           ConfirmCase{"YesOnly", false, "Yes", 1, 0}),
                         [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

TEST_F(DialogOverlaysTest, LoadingOverlayShowsItsLabelOnlyOnceOneIsSet) {
    Boot();
    auto* overlay = Open<LoadingOverlay>("Modals", AssetPaths::UI::LoadingOverlay);
    ASSERT_NE(overlay, nullptr);
    overlay->SetLabel("");
    // An empty label on a fresh overlay keeps the label object hidden; the first real text is what
    // shows it.
    EXPECT_FALSE(Shown("LoadingOverlay/Cover/Label"));
    overlay->SetLabel("SAVING...");
    EXPECT_TRUE(Shown("LoadingOverlay/Cover/Label"));
    EXPECT_EQ(TextOf("LoadingOverlay/Cover/Label"), "SAVING...");
    overlay->SetLabel("");
    EXPECT_EQ(TextOf("LoadingOverlay/Cover/Label"), "SAVING...");
}

TEST_F(DialogOverlaysTest, NsfOverlayShowsPriceAndBalanceAndReportsOkayOnceAsItCloses) {
    Boot();
    auto* overlay = Open<NSFOverlay>("Modals", OverlaysTemplates::NSFOverlayPath);
    ASSERT_NE(overlay, nullptr);
    // Price first, then balance; the two differ so that swapped values would show up in the text
    // checks.
    overlay->SetValues(100, 40);
    int okays = 0;
    overlay->OkayClicked += [&] { ++okays; };
    EXPECT_EQ(TextOf("NSFOverlay/Panel/Price"), "100");
    EXPECT_EQ(TextOf("NSFOverlay/Panel/Balance"), "40");

    ASSERT_TRUE(Tap("NSFOverlay/Panel/Okay"));
    // Aimed at the closing overlay: a second report would make `okays` 2.
    ForceTap("NSFOverlay/Panel/Okay");
    ASSERT_TRUE(RunUntilEmpty("Modals", "the overlay to close"));
    EXPECT_EQ(okays, 1);
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

} // namespace
