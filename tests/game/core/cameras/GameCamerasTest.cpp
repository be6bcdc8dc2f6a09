/*
 * Drives the game's cameras through simulated steps and checks where they end up, which way they
 * look and how often they report being finished. GameCamerasTest builds one main camera carrying
 * the turn, fly-in and follow components, plus the rig of virtual cameras; the later tests build
 * small scenes of their own. Movement happens in scene.Step(), so the step counts are chosen to
 * outlast the motion under test. Positions and angles are compared with small tolerances where
 * easing or rotation leaves rounding behind.
 */
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/resources/Resources.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/cameras/CameraTurnToFace.h"
#include "game/core/cameras/GameCameras.h"
#include "game/core/cameras/LogicCamera.h"
#include "game/core/cameras/MatchPosition.h"
#include "game/core/cameras/VirtualCamera.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Zorvex::Project {
namespace {

using Types = UserDefines::VirtualCameraTypes;

// Angle in degrees between two rotations. A quaternion and its negative are the same rotation,
// hence the absolute value, and the cap at 1 keeps rounding from pushing acos out of its range and
// yielding NaN. A dot product of 0.7071 gives 2 * 45 = 90 degrees.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

class GameCamerasTest : public ::testing::Test {
protected:
    // The templates are registered before the rig is added, so the resource store already holds
    // them by then. The starting position (0, 12, -30) is also the end pose that the fly-in test
    // returns to.
    GameCamerasTest() {
        PropsTemplates::Register(scene->Service<Engine::ResourceStore>());
        Engine::SceneObject& object = scene->CreateObject("Main Camera");
        object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object.GetTransform().SetPosition(glm::vec3(0, 12, -30));
        camera = object.AddComponent<Engine::Camera>();
        GameCameras::AddTo(object);
        rig = GameCameras::AddVirtualCameras(scene.GetScene());
    }

    Engine::Transform& Camera() { return camera->GetTransform(); }

    // The scene owns the objects behind the two plain pointers below, so they are valid only as
    // long as it lives.
    TestSupport::TestScene scene;
    Engine::Camera* camera = nullptr;
    VirtualCameras* rig = nullptr;
};

TEST_F(GameCamerasTest, TheTurnTakesTheShortWayRoundAndStopsAtMostMaxDistanceAway) {
    struct Case {
        float maxDistance;
        float distance;
        float expectedDistance;
    };
    // Facing 350 degrees and turning to face 10 degrees: 20 degrees through north, not 340 back.
    const Case cases[] = {{0.0f, 100.0f, 100.0f}, {75.0f, 50.0f, 50.0f}, {75.0f, 100.0f, 75.0f}};
    // A maximum of 0 sets no limit, so the camera stays 100 away. With a maximum of 75, a screen
    // 50 away needs no approach, while one 100 away makes the camera move 25 closer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDistance);
        SCOPED_TRACE(c.distance);
        // The previous round turned and perhaps moved the camera, so each round sets the pose
        // again.
        Camera().SetPositionAndRotation(glm::vec3(0, 12, -30), Engine::Math::Euler(glm::vec3(0, 350, 0)));
        const glm::vec3 toward = Engine::Math::Euler(glm::vec3(0, 10, 0)) * glm::vec3(0, 0, 1);
        Engine::SceneObject& screen = scene->CreateObject("Screen");
        screen.GetTransform().SetPosition(Camera().Position() + toward * c.distance);
        auto* turn = camera->GetComponent<CameraTurnToFace>();
        int finished = 0;
        // The counter belongs to this round alone. The handler is dropped once it has fired, so
        // none from an earlier round is left pointing at a counter that is gone.
        turn->OnTurningFinished += [&] { ++finished; };
        const glm::quat start = Camera().Rotation();
        turn->TurnToFaceObject(&screen, c.maxDistance, 2.0f);
        // Tracks the largest angle away from the start. The short way peaks at 20 degrees, while
        // the long way would pass through 180, which the final direction alone would not reveal.
        float widest = 0;
        for (int i = 0; i < 130; ++i) {
            scene.Step();
            widest = std::max(widest, AngleBetween(start, Camera().Rotation()));
        }
        EXPECT_LE(widest, 20.5f);
        EXPECT_NEAR(glm::dot(Camera().Forward(), toward), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(Camera().Position(), screen.GetTransform().Position()), c.expectedDistance, 0.01f);
        EXPECT_EQ(finished, 1);
        scene->Destroy(&screen);
    }
}

