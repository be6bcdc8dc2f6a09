/*
 * Checks the logic that the challenge games share, through a small TestLogic whose counters record
 * which hooks ran. The tests follow a game's life: initialisation, the states with per-frame work,
 * the start location and the play made from it, the intro, the ball, and what is cleaned up when
 * the logic is destroyed. Later parts cover touches over the HUD, with a canvas built by hand, and
 * the camera's placement, shake and pan. Each test owns a TestScene and moves time forward only by
 * stepping it, so the durations are counted in frames.
 */
#include "tests/game/core/logic/LogicTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/plays/FactoryBridge.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace LogicTesting {
namespace {

TEST(ChallengeLogic, InitializeRunsTheGamesOwnStepAndLeavesTheLogicInactive) {
    TestSupport::TestScene scene;
    auto* logic = scene->CreateObject("TestLogic").AddComponent<TestLogic>();
    // The logic takes ownership of the factory. Initialize also switches its object off, so a test
    // that builds the logic by hand has to activate it before it expects frames to run.
    logic->Initialize(nullptr, std::make_unique<RunningFactory>(75), nullptr, false);

    EXPECT_EQ(logic->localInitializations, 1);
    EXPECT_FALSE(logic->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(logic->state(), GameState::Intro);
}

TEST(ChallengeLogic, OnlyReadyAndInProgressHavePerFrameWork) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    struct Case {
        GameState state;
        int ready;
        int inProgress;
    };
    for (const Case c : {Case{GameState::Intro, 0, 0}, Case{GameState::Ready, 3, 0}, Case{GameState::InProgress, 0, 3},
                         Case{GameState::Idle, 0, 0}, Case{GameState::Outro, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The same logic goes through all the cases, so the counters start from zero each time;
        // three steps must then give exactly three calls or none.
        logic.readyFrames = logic.inProgressFrames = 0;
        logic.SetState(c.state);
        scene.Step(3);
        EXPECT_EQ(logic.readyFrames, c.ready);
        EXPECT_EQ(logic.inProgressFrames, c.inProgress);
    }
    logic.SetState(GameState::Idle);
    logic.StartPlay();
    EXPECT_EQ(logic.state(), GameState::Ready);
}

TEST(ChallengeLogic, StartingLocationStaysOnTheField) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    struct Case {
        int from;
        bool shift;  // shift by `value`, else change to it
        int value;
        int expected;
    };
    // Results are held between 0 and 100, for a change as well as for a shift: 20 - 30 = -10
    // becomes 0, and 95 + 10 = 105 becomes 100, while 75 + 10 = 85 is kept.
    for (const Case c : {Case{75, false, 150, 100}, Case{75, false, -5, 0}, Case{20, true, -30, 0},
                         Case{75, true, 10, 85}, Case{95, true, 10, 100}}) {
        // Sets the base for this case, as the location left by the previous one would otherwise
        // carry over into the shift.
        logic.ChangeStartingLocation(c.from);
        if (c.shift) logic.ShiftStartingLocation(c.value);
        else logic.ChangeStartingLocation(c.value);
        EXPECT_EQ(logic.playFactory()->defaultStartLocation(), c.expected) << c.from << " " << c.value;
    }
    // The next series starts there.
    logic.ChangeStartingLocation(30);
    EXPECT_EQ(logic.SetupPlay()->startLocation(), 30);
}

TEST(ChallengeLogic, WithoutAFactoryTheFactoryOperationsDoNothing) {
    TestSupport::TestScene scene;
    auto* logic = scene->CreateObject("TestLogic").AddComponent<TestLogic>();
    // The second argument is the factory. With none, the calls below must return quietly, and
    // SetupPlay answers with null, which its callers have to expect.
    logic->Initialize(nullptr, nullptr, nullptr, false);
    logic->ChangeStartingLocation(10);
    logic->ShiftStartingLocation(10);
    logic->Reset();
    EXPECT_EQ(logic->SetupPlay(), nullptr);
}

TEST(ChallengeLogic, GameplayFlagRaisesOnlyOnAChangeWithThePreviousValue) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    std::vector<bool> raised;
    logic.OnIsGameplayInProgressChanged.Add([&](bool previous) { raised.push_back(previous); });

    // The flag starts out false, so this first call changes nothing and raises nothing. Of the
    // four calls only the second and the fourth are changes, and they report the old values false
    // and true.
    logic.SetIsGameplayInProgress(false);
    logic.SetIsGameplayInProgress(true);
    logic.SetIsGameplayInProgress(true);
    logic.SetIsGameplayInProgress(false);

    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST(ChallengeLogic, IntroFinishesOnceSoASecondIntroStartsNoSecondPlay) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    int started = 0;
    logic.OnIntroFinished.Add([&] { ++started; });

    // No fly-through in the scene: the intro is over at once.
    EXPECT_FALSE(logic.StartCameraIntro(glm::vec3(0.0f), Engine::Math::Identity()));
    EXPECT_EQ(started, 1);
    // Finishing again must stay silent, because the event is what starts a play.
    logic.GameIntroFinished();
    EXPECT_EQ(started, 1);
}

TEST(ChallengeLogic, DestroyingTheLogicDropsTheSharedPlay) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    logic.SetupPlay();
    ASSERT_NE(FactoryBridge::CurrentPlay(), nullptr);

