#include "game/avatar/room/AvatarRoom.h"

#include "engine/ui/Text.h"
#include "game/avatar/room/AvatarInteractor.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/UiDriver.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace AvatarTesting;

namespace {

class AvatarRoomTest : public AvatarSceneFixture {
protected:
    // A room with its spawner and two mirrored copies (one of them missing when `withGap`).
    AvatarRoom& MakeRoom(bool withGap = false) {
        Engine::SceneObject& o = Object("Room");
        auto* room = o.AddComponent<AvatarRoom>();
        AvatarRoom::Parts parts;
        parts.avatarSpawner = &Spawner("Main");
        parts.avatarRenderers = {&Spawner("Mirror1"), withGap ? nullptr : &Spawner("Mirror2")};
        parts.normalView = &Object("Normal");
        parts.renderView = &Object("Render");
        room->SetParts(parts);
        return *room;
    }
    AvatarSpawner& Spawner(const std::string& name) {
        Engine::SceneObject& o = Object(name);
        o.SetActive(false);
        auto* spawner = o.AddComponent<AvatarSpawner>();
        o.SetActive(true);
        return *spawner;
    }
    static std::vector<const AvatarCustom*> All(const AvatarRoom& room) {
        std::vector<const AvatarCustom*> avatars{room.Avatar()};
        for (const auto& mirror : room.MirrorSpawners())
            if (mirror.Get()) avatars.push_back(mirror->GetAvatarCustom());
        return avatars;
    }
};

// A costume change makes a new avatar in every spawner; team and colours reach all of them.
TEST_F(AvatarRoomTest, MirroredCopiesFollowTheCostumeTeamAndColours) {
    AvatarRoom& room = MakeRoom();
    room.SwapCostume("Lobster_Girl");
    EXPECT_EQ(room.CurrentCostume(), "Lobster_Girl");
    ASSERT_EQ(All(room).size(), 3u);
    for (const AvatarCustom* avatar : All(room)) {
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->Costume(), "Lobster_Girl");
        EXPECT_EQ(LiveAvatars(avatar->GetTransform().Parent()->GetSceneObject()), 1);
    }
    room.SetSkinTone(Engine::Color32(10, 20, 30).ToColor());
    room.SetHairColor(Engine::Color32(40, 50, 60).ToColor());
    for (const AvatarCustom* avatar : All(room)) {
        EXPECT_EQ(Hex(avatar->SkinTone()), "0A141E");
        EXPECT_EQ(Hex(avatar->HairColor()), "28323C");
    }
    room.SwapCostume("Ninja_Boy");
    for (const AvatarCustom* avatar : All(room)) EXPECT_EQ(avatar->Costume(), "Ninja_Boy");
}

TEST_F(AvatarRoomTest, MissingPartsAreSkippedAndTheViewsSwap) {
    AvatarRoom& room = MakeRoom(true);
    room.SwapCostume("Ninja_Girl");
    room.SetTeam("AMB");
    room.SetFilename("shot.png");
    EXPECT_EQ(room.Avatar()->Costume(), "Ninja_Girl");

    Engine::SceneObject* normal = Scene().Find("Normal");
    Engine::SceneObject* render = Scene().Find("Render");
    room.ShowRenderView(true);
    EXPECT_FALSE(normal->IsActiveSelf());
    EXPECT_TRUE(render->IsActiveSelf());
    room.Init();
    EXPECT_TRUE(normal->IsActiveSelf());
    EXPECT_FALSE(render->IsActiveSelf());

    Engine::SceneObject& bare = Object("BareRoom");
    AvatarRoom& empty = *bare.AddComponent<AvatarRoom>();
    empty.SwapCostume("Ninja_Girl");
    empty.SetTeam("AMB");
    empty.ShowRenderView(true);
    empty.SetFilename("x");
    EXPECT_EQ(empty.Avatar(), nullptr);
}