// Covers two targets that give no direction: none at all, and one exactly where the camera stands.
// Both must still report the end, since whoever waits for it would otherwise wait for good.
TEST_F(GameCamerasTest, ATurnWithNothingToFaceEndsAtOnceSoTheGameGoesOn) {
    auto* turn = camera->GetComponent<CameraTurnToFace>();
    int finished = 0;
    turn->OnTurningFinished += [&] { ++finished; };
    turn->TurnToFaceObject(nullptr, 75.0f, 2.0f);
    // Checked before any step: with no target the report comes from within the call itself.
    EXPECT_EQ(finished, 1);
    Engine::SceneObject& here = scene->CreateObject("AtTheCamera");
    here.GetTransform().SetPosition(Camera().Position());
    // Added again because the first handler was dropped after firing. If it had stayed, the second
    // turn would bring the count to 3 instead of 2.
    turn->OnTurningFinished += [&] { ++finished; };
    const glm::quat before = Camera().Rotation();
    turn->TurnToFaceObject(&here, 75.0f, 2.0f);  // no direction to look along: no NaN turn
    scene.Step(130);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(AngleBetween(before, Camera().Rotation()), 0.0f, 1e-4f);
}

TEST_F(GameCamerasTest, TheFlyInEndsAtTheEndPointAndNotifiesOnce) {
    auto* intro = camera->GetComponent<CameraIntroFlythrough>();
    intro->transitionTime = 1.0f;
    const glm::vec3 playPose(5, 10, -20);
    // Sets the pose in which the flight ends; the starting point is left as it is.
    intro->SetCameraTargetPosition(playPose, Engine::Math::Euler(glm::vec3(30, 0, 0)));
    int first = 0;
    intro->OnIntroFinished += [&] { ++first; };
    intro->StartSequence(0.5f);
    // The camera is put at the start point by StartSequence itself, before the first step, so no
    // frame is seen from the old pose.
    EXPECT_NEAR(glm::distance(Camera().Position(), intro->StartPoint()->Position()), 0.0f, 1e-4f);
    scene.Step(100);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(glm::distance(Camera().Position(), playPose), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(Camera().Rotation(), Engine::Math::Euler(glm::vec3(30, 0, 0))), 0.0f, 0.1f);

    int second = 0;
    intro->OnIntroFinished += [&] { ++second; };
    intro->SetCameraTargetPosition();  // back to the pose the end point had at first
    intro->StartSequence(0.0f);
    scene.Step(100);
    // The first handler was dropped when the first flight ended, so the second flight raises only
    // the second counter.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(glm::distance(Camera().Position(), glm::vec3(0, 12, -30)), 0.0f, 1e-3f);
}