    // The destruction is followed by a frame so that it is carried out before the bridge is read.
    // The play and the factory are reached through static functions and would outlast the scene if
    // the logic did not release them.
    scene->Destroy(logic.GetSceneObject());
    scene.Step();

    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
    EXPECT_EQ(FactoryBridge::FactoryCount(), 0);
}

TEST(ChallengeLogic, BallVisibilityWithoutABallIsLogged) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    // A missing ball is reported in the log and otherwise tolerated; the same call works once a
    // ball has been set.
    logic.SetBallVisible(false);
    EXPECT_TRUE(scene.Log().Contains("Ball reference is null"));

    Engine::SceneObject& ball = scene->CreateObject("Ball", &logic.GetTransform());
    logic.SetBallObject(&ball);
    logic.SetBallVisible(false);
    EXPECT_FALSE(ball.IsActiveSelf());
    logic.SetBallVisible(true);
    EXPECT_TRUE(ball.IsActiveSelf());
}

TEST(ChallengeLogic, ResetPutsTheBallBackAtItsInitialPoseUnderTheLogic) {
    TestSupport::TestScene scene;
    auto* logic = scene->CreateObject("TestLogic").AddComponent<TestLogic>();
    Engine::SceneObject& ball = scene->CreateObject("Ball", &logic->GetTransform());
    ball.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // The ball is handed over while it stands at (1, 2, 3), and before Initialize, so this is the
    // pose the reset has to bring back.
    logic->SetBallObject(&ball);
    logic->Initialize(nullptr, std::make_unique<RunningFactory>(75), nullptr, false);
    logic->GetSceneObject().SetActive(true);

    // Stands for a ball carried off during play: it loses its parent and lies elsewhere in the
    // world. The reset must restore the parent too, since the initial pose is local to the logic.
    ball.GetTransform().SetParent(nullptr);
    ball.GetTransform().SetPosition({30.0f, 0.0f, 40.0f});
    logic->ResetInitialState();

    EXPECT_EQ(ball.GetTransform().Parent(), &logic->GetTransform());
    EXPECT_TRUE(Engine::Math::ApproxEqual(ball.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f)));
}

// ---- touches over the HUD ----

struct UiCase {
    const char* name;
    bool gameplayElement;  // a "GameplayUI" element under the touch
    bool button;           // a button behind it
    bool expected;
};

class PointOverUi : public ::testing::TestWithParam<UiCase> {};

TEST_P(PointOverUi, OnlyElementsNotTaggedGameplayCountAsButtons) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    Engine::SceneObject& canvasObject = scene->CreateObject<Engine::RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::GraphicRaycaster>();
    // With anchors and pivot at the lower left, an element of 200 by 200 placed at (400, 400)
    // covers 400 to 600 on both axes. The point (500, 500) is then at its centre, and (50, 50) is
    // clear of it.
    auto element = [&](const char* name, const char* tag) {
        Engine::SceneObject& o = scene->CreateObject<Engine::RectTransform>(name, &canvasObject.GetTransform());
        auto& rect = static_cast<Engine::RectTransform&>(o.GetTransform());
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetSizeDelta({200.0f, 200.0f});
        rect.SetAnchoredPosition({400.0f, 400.0f});
        o.SetTag(tag);
        o.AddComponent<Engine::Image>();
    };
    // The button is created first, so the joystick, a later sibling, lies in front of it. A check
    // that looked only at the topmost element would miss the button in the last case.
    if (GetParam().button) element("Button", "Untagged");
    if (GetParam().gameplayElement) element("Joystick", "GameplayUI");
    scene.Step();

    // Asked three times, because hits left over from one call must not change the answer of the
    // next.
    for (int call = 0; call < 3; ++call) EXPECT_EQ(logic.PointIsOverUIButton({500.0f, 500.0f}), GetParam().expected);
    EXPECT_FALSE(logic.PointIsOverUIButton({50.0f, 50.0f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PointOverUi,
                         ::testing::Values(UiCase{"Nothing", false, false, false},
                                           UiCase{"GameplayElementOnly", true, false, false},
                                           UiCase{"ButtonOnly", false, true, true},
                                           UiCase{"GameplayElementOverAButton", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- camera ----

TEST(ChallengeLogicCamera, PlacementBehindTheTargetWithTheForcedOffset) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    Engine::Camera& camera = MakeMainCamera(scene.GetScene());
    Engine::SceneObject& target = scene->CreateObject("Runner");
    target.GetTransform().SetPosition({5.0f, 0.0f, 10.0f});

    logic.SetCameraRelativeToObject(target.GetTransform(), 0.15f, 18.0f, 30.0f);
    // 0.15 of the inner field's 150 units behind, 18 above the field's middle.
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Position(), glm::vec3(5.0f, 18.0f, 10.0f - 22.5f)));
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Rotation(), Engine::Math::Euler(30.0f, 0.0f, 0.0f)));

    // The forced offset is added to the computed place: the height goes from 18 to 20, and the
    // distance behind from 22.5 to 23.5. It is stored, so it acts on the next placement and does
    // not move the camera by itself.
    logic.SetForcedCameraOffset(0.0f, 2.0f, -1.0f);
    logic.SetCameraRelativeToObject(target.GetTransform(), 0.15f, 18.0f, 30.0f);
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Position(), glm::vec3(5.0f, 20.0f, 10.0f - 23.5f)));
}

