#include "game/data/constants/AssetPaths.h"
#include "game/ui/home/RequestPermissionOverlay.h"
#include "tests/game/ui/home/HomeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HomeTesting;
using Zorvex::Project::UI::RequestPermissionOverlay;

namespace {

class RequestPermissionOverlayTest : public HomeFixture {
protected:
    RequestPermissionOverlay* Open() {
        return Stack(UIConstants::Overlays)->Push<RequestPermissionOverlay>(
            root->GetAsset<Engine::Template>(AssetPaths::UI::RequestPermissionOverlay));
    }
};

TEST_F(RequestPermissionOverlayTest, EachButtonGivesOneAnswerInItsOwnOrder) {
    Boot();
    struct Case {
        const char* button;
        bool answer;
        bool onStackWhenAnswered;  // cancel answers before it closes, okay after
    };
    const Case cases[] = {{"OkayButton", true, false}, {"CancelButton", false, true}};
    for (const Case& c : cases) {
        RequestPermissionOverlay* overlay = Open();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->LabelText()->GetText(), RequestPermissionOverlay::DefaultQuestion);
        std::vector<bool> answers;
        bool onStackWhenAnswered = false;
        overlay->OnButtonPressed += [&](bool yes) {
            answers.push_back(yes);
            onStackWhenAnswered = Stack(UIConstants::Overlays)->TopView() == overlay;
        };
        ASSERT_TRUE(ui.Tap(c.button));
        // A second tap as fast as a finger can: the buttons are off, and the answer was given.
        overlay->OnOkayButtonClicked();
        overlay->OnCancelButtonClicked();
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.button;
        EXPECT_EQ(onStackWhenAnswered, c.onStackWhenAnswered) << c.button;
        ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 60, "closed"));
    }
}

TEST_F(RequestPermissionOverlayTest, InitReplacesTheQuestion) {
    Boot();
    RequestPermissionOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    overlay->Init("YOU NEED TO ENABLE CAMERA ACCESS. GO TO SETTINGS NOW?");
    EXPECT_EQ(overlay->LabelText()->GetText(), "YOU NEED TO ENABLE CAMERA ACCESS. GO TO SETTINGS NOW?");
}

} // namespace
