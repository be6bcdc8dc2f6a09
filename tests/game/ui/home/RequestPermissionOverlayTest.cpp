/*
 * Drives the permission prompt through the overlays stack and checks that one showing gives a
 * single yes or no, however many clicks arrive. Open pushes a fresh overlay, a listener records
 * the answers and whether the overlay still tops the stack at that moment, and the stack must
 * empty before the next case begins. A second test swaps the default question for another text.
 */
#include "game/data/constants/AssetPaths.h"
#include "engine/ui/Button.h"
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
        // Two taps landing in one frame, and the other button's too: one answer.
        Engine::SceneObject* element = nullptr;
        // The lambda leaves the found object in element for the lines below; the && keeps Tappable
        // from being reached while Find still returns null.
        ASSERT_TRUE(testScene->RunUntil([&] { return (element = ui.Find(c.button)) && ui.Tappable(*element); }, 60, c.button));
        // Both buttons are looked up before the first click, because that click starts the
        // closing. Invoke calls the listeners directly, so no hit test filters out the later
        // clicks.
        Engine::Button* button = element->GetComponent<Engine::Button>();
        Engine::Button* other = ui.Find(c.answer ? "CancelButton" : "OkayButton")->GetComponent<Engine::Button>();
        button->OnClick().Invoke();
        button->OnClick().Invoke();
        other->OnClick().Invoke();
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.button;
        EXPECT_EQ(onStackWhenAnswered, c.onStackWhenAnswered) << c.button;
        ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 60, "closed"));
    }
}

// The text is read back with no step in between, so Init has to take effect at once.
TEST_F(RequestPermissionOverlayTest, InitReplacesTheQuestion) {
    Boot();
    RequestPermissionOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    overlay->Init("YOU NEED TO ENABLE CAMERA ACCESS. GO TO SETTINGS NOW?");
    EXPECT_EQ(overlay->LabelText()->GetText(), "YOU NEED TO ENABLE CAMERA ACCESS. GO TO SETTINGS NOW?");
}

} // namespace
