/*
 * Opens the pause overlay over a booted game and checks its two outputs: the choices it raises as
 * callbacks and the Screen_Pause analytics event. Open pushes the overlay on the Modals stack and
 * subscribes to its callbacks, so each one adds a word to a shared journal in the order raised. It
 * reads the template through root, so a test has to boot before it opens. The tests then tap by
 * object path and compare the journal and the recorded events with what is wanted.
 */
#include "engine/platform/Application.h"
#include "game/ui/flow/GamePauseOverlay.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace FlowTesting;
using Zorvex::Project::UI::GamePauseOverlay;

namespace {

class GamePauseOverlayTest : public FlowFixture {
protected:
    // Returns null without subscribing when the push gives nothing, so callers assert on the
    // result before they tap. Words pile up in the journal over several calls until a test clears
    // it.
    GamePauseOverlay* Open() {
        auto* overlay = Stack("Modals")->Push<GamePauseOverlay>(root->GetAsset<Engine::Template>(AssetPaths::Game::General::PauseOverlay));
        if (!overlay) return nullptr;
        overlay->PlayClicked += [this] { choices.push_back("play"); };
        overlay->ResetClicked += [this] { choices.push_back("reset"); };
        overlay->HelpClicked += [this] { choices.push_back("help"); };
        overlay->QuitClicked += [this] { choices.push_back("quit"); };
        overlay->NightClicked += [this] { choices.push_back("night"); };
        return overlay;
    }

    Journal choices;
};

struct ChoiceCase {
    const char* button;
    const char* choice;
    const char* navigation;
};

// The first of play, reset and quit is reported once; every later choice but night is ignored.
class GamePauseOverlayChoice : public GamePauseOverlayTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GamePauseOverlayChoice, IsReportedOnceAndEndsTheTimedEventOnce) {
    BootToHome();
    ASSERT_NE(Open(), nullptr);
    const ChoiceCase c = GetParam();
    const std::string button = std::string("MessageBackground/") + c.button;
    ASSERT_TRUE(TapInTopModal(button));
    // The repeated tap, then help and quit, must all succeed as taps yet add nothing: for
    // ResetButton the journal stays {"reset"}.
    ASSERT_TRUE(TapInTopModal(button));
    ASSERT_TRUE(TapInTopModal("MessageBackground/HelpButton"));
    ASSERT_TRUE(TapInTopModal("MessageBackground/QuitButton"));
    EXPECT_EQ(choices, (Journal{c.choice}));
    EXPECT_EQ(EndedCount("Screen_Pause"), 1);
    EXPECT_EQ(Ended("Screen_Pause").at("navigation"), c.navigation);
}

// Reset is the case where the callback's word and the analytics value differ: the journal says
// "reset", the event's navigation "retry".
INSTANTIATE_TEST_SUITE_P(Choices, GamePauseOverlayChoice,
                         ::testing::Values(ChoiceCase{"PlayButton", "play", "play"}, ChoiceCase{"ResetButton", "reset", "retry"},
                                           ChoiceCase{"QuitButton", "quit", "quit"}),
                         [](const auto& info) { return std::string(info.param.choice); });

TEST_F(GamePauseOverlayTest, HelpCanBeAskedBeforeAChoiceAndEachAnswerIsSent) {
    BootToHome();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TapInTopModal("MessageBackground/HelpButton"));
    EXPECT_EQ(Ended("Screen_Pause").at("navigation"), "help");
    ASSERT_TRUE(TapInTopModal("MessageBackground/QuitButton"));
    EXPECT_EQ(choices, (Journal{"help", "quit"}));
    // The timed event ended with help; quit is sent as an event of the same name.
    Journal sent;
    // Calls of that name without a navigation parameter are skipped, as at() would throw on them.
    for (const auto& call : eventClient->Calls())
        if (call.name == "Screen_Pause" && call.parameters.count("navigation")) sent.push_back(call.parameters.at("navigation"));
    EXPECT_EQ(sent, (Journal{"help", "quit"}));
}

TEST_F(GamePauseOverlayTest, TheNightButtonIsShownInDevelopmentBuildsOnlyAndAlwaysReports) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development" : "release");
        Scene().Service<Engine::Application>().SetDevelopmentBuild(development);
        // Boots on the first pass only, after the build flag is set; the second pass switches the
        // flag on the running game.
        if (!root) BootToHome();
        Stack("Modals")->Clear();
        choices.clear();
        GamePauseOverlay* overlay = Open();
        ASSERT_NE(overlay, nullptr);
        Engine::Transform* night = overlay->GetTransform().Find("NightButton");
        ASSERT_NE(night, nullptr);
        EXPECT_EQ(night->GetSceneObject().IsActiveSelf(), development);
        if (!development) continue;
        // Play uses up the single choice first, so the two night reports after it show that night
        // is not bound by that limit.
        ASSERT_TRUE(TapInTopModal("MessageBackground/PlayButton"));
        ASSERT_TRUE(TapInTopModal("NightButton"));
        ASSERT_TRUE(TapInTopModal("NightButton"));
        EXPECT_EQ(choices, (Journal{"play", "night", "night"}));
    }
}

TEST_F(GamePauseOverlayTest, TheTutorialsFormHasNoHelp) {
    BootToHome();
    GamePauseOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    overlay->TutorialInit();
    // Asks about the whole hierarchy, so the button also counts as gone when a parent of it is
    // switched off.
    EXPECT_EQ(overlay->GetTransform().Find("MessageBackground/HelpButton")->GetSceneObject().IsActiveInHierarchy(), false);
}

} // namespace
