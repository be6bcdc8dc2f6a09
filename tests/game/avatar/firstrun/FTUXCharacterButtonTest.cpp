/*
 * Runs an FTUXCharacterButton through Show, Hide and Reset and checks its images, position, scale
 * and callbacks at chosen moments. The fixture builds a panel with four images and hands them to
 * the button. Each test then starts a transition, steps the scene frame by frame and reads the
 * result, counting callbacks to see both whether and when they come.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/firstrun/FTUXCharacterButton.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace {

using Zorvex::Project::FTUXCharacterButton;
namespace Build = Zorvex::Project::UI::Build;

// The raw pointers refer to objects in the scene held by test and are valid only while it lives.
// GoogleTest builds a new fixture for each test, so alphas and positions never carry over.
class FTUXCharacterButtonTest : public ::testing::Test {
protected:
    FTUXCharacterButtonTest() {
        Engine::Scene& scene = test.GetScene();
        Engine::SceneObject& root = Build::Panel(scene, "Boy", nullptr, Build::Placement::Centred({500, 0}, {560, 860}));
        auto image = [&](const char* name, float alpha) {
            Engine::Image& i = Build::ImagePanel(scene, name, &root.GetTransform(), Build::Placement::Fill(), {1, 1, 1, alpha});
            return &i;
        };
        // The starting alphas are the line-up look: tile and character visible, glow and shadow at
        // zero.
        glow = image("Glow", 0.0f);
        background = image("Background", 1.0f);
        shadow = image("Shadow", 0.0f);
        character = image("Character", 1.0f);
        button = root.AddComponent<FTUXCharacterButton>();
        // All four arguments have the same type, so the compiler would not catch a swap. The order
        // here differs from the order of creation above.
        button->SetImages(character, background, shadow, glow);
        rect = dynamic_cast<Engine::RectTransform*>(&root.GetTransform());
    }

    // Steps whole seconds at 60 frames a second.
    void Seconds(float seconds) { test.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TestSupport::TestScene test;
    Engine::Image* glow = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* shadow = nullptr;
    Engine::Image* character = nullptr;
    FTUXCharacterButton* button = nullptr;
    Engine::RectTransform* rect = nullptr;
};

// Chosen: it lights up (glow and shadow up, tile gone) and, once faded, moves forward and shrinks a
// little; the caller hears of it as the move begins, not when it ends.
TEST_F(FTUXCharacterButtonTest, ShowLightsItUpThenBringsItForwardAndCallsBackAsTheMoveBegins) {
    int called = 0;
    button->Show([&] { ++called; });
    // 0.25 s is 15 frames; the half added in Seconds rounds, so a float product just under a whole
    // number does not lose a frame.
    Seconds(0.25f);
    EXPECT_EQ(called, 0);
    EXPECT_NEAR(glow->GetAlpha(), 0.5f, 0.05f);
    // 15 + 18 frames make 0.55 s: the fade is over and the move has begun but not ended.
    Seconds(0.3f);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(shadow->GetAlpha(), FTUXCharacterButton::ShadowAlpha);
    EXPECT_FLOAT_EQ(background->GetAlpha(), 0.0f);
    EXPECT_NE(rect->AnchoredPosition(), glm::vec2(0, 125)) << "still on its way";
    Seconds(0.6f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 125));
    EXPECT_FLOAT_EQ(rect->LocalScale().x, FTUXCharacterButton::ChosenScale);
    EXPECT_EQ(called, 1);
}

TEST_F(FTUXCharacterButtonTest, HideFadesItOutCallsBackAndSwitchesItOff) {
    bool activeWhenCalled = false;
    int called = 0;
    button->Hide([&] {
        ++called;
        // Recorded inside the callback, since by the time the test looks the object is already
        // off. It proves the callback runs before the switch-off.
        activeWhenCalled = button->GetSceneObject().IsActiveSelf();
    });
    Seconds(0.55f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(activeWhenCalled);
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(glow->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(character->GetAlpha(), 0.0f);
}

// Back in the line-up: it moves home at full size, then the tile fades back and the glow goes.
TEST_F(FTUXCharacterButtonTest, ResetPutsItBackAndDropsAShowUnderWay) {
    int called = 0;
    button->Show([&] { ++called; });
    // Six frames in, the fade is still running and the callback has not come yet.
    Seconds(0.1f);
    // The panel was built at x = 500, so ending at -500 shows that Reset uses the position it is
    // given, not the one it started from.
    button->Reset({-500, 0, 0}, 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-500, 0));
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
    // The move is done by now but the glow is still on; it goes only in the fade that follows.
    EXPECT_TRUE(glow->GetSceneObject().IsActiveSelf());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(background->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(character->GetAlpha(), 1.0f);
    EXPECT_FALSE(glow->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(called, 0) << "the show that was cut short never calls back";
}

} // namespace
