/*
 * Checks the small widgets of the HUD: the arrow at the screen's edge, the result callout, the
 * score flash and the floating text. The arrow's geometry is tested first as a pure function of a
 * viewport point, from a table and without a scene. The other tests call OpenHud first, since
 * `hud` is null before it, then trigger a widget and read back its images, texts or animator. What
 * a trigger sets at once is checked straight after the call; what plays out over time is checked
 * after stepping the scene.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/RectTransform.h"
#include "framework/AudioManager.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/ScoreFlash.h"
#include "game/core/hud/TintableUISlice.h"
#include "game/core/hud/UIArrow.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "tests/game/core/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace HudTesting;

namespace {

// `viewport` is the input: x and y run from 0 to 1 across the screen, and a negative z means
// behind the camera. The other fields are the expected result, with the angle counted
// anticlockwise from pointing right, so 90 is up and -90 is down.
struct ArrowCase {
    const char* name;
    glm::vec3 viewport;
    glm::vec2 placed;
    float angle;
    bool visible;
};

class ArrowPlacement : public ::testing::TestWithParam<ArrowCase> {};

// The arrow sits on the edge nearest the target and points at it: up for targets above the
// screen, and the right way round for targets behind the camera.
TEST_P(ArrowPlacement, SitsOnTheEdgeTowardsTheTarget) {
    const ArrowCase c = GetParam();
    // The margin of 0.1 keeps the arrow between 0.1 and 0.9 on both axes: a target at x 1.3 puts
    // it at x 0.9, while y stays at 0.5.
    const UIArrow::Placement p = UIArrow::PlaceOnEdge(c.viewport, 0.1f);
    EXPECT_EQ(p.visible, c.visible);
    EXPECT_NEAR(p.viewport.x, c.placed.x, 1e-5f);
    EXPECT_NEAR(p.viewport.y, c.placed.y, 1e-5f);
    EXPECT_EQ(p.angleDegrees, c.angle);
}

// In the corner case both axes overshoot equally, and the expected 90 degrees says that up wins
// over right. For the target behind the camera, x is mirrored from 0.7 to 0.3 and y goes to the
// bottom margin, 0.1, although the projected y was 0.5.
INSTANTIATE_TEST_SUITE_P(
    Edges, ArrowPlacement,
    ::testing::Values(ArrowCase{"Inside", {0.4f, 0.6f, 10}, {0.4f, 0.6f}, 0.0f, false},
                      ArrowCase{"Above", {0.5f, 1.4f, 10}, {0.5f, 0.9f}, 90.0f, true},
                      ArrowCase{"Below", {0.3f, -0.5f, 10}, {0.3f, 0.1f}, -90.0f, true},
                      ArrowCase{"Left", {-0.2f, 0.5f, 10}, {0.1f, 0.5f}, 180.0f, true},
                      ArrowCase{"Right", {1.3f, 0.5f, 10}, {0.9f, 0.5f}, 0.0f, true},
                      ArrowCase{"AboveAndRight", {1.5f, 1.5f, 10}, {0.9f, 0.9f}, 90.0f, true},
                      // Behind the camera and a little to its left: projected mirrored to the
                      // right, shown on the left at the bottom.
                      ArrowCase{"BehindLeft", {0.7f, 0.5f, -5}, {0.3f, 0.1f}, -90.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

class HudWidgetsTest : public HudFixture {};

// In a scene: hidden while the target is in view, on the bottom edge for a target behind the
// camera, and gone with its target.
TEST_F(HudWidgetsTest, TheEdgeArrowFollowsItsTargetAndGoesWithIt) {
    OpenHud();
    Engine::Camera* camera = Engine::Camera::Main(Scene());
    ASSERT_NE(camera, nullptr);
    Engine::SceneObject& target = Scene().CreateObject("Target");
    const glm::vec3 eye = camera->GetTransform().Position();
    const glm::vec3 forward = camera->GetTransform().Forward();
    target.GetTransform().SetPosition(eye + forward * 20.0f);
    Engine::SceneObject& arrowObject = Scene().CreateObject<Engine::RectTransform>("Arrow", &hud->GetTransform());
    arrowObject.GetComponent<Engine::RectTransform>()->SetSizeDelta({120, 120});
    auto* image = arrowObject.AddComponent<Engine::Image>();
    auto* arrow = arrowObject.AddComponent<UIArrow>();
    arrow->Initialize(&target.GetTransform());
    // The alpha of 0.2 does not reach the image: the arrow takes over the hue but stays opaque.
    arrow->SetColor({1.0f, 0.0f, 0.0f, 0.2f});
    EXPECT_EQ(image->GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_GT(arrow->EdgeMargin(), 0.0f);
    testScene->Step();
    EXPECT_FALSE(image->IsEnabled());

    target.GetTransform().SetPosition(eye - forward * 20.0f);
    testScene->Step();
    EXPECT_TRUE(image->IsEnabled());
    const float turn = arrowObject.GetTransform().LocalEulerAngles().z;
    // The Euler angle may be read back as 270 instead of -90, so values above 180 are brought down
    // by a full turn before comparing: 270 - 360 = -90.
    EXPECT_NEAR(turn > 180.0f ? turn - 360.0f : turn, -90.0f, 0.01f);
    EXPECT_LT(TestSupport::UiDriver::Centre(arrowObject).y, camera->PixelHeight() / 4.0f);

    // The arrow object is expected to be destroyed, so it is watched through a Ref, which can be
    // asked afterwards whether the object still exists. The plain reference must not be used after
    // the steps below.
    Engine::Ref<Engine::SceneObject> ref = &arrowObject;
    Scene().Destroy(&target);
    testScene->Step(2);
    EXPECT_FALSE(ref.Get());
}

// `sides` is expected on both images of the left chevron, its slice and its filler; `middle` on
// the single image of the middle one.
struct CalloutLook {
    CalloutStates state;
    Engine::Color sides;
    Engine::Color middle;
};

TEST_F(HudWidgetsTest, TheCalloutTintsItsChevronsByResult) {
    OpenHud();
    PlayResultsCalloutHandler& callout = *hud->ResultCallout();
    auto* left = Element("ResultCallout/Banner/LeftChevron")->GetComponent<TintableUISlice>();
    auto* middle = Element("ResultCallout/Banner/MiddleChevron")->GetComponent<Engine::Image>();
    using H = PlayResultsCalloutHandler;
    for (const CalloutLook& look : {CalloutLook{CalloutStates::Perfect, H::PerfectColor, H::PerfectColorDark},
                                    CalloutLook{CalloutStates::Good, H::NormalColor, H::NormalColor},
                                    CalloutLook{CalloutStates::Bad, H::FailedColor, H::FailedColorDark}}) {
        // No frame is stepped between the callouts, so the colours must be set within the call,
        // and a new callout must recolour one that is still running.
        callout.TriggerCallout("RESULT", look.state);
        EXPECT_EQ(left->Slice()->GetColor(), look.sides);
        EXPECT_EQ(left->Filler()->GetColor(), look.sides);
        EXPECT_EQ(middle->GetColor(), look.middle);
    }
    EXPECT_EQ(Element("ResultCallout/Banner/CalloutText")->GetComponent<Engine::Text>()->GetText(), "RESULT");
}

// The first callout of a game plays its sounds from memory: no file is read in mid-play.
TEST_F(HudWidgetsTest, TheCalloutsSoundsAreLoadedWithTheHudNotByTheFirstCallout) {
    OpenHud();
    using Sounds = AssetPaths::Audio::Games::UI;
    for (std::string_view sound :
         {Sounds::PlayResultTextAppear, Sounds::PlayResultSuccess, Sounds::PlayResultFail, Sounds::PlayResultTextDisappear})
        EXPECT_TRUE(root->AudioManager()->IsCached(sound)) << sound;
    // The count is a running total, so it is taken before the callout and compared after 150
    // frames, 2.5 seconds, long enough for late sounds to have asked for their files.
    const int read = testScene->GetScene().Service<Engine::ResourceStore>().FilesRead();
    hud->ResultCallout()->TriggerCallout("RESULT", CalloutStates::Good);
    testScene->Step(150);
    EXPECT_EQ(testScene->GetScene().Service<Engine::ResourceStore>().FilesRead(), read);
}

TEST_F(HudWidgetsTest, TheScoreFlashEndsByItself) {
    OpenHud();
    Engine::Animator& animator = *hud->GetScoreFlash()->GetAnimator();
    hud->TriggerScoreFlashEffect();
    EXPECT_TRUE(animator.GetBool(ScoreFlash::Animator_PlayFlash));
    // Nothing here clears the flag; the flash has to do it within a second, or RunFor gives up and
    // the test fails.
    ASSERT_TRUE(RunFor(1.0f, [&] { return !animator.GetBool(ScoreFlash::Animator_PlayFlash); }, "the flash's end"));
}

// Of two texts in one frame only the second shows; scores are signed, 0 included.
TEST_F(HudWidgetsTest, AFloatingTextShowsTheLastTextAskedFor) {
    OpenHud();
    Engine::SceneObject* object = Scene().Instantiate(root->GetAsset<Engine::Template>(DiegeticScoreText::TemplatePath));
    ASSERT_NE(object, nullptr);
    auto* text = object->GetComponent<DiegeticScoreText>();
    testScene->Step();
    text->TriggerDiegeticScoreText(7);
    text->TriggerDiegeticScoreText("Broken Tackle!", DiegeticScoreText::Animator_Play);
    testScene->Step(2);
    EXPECT_EQ(text->GetText()->GetText(), "Broken Tackle!");
    // A plus is put before positive scores only: 7 reads "+7", 0 stays "0", and -5 carries its own
    // minus.
    for (const auto& [score, shown] : {std::pair{7, "+7"}, std::pair{0, "0"}, std::pair{-5, "-5"}}) {
        text->TriggerDiegeticScoreText(score);
        testScene->Step(2);
        EXPECT_EQ(text->GetText()->GetText(), shown);
    }
}

} // namespace