class AvatarInteractorTest : public AvatarRoomTest {
protected:
    void SetUp() override {
        AvatarRoomTest::SetUp();
        room = &MakeRoom();
        room->Avatar()->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        Engine::SceneObject& area = Object("TouchArea");
        area.SetActive(false);
        interactor = area.AddComponent<AvatarInteractor>();
        interactor->SetRoom(room);
        interactor->OnClick += [this] { ++clicks; };
        area.SetActive(true);
    }
    void Drag(float fromX, float toX) {
        Engine::PointerEventData e;
        e.position = {fromX, 300.0f};
        interactor->OnBeginDrag(e);
        e.position = {(fromX + toX) / 2, 300.0f};
        interactor->OnDrag(e);
        e.position = {toX, 300.0f};
        interactor->OnDrag(e);
        angleAtRelease = Yaw();
        interactor->OnEndDrag(e);
    }
    float Yaw() const { return room->Avatar()->GetTransform().EulerAngles().y; }
    // Seconds until the return turn has finished.
    double ReturnSeconds() {
        int frames = 0;
        while (interactor->TweenID() != -1 && frames < 600) {
            testScene->Step();
            ++frames;
        }
        return frames / 60.0;
    }
    static float Wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

    AvatarRoom* room = nullptr;
    AvatarInteractor* interactor = nullptr;
    int clicks = 0;
    float angleAtRelease = 0;
};

// Half a degree per pixel, leftwards positive; on release the avatar turns back the short way at
// 60 degrees a second.
TEST_F(AvatarInteractorTest, ADragTurnsTheAvatarAndReleaseTurnsItBackTheShortWay) {
    struct Case {
        float fromX, toX;
        float wantTurn;    // at release, from the start angle
        double wantBack;   // seconds of the return turn
    };
    for (const Case& c : std::vector<Case>{{600, 400, 100, 100.0 / 60}, {400, 780, -190, 170.0 / 60}, {500, 420, 40, 40.0 / 60}}) {
        SCOPED_TRACE(testing::Message() << c.fromX << " -> " << c.toX);
        Drag(c.fromX, c.toX);
        EXPECT_NEAR(Wrapped(angleAtRelease), Wrapped(30.0f + c.wantTurn), 0.01f);
        EXPECT_FALSE(interactor->Rotating());
        EXPECT_NE(interactor->TweenID(), -1);
        EXPECT_NEAR(ReturnSeconds(), c.wantBack, 2.0 / 60);
        EXPECT_NEAR(Wrapped(Yaw()), 30.0f, 0.05f);
    }
    EXPECT_EQ(clicks, 0);
}

// A drag under five pixels is a tap: OnClick at its end. A click during a drag says nothing; one
// after it does.
TEST_F(AvatarInteractorTest, TinyDragsAndClicksRaiseOnClickButNotWhileDragging) {
    Drag(500, 503);
    EXPECT_EQ(clicks, 1);
    Engine::PointerEventData e;
    e.position = {500, 300};
    interactor->OnBeginDrag(e);
    interactor->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    e.position = {300, 300};
    interactor->OnDrag(e);
    interactor->OnEndDrag(e);
    interactor->OnPointerClick(e);
    EXPECT_EQ(clicks, 2);
}

// A new drag during the return turn stops it where it is and starts from there; a costume change
// gives the interactor the new avatar.
TEST_F(AvatarInteractorTest, ANewDragCancelsTheReturnAndFollowsANewAvatar) {
    Drag(600, 400);
    for (int i = 0; i < 30; ++i) testScene->Step();
    const float midway = Yaw();
    EXPECT_GT(Wrapped(midway - 30.0f), 1.0f);
    Engine::PointerEventData e;
    e.position = {500, 300};
    interactor->OnBeginDrag(e);
    EXPECT_EQ(interactor->TweenID(), -1);
    testScene->Step(5);
    EXPECT_NEAR(Yaw(), midway, 0.01f) << "the return turn stopped";
    interactor->OnEndDrag(e);
    ReturnSeconds();

    room->SwapCostume("Ninja_Boy");
    Drag(600, 560);
    EXPECT_NEAR(Wrapped(angleAtRelease), 20.0f, 0.01f) << "the new avatar starts at rest, 0 degrees";
    EXPECT_NEAR(ReturnSeconds(), 10.0 / 60, 2.0 / 60) << "and goes back to the first avatar's angle";
}

} // namespace