TEST_F(GameCamerasTest, TheFollowCameraEasesToTheTargetAtTheLockedHeight) {
    auto* follow = camera->GetComponent<CameraFollow>();
    Engine::SceneObject& runner = scene->CreateObject("Runner");
    runner.GetTransform().SetPosition(glm::vec3(0, 3, 0));
    // The height is locked to the target's value at this moment, which is 3.
    follow->SetTarget(&runner.GetTransform());
    follow->SetOffset(glm::vec3(0, 8, -10));
    follow->SetSpeed(3.0f);
    follow->SetLookTarget(&runner.GetTransform(), glm::vec3(0));
    runner.GetTransform().SetPosition(glm::vec3(4, 0, 20));  // jumps; the height stays locked at 3
    scene.Step(300);
    // Locked height plus offset: (4, 3 + 8, 20 - 10) = (4, 11, 10). Following the runner's real
    // height of 0 would give y = 8 instead.
    EXPECT_NEAR(glm::distance(Camera().Position(), glm::vec3(4, 11, 10)), 0.0f, 0.01f);
    // The look point uses the runner's present height, not the locked one, and lies 2 above it: 0
    // + 2 = 2, even with a look offset of zero.
    const glm::vec3 look = glm::normalize(glm::vec3(4, 2, 20) - Camera().Position());
    EXPECT_NEAR(glm::dot(Camera().Forward(), look), 1.0f, 1e-4f);

    // Resetting lets go of the target and brings speed and field of view back to their base
    // values, so nothing carries over to the next use.
    follow->ResetValues();
    EXPECT_EQ(follow->FollowTarget(), nullptr);
    EXPECT_FLOAT_EQ(follow->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
}

TEST_F(GameCamerasTest, TheRigHasOneCameraPerTypeAndUsesItByType) {
    ASSERT_NE(rig, nullptr);
    // A set merges equal types, so its size counts the distinct ones.
    std::set<int> types;
    for (const auto& c : rig->Cameras()) types.insert(static_cast<int>(c->CameraType()));
    EXPECT_EQ(types.size(), 11u);
    EXPECT_EQ(rig->Cameras().front()->CameraType(), Types::DanceCreator);

    rig->UseVirtualCameras(true);
    EXPECT_TRUE(rig->CameraBrain()->IsEnabled());
    rig->UseCamera(Types::Crane);
    ASSERT_NE(rig->ActiveCamera(), nullptr);
    EXPECT_EQ(rig->ActiveCamera()->CameraType(), Types::Crane);
    int live = 0;
    // Each active camera object adds 1, so the sum shows that choosing one camera switches the
    // others off.
    for (const auto& c : rig->Cameras()) live += c->GetSceneObject().IsActiveInHierarchy();
    EXPECT_EQ(live, 1);

    // Moved away from the play value on purpose, so the check below proves that switching the rig
    // off restores it.
    camera->SetFieldOfView(70.0f);
    rig->UseVirtualCameras(false);
    EXPECT_FALSE(rig->CameraBrain()->IsEnabled());
    EXPECT_FLOAT_EQ(camera->FieldOfView(), VirtualCameras::PlayFieldOfView);
}

// The draw is random, so 200 rounds are run to give a forbidden pick ample chance to appear. Each
// round is compared with the camera chosen just before it.
TEST_F(GameCamerasTest, RandomCamerasNeverTakeTheFirstNorRepeat) {
    rig->UseVirtualCameras(true);
    VirtualCamera* last = nullptr;
    for (int i = 0; i < 200; ++i) {
        rig->UseRandomCamera();
        VirtualCamera* now = rig->ActiveCamera();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now->CameraType(), Types::DanceCreator);
        EXPECT_NE(now, last);
        last = now;
    }
}

// The follower starts at (1, 1, 1) and the leader moves to (5, 6, 7). An axis that is switched on
// takes the leader's value and one that is off keeps its 1, so x and z together give (5, 1, 7).
TEST(MatchPositionTest, KeepsOnlyTheChosenAxes) {
    struct Case {
        bool x, y, z;
        glm::vec3 expected;
    };
    const Case cases[] = {{true, true, true, {5, 6, 7}}, {true, false, true, {5, 1, 7}}, {false, true, false, {1, 6, 1}}};
    for (const Case& c : cases) {
        TestSupport::TestScene scene;
        Engine::SceneObject& leader = scene->CreateObject("Leader");
        Engine::SceneObject& follower = scene->CreateObject("Follower");
        follower.GetTransform().SetPosition(glm::vec3(1));
        auto* match = follower.AddComponent<MatchPosition>();
        match->SetMatchObject(&leader.GetTransform());
        match->matchX = c.x;
        match->matchY = c.y;
        match->matchZ = c.z;
        leader.GetTransform().SetPosition(glm::vec3(5, 6, 7));
        scene.Step();
        // Compared exactly, because the position is copied in one step without easing or an added
        // offset.
        EXPECT_EQ(follower.GetTransform().Position(), c.expected);
    }
}