TEST(ChallengeLogicCamera, ShakeDiesOutAndLeavesTheCameraWhereItWas) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    Engine::Camera& camera = MakeMainCamera(scene.GetScene());
    const glm::vec3 home(1.0f, 10.0f, -20.0f);
    camera.GetTransform().SetPosition(home);

    logic.TriggerCameraShake();
    float largest = 0.0f;
    int frames = 0;
    // The limit of 120 frames, two seconds, keeps the test from hanging if the shake never ends.
    while (logic.IsCameraShaking() && frames < 120) {
        scene.Step();
        ++frames;
        largest = std::max(largest, glm::length(camera.GetTransform().Position() - home));
        // The camera is off its place when the shake restarts. The restart must keep the original
        // position as its base, or the camera would come to rest where the first shake had pushed
        // it.
        if (frames == 15) logic.TriggerCameraShake();  // a second tackle restarts it
    }

    EXPECT_FALSE(logic.IsCameraShaking());
    EXPECT_GT(largest, 0.1f);
    // Restarted at frame 15, the shake lasts about 0.6 to 0.8 s more.
    EXPECT_GT(frames, 15 + 30);
    EXPECT_LT(frames, 15 + 60);
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Position(), home));
}

TEST(ChallengeLogicCamera, PanAroundGlidesToTheOrbitAndKeepsLookingAtTheTarget) {
    TestSupport::TestScene scene;
    TestLogic& logic = MakeLogic(scene.GetScene());
    Engine::Camera& camera = MakeMainCamera(scene.GetScene());
    camera.GetTransform().SetPosition({0.0f, 20.0f, -40.0f});
    Engine::SceneObject& target = scene->CreateObject("Runner");
    target.GetTransform().SetPosition({4.0f, 0.0f, 70.0f});
    // The camera circles a point 2 units above the target's origin, not the origin itself.
    const glm::vec3 pivot(4.0f, 2.0f, 70.0f);

    logic.SetCameraToPanTowardsObject(target.GetTransform());
    scene.Step(150);  // 2.5 s: past the glide

    ASSERT_TRUE(logic.IsCameraPanning());
    const glm::vec3 offset = camera.GetTransform().Position() - pivot;
    // On the orbit: 3 up, 6 out from the pivot, and looking at it.
    EXPECT_NEAR(offset.y, 3.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 6.0f, 1e-3f);
    // Both vectors have unit length, so a dot product above 0.999 means the view is less than
    // about 2.6 degrees off the pivot.
    EXPECT_GT(glm::dot(camera.GetTransform().Forward(), glm::normalize(-offset)), 0.999f);
    scene.Step(30);
    EXPECT_FALSE(Engine::Math::ApproxEqual(camera.GetTransform().Position() - pivot, offset)) << "the orbit turns";

    // Following a target again ends the pan.
    logic.SetCameraRelativeToObject(target.GetTransform(), 0.15f, 18.0f, 30.0f);
    EXPECT_FALSE(logic.IsCameraPanning());

    // A second pan reuses the helpers; they go with the logic.
    logic.SetCameraToPanTowardsObject(target.GetTransform());
    EXPECT_TRUE(logic.IsCameraPanning());
    // Counted with the helper objects of the pan already made, so an equal count after another pan
    // shows that they are reused and do not pile up.
    const int objects = scene->ObjectCount();
    logic.SetCameraToPanTowardsObject(target.GetTransform());
    EXPECT_EQ(scene->ObjectCount(), objects);
    ASSERT_NE(scene->Find("CameraPanRotationPivot"), nullptr);
    // The pan is still running here, so the logic must remove its helpers even when it is
    // destroyed in the middle of one.
    scene->Destroy(logic.GetSceneObject());
    scene.Step();
    EXPECT_EQ(scene->Find("CameraPanRotationPivot"), nullptr);
    EXPECT_EQ(scene->Find("CameraPanEffectStartLocation"), nullptr);
}

} // namespace
} // namespace LogicTesting