namespace {

// The room view the my-room screen places: its room takes the spawners of the drawn set, the mirror's
// copy follows a costume change, and a new set (the view switched off and on) is taken again.
TEST_F(AvatarRoomTest, TheRoomViewBindsToTheSpawnersOfItsSet) {
    Engine::SceneObject& canvas = Object("Canvas");
    AvatarRoom& room = AvatarRoomTemplates::BuildRoomView(Scene(), &canvas.GetTransform(),
                                                          Zorvex::Project::UI::Build::Placement::Centred({0, 0}, {800, 900}));
    testScene->Step();
    ASSERT_NE(room.Spawner(), nullptr);
    EXPECT_EQ(room.Spawner()->GetSceneObject().Name(), "AvatarSpawner");
    ASSERT_EQ(room.MirrorSpawners().size(), 1u);
    ASSERT_NE(room.Avatar(), nullptr);
    EXPECT_EQ(room.Avatar()->Costume(), "Generic_Boy");

    room.SwapCostume("Ninja_Girl");
    EXPECT_EQ(room.Avatar()->Costume(), "Ninja_Girl");
    EXPECT_EQ(room.MirrorSpawners()[0]->GetAvatarCustom()->Costume(), "Ninja_Girl");

    Engine::ObjectRenderer3D* view = room.ModelView();
    ASSERT_NE(view, nullptr);
    const Engine::ObjectId before = room.Spawner()->Id();
    view->SetEnabled(false);
    view->SetEnabled(true);
    ASSERT_NE(room.Spawner(), nullptr);
    EXPECT_NE(room.Spawner()->Id(), before);
    EXPECT_EQ(room.MirrorSpawners().size(), 1u);
}

} // namespace

namespace {

class RoomViewOnScreen final : public Zorvex::Tandrel::View {
public:
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
};

// Through the screen's input: a finger dragged left over the room turns the avatar by half a
// degree a pixel (less the drag threshold) and back after; a tap makes the room answer.
TEST_F(AvatarRoomTest, AFingerOnTheRoomViewTurnsTheAvatarAndATapIsHeard) {
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    testScene->RegisterTemplate("Test/RoomView", [](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = Zorvex::Project::UI::Build::ViewRoot(s, "RoomView");
        root.AddComponent<RoomViewOnScreen>();
        AvatarRoomTemplates::BuildRoomView(s, &root.GetTransform(), Zorvex::Project::UI::Build::Placement::Fill());
        return root;
    });
    ASSERT_NE(Stack("Overlays")->Push<RoomViewOnScreen>(Engine::Resources::LoadTemplate("Test/RoomView")), nullptr);
    testScene->Step(30);
    auto* room = Scene().FindObjectOfType<AvatarRoom>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->Avatar(), nullptr);
    auto* interactor = room->GetSceneObject().GetComponent<AvatarInteractor>();
    int clicks = 0;
    interactor->OnClick += [&] { ++clicks; };

    TestSupport::UiDriver ui(*testScene);
    const glm::vec2 centre = TestSupport::UiDriver::Centre(room->GetSceneObject());
    float turned = 0;
    ui.Drag(centre, centre - glm::vec2(200, 0), 10);
    turned = std::fmod(room->Avatar()->GetTransform().EulerAngles().y + 360.0f, 360.0f);
    EXPECT_GT(turned, 85.0f);
    EXPECT_LE(turned, 100.5f);
    EXPECT_EQ(clicks, 0);
    testScene->Step(120);
    EXPECT_NEAR(std::fmod(room->Avatar()->GetTransform().EulerAngles().y + 180.0f, 360.0f) - 180.0f, 0.0f, 0.1f);

    ASSERT_TRUE(ui.Tap([room] { return &room->GetSceneObject(); }, "the room"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