// A random draw leaves out the first camera and the one in use. With two cameras nothing may be
// left to draw, so at least three are needed and the first camera serves as the fallback.
TEST(VirtualCamerasFallback, FewerThanThreeCamerasGiveTheDefaultCamera) {
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        TestSupport::TestScene scene;
        Engine::SceneObject& object = scene->CreateObject("Rig");
        auto* rig = object.AddComponent<VirtualCameras>();
        const Types kinds[] = {Types::DanceCreator, Types::Crane};
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& c = scene->CreateObject("Cam", &object.GetTransform());
            // Both components are needed on the object: the engine's virtual camera and the game's
            // class of the same name, which adds the type.
            c.AddComponent<Engine::VirtualCamera>();
            auto* typed = c.AddComponent<VirtualCamera>();
            typed->cameraType = kinds[i];
            rig->AddCamera(typed);
        }
        rig->UseRandomCamera();  // returns: no endless draw
        if (count == 0) {
            EXPECT_EQ(rig->ActiveCamera(), nullptr);
        } else {
            ASSERT_NE(rig->ActiveCamera(), nullptr);
            EXPECT_EQ(rig->ActiveCamera()->CameraType(), Types::DanceCreator);
        }
    }
}

} // namespace
} // namespace Zorvex::Project

namespace Zorvex::Project {
namespace {

// A scene logic that is no game logic (a tutorial's) keeping the camera helper.
class HelperHost final : public Engine::Component {
public:
    // The helper is given its host by reference and lives inside it, so it cannot outlast the
    // host.
    LogicCamera camera{*this};
    // The pan rig consists of separate scene objects that would outlive the host, so they have to
    // be removed here.
    void OnDestroy() override { camera.DestroyRig(); }
};

TEST(LogicCameraTest, AnyLogicPlacesTheCameraBehindATargetAndPansAroundItUntilPlacedAgain) {
    TestSupport::TestScene scene;
    Engine::SceneObject& eye = scene->CreateObject("Main Camera");
    eye.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    Engine::Camera& camera = *eye.AddComponent<Engine::Camera>();
    auto& host = *scene->CreateObject("TutorialLogic").AddComponent<HelperHost>();
    Engine::SceneObject& target = scene->CreateObject("Runner");
    target.GetTransform().SetPosition({4.0f, 0.0f, 30.0f});

    // 0.15 of the inner field's 150 units behind, 18 up, with the offset added.
    host.camera.PlaceBehind(nullptr, target.GetTransform(), 0.15f, 18.0f, 30.0f, {0.0f, 1.0f, 0.0f});
    // Worked out from the target at (4, 0, 30): y is 0 + 18 + 1 = 19, and z is 30 - 0.15 * 150 =
    // 7.5.
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Position(), glm::vec3(4.0f, 19.0f, 30.0f - 22.5f)));
    EXPECT_TRUE(Engine::Math::ApproxEqual(camera.GetTransform().Rotation(), Engine::Math::Euler(30.0f, 0.0f, 0.0f)));

    host.camera.PanAround(target.GetTransform());
    scene.Step(150);  // past the 2 s glide
    ASSERT_TRUE(host.camera.IsPanning());
    // Measured from a point 2 above the target. The camera circles it, so the test checks what
    // holds at any angle: 3 higher than that point, at height 5, and 6 away horizontally.
    const glm::vec3 offset = camera.GetTransform().Position() - glm::vec3(4.0f, 2.0f, 30.0f);
    EXPECT_NEAR(offset.y, 3.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 6.0f, 1e-3f);
    scene.Step(60);
    EXPECT_TRUE(host.camera.IsPanning()) << "the pan never ends by itself";

    // Placing the camera again is what ends a pan, so it must stop at once and not pull the camera
    // away from its new pose.
    host.camera.PlaceBehind(nullptr, target.GetTransform(), 0.15f, 18.0f, 30.0f, glm::vec3(0.0f));
    EXPECT_FALSE(host.camera.IsPanning());
    // Starts a second pan so that the rig exists when the host is destroyed; the line below
    // confirms it before the removal is tested.
    host.camera.PanAround(target.GetTransform());
    ASSERT_NE(scene->Find("CameraPanRotationPivot"), nullptr);
    scene->Destroy(host.GetSceneObject());
    // The destruction takes effect during this step, so the rig is looked up afterwards.
    scene.Step();
    EXPECT_EQ(scene->Find("CameraPanRotationPivot"), nullptr) << "the rig goes with its host";
    EXPECT_EQ(scene->Find("CameraPanEffectStartLocation"), nullptr);
}

} // namespace
} // namespace Zorvex::Project
