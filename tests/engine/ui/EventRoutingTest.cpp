/*
 * Feeds touches and mouse input to the event system and checks which objects hear of them, and in
 * what order. Recorder and Dragger write "name:event" into one shared Journal, so a test compares
 * the whole sequence and an unexpected extra event fails it too. Routing supplies that journal, a
 * canvas and an event system, and its Touch helper injects a phase and then steps the scene, which
 * turns the input into events. The closing test leaves routing aside and covers how the event
 * system itself is found, made and kept.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

using Journal = std::vector<std::string>;

// Notes the pointer events it gets as "name:event".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    explicit Recorder(Journal& j) : journal(&j) {}
    Journal* journal;
    // Filled field by field in Note, so members not copied there keep their defaults. It describes
    // the latest event of whatever kind, which after a finished tap is the exit.
    PointerEventData last;
    bool useDown = false;

    void Note(const char* what, PointerEventData& e) {
        journal->push_back(Name() + ":" + what);
        last.position = e.position;
        last.pointerId = e.pointerId;
        last.clickCount = e.clickCount;
        last.pressEventCamera = e.pressEventCamera;
        last.pointerPress = e.pointerPress;
    }
    void OnPointerDown(PointerEventData& e) override {
        Note("down", e);
        // Used only after Note has run, so the event still appears in the journal once for the
        // handler that consumed it.
        if (useDown) e.Use();
    }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};

// Has no handlers for down, up or click, so pressing its object adds nothing but drag entries to
// the journal.
struct Dragger : Component, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit Dragger(Journal& j) : journal(&j) {}
    Journal* journal;
    std::vector<glm::vec2> deltas;
    // Starts at a point no test presses, so a begin that never arrives cannot pass for a press
    // position.
    glm::vec2 pressPosition{-1.0f};

    void OnInitializePotentialDrag(PointerEventData&) override { journal->push_back(Name() + ":potential"); }
    void OnBeginDrag(PointerEventData& e) override {
        journal->push_back(Name() + ":begin");
        pressPosition = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        journal->push_back(Name() + ":drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { journal->push_back(Name() + ":end"); }
};

// Outlives the scene, whose teardown still sends exits and releases.
struct JournalHolder {
    Journal journal;
};

// JournalHolder must stay the first base: bases are destroyed in reverse order, so the journal is
// still there while UiFixture goes down.
class Routing : public JournalHolder, public UiFixture {
public:
    Canvas* canvas = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        // Called for its effect: UiFixture::SetUp leaves the scene without an event system, and
        // without one the injected input would reach no handler.
        Events();
        // Keep the mouse off the elements: these tests tap.
        input.InjectMouseMove({-10, -10});
    }

    // An element with a recorder, `size` at `position` under `parent` (the canvas by default).
    Recorder& Element(const std::string& name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
        Image& image = MakeImage(name, parent ? *parent : canvas->GetTransform(), position, size);
        return *image.GetSceneObject().AddComponent<Recorder>(journal);
    }

    // One call is one frame, so a Began and an Ended sent through here are never merged into a
    // single step. The finger number comes back as the event's pointerId.
    void Touch(TouchPhase phase, glm::vec2 position, int finger = 0) {
        input.InjectTouch(finger, phase, position);
        scene.Step();
    }
};

} // namespace

TEST_F(Routing, ATapPressesReleasesAndClicksTheElementUnderIt) {
    Element("Back", {0, 0}, {1000, 1000});
    Recorder& front = Element("Front", {100, 100}, {200, 200});
    Touch(TouchPhase::Began, {150, 150});
    Touch(TouchPhase::Ended, {150, 150});
    // Back covers the same point but is the earlier sibling, so it must stay silent. The exit
    // follows the click because a lifted finger no longer hovers over anything.
    EXPECT_EQ(journal, (Journal{"Front:enter", "Front:down", "Front:up", "Front:click", "Front:exit"}));
    EXPECT_EQ(front.last.position, glm::vec2(150, 150));
    EXPECT_EQ(front.last.pointerId, 0);
    EXPECT_EQ(front.last.clickCount, 1);
    EXPECT_FALSE(front.last.pressEventCamera) << "an overlay canvas needs no camera";
}

TEST_F(Routing, EventsBubbleToTheFirstObjectWithAHandler) {
    Recorder& parent = Element("Parent", {100, 100}, {400, 400});
    // Covers 100 to 200 on the canvas, so the tap at 150 hits the child first and has to climb to
    // Parent for a handler.
    MakeImage("Child", parent.GetTransform(), {0, 0}, {100, 100});  // no handlers
    Touch(TouchPhase::Began, {150, 150});
    Touch(TouchPhase::Ended, {150, 150});
    EXPECT_EQ(journal, (Journal{"Parent:enter", "Parent:down", "Parent:up", "Parent:click", "Parent:exit"}));
    // Note last ran for the exit, which comes after the up and the click, so the copy shows the
    // pointer with its press already cleared.
    EXPECT_EQ(parent.last.pointerPress.Get(), nullptr) << "cleared after the release";
}

TEST_F(Routing, AClickNeedsTheReleaseOverThePressedElement) {
    Element("A", {0, 0}, {100, 100});
    Element("B", {200, 0}, {100, 100});
    Touch(TouchPhase::Began, {50, 50});
    Touch(TouchPhase::Moved, {250, 50});
    Touch(TouchPhase::Ended, {250, 50});
    // The up goes to A, which was pressed, although the finger is over B by then. B is only
    // entered and left: it gets neither an up nor a click.
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));

    journal.clear();
    Touch(TouchPhase::Began, {50, 50}, 1);
    Touch(TouchPhase::Moved, {250, 50}, 1);
    // Back inside A, which spans 0 to 100. Having left on the way does not spoil the click; what
    // counts is where the finger is at the release.
    Touch(TouchPhase::Moved, {60, 50}, 1);
    Touch(TouchPhase::Ended, {60, 50}, 1);
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "A:exit", "B:enter", "B:exit", "A:enter", "A:up", "A:click",
                                "A:exit"}));
}

TEST_F(Routing, DragsBeginPastTheThresholdAndCarryDeltasAndThePressPosition) {
    Image& area = MakeImage("Area", canvas->GetTransform(), {0, 0}, {1000, 1000});
    auto& dragger = *area.GetSceneObject().AddComponent<Dragger>(journal);
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {105, 100});  // inside the 10-pixel threshold
    // 30 pixels from the press, so the drag begins, and the first drag event follows in the same
    // frame.
    Touch(TouchPhase::Moved, {130, 100});
    Touch(TouchPhase::Moved, {160, 110});
    Touch(TouchPhase::Ended, {160, 110});
    EXPECT_EQ(journal, (Journal{"Area:potential", "Area:begin", "Area:drag", "Area:drag", "Area:end"}));
    EXPECT_EQ(dragger.pressPosition, glm::vec2(100, 100));
    // Each delta is measured from the previous frame, not from the press: 130 - 105 = 25, so the 5
    // pixels moved below the threshold are not made up for. Then 160 - 130 = 30 and 110 - 100 =
    // 10.
    EXPECT_EQ(dragger.deltas, (std::vector<glm::vec2>{{25, 0}, {30, 10}}));
}

TEST_F(Routing, ADragTakenByAParentCancelsTheChildsClick) {
    Image& list = MakeImage("List", canvas->GetTransform(), {0, 0}, {1000, 1000});
    list.GetSceneObject().AddComponent<Dragger>(journal);
    // The button does not take the drag, so it passes up to List, whose Dragger does.
    auto& item = *MakeImage("Item", list.GetTransform(), {0, 0}, {200, 200}).GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    item.OnClick().AddListener([&] { ++clicks; });

    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {100, 150});
    // Still over Item, which spans 0 to 200, so a release outside the button cannot be what
    // prevents the click.
    Touch(TouchPhase::Ended, {100, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(journal, (Journal{"List:potential", "List:begin", "List:drag", "List:end"}));
    EXPECT_EQ(item.CurrentSelectionState(), Selectable::SelectionState::Selected) << "released, not pressed";

    // With no move in between no drag begins, and the same button clicks as usual.
    Touch(TouchPhase::Began, {100, 100}, 1);
    Touch(TouchPhase::Ended, {100, 100}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, AHandlerThatUsesTheEventHidesItFromTheRestOnItsObject) {
    Recorder& first = Element("Twice", {0, 0}, {100, 100});
    first.useDown = true;
    first.GetSceneObject().AddComponent<Recorder>(journal);
    Touch(TouchPhase::Began, {50, 50});
    // Both recorders share the object's name, so the counts tell them apart: two enters show that
    // both are reached, the single down that the second was skipped.
    const Journal downs{"Twice:enter", "Twice:enter", "Twice:down"};
    EXPECT_EQ(journal, downs);
}

TEST_F(Routing, PressingSelectsASelectableAndPressingNothingDeselects) {
    auto& button = *MakeImage("Button", canvas->GetTransform(), {0, 0}, {100, 100}).GetSceneObject().AddComponent<Button>();
    EventSystem& events = Events();
    Touch(TouchPhase::Began, {50, 50});
    EXPECT_EQ(events.CurrentSelectedObject(), &button.GetSceneObject());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    Touch(TouchPhase::Ended, {50, 50});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    // Lies over no element. The selection is dropped on the press itself, without waiting for a
    // release.
    Touch(TouchPhase::Began, {1500, 1500});
    EXPECT_EQ(events.CurrentSelectedObject(), nullptr);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(Routing, ADisabledEventSystemRoutesNothingAndReselectsTheFirstElementWhenEnabled) {
    Element("A", {0, 0}, {100, 100});
    auto& button = *MakeImage("Button", canvas->GetTransform(), {200, 0}, {100, 100}).GetSceneObject().AddComponent<Button>();
    EventSystem& events = Events();
    // Disabling clears the current selection but not this setting, which is what the system goes
    // back to once it is enabled again.
    events.SetFirstSelectedObject(&button.GetSceneObject());
    events.SetSelectedObject(&button.GetSceneObject());
    events.SetEnabled(false);
    EXPECT_EQ(events.CurrentSelectedObject(), nullptr);
    Touch(TouchPhase::Began, {50, 50});
    Touch(TouchPhase::Ended, {50, 50});
    EXPECT_TRUE(journal.empty());

    events.SetEnabled(true);
    // The reselection is looked for after a step, not straight after SetEnabled.
    scene.Step();
    EXPECT_EQ(events.CurrentSelectedObject(), &button.GetSceneObject());
    Touch(TouchPhase::Began, {50, 50});
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down"}));
}

TEST_F(Routing, TheMouseHoversAndClicksWithItsOwnPointer) {
    Recorder& a = Element("A", {0, 0}, {100, 100});
    input.InjectMouseMove({50, 50});
    scene.Step();
    // Hovering needs no button: moving in from the parked position is enough for an enter.
    EXPECT_EQ(journal, (Journal{"A:enter"}));
    EXPECT_TRUE(Events().IsPointerOverObject());
    input.InjectMouseButton(0, true);
    scene.Step();
    input.InjectMouseButton(0, false);
    scene.Step();
    EXPECT_EQ(a.last.pointerId, PointerEventData::MouseLeftId);
    input.InjectMouseButton(0, true);
    scene.Step();
    input.InjectMouseButton(0, false);
    scene.Step();
    // The count is carried by the pointer from one click to the next; the first click gave 1.
    EXPECT_EQ(a.last.clickCount, 2) << "a second click within the multi-click time";
    input.InjectMouseMove({500, 500});
    scene.Step();
    // Unlike a lifted finger, the mouse stays over A between clicks, so there is one enter at the
    // start and one exit when it moves away.
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "A:up", "A:click", "A:down", "A:up", "A:click", "A:exit"}));
    EXPECT_FALSE(Events().IsPointerOverObject());
}

TEST_F(Routing, APressOnACameraCanvasCarriesItsCamera) {
    SceneObject& eye = scene.CreateObject("Camera");
    auto* camera = eye.AddComponent<Camera>();
    Canvas& world = MakeCanvas("World");
    world.SetRenderMode(RenderMode::WorldSpace);
    world.SetWorldCamera(camera);
    RectTransform& r = *world.GetRectTransform();
    r.SetSizeDelta({4, 4});
    r.SetPosition({0, 0, 10});
    // The image and the recorder sit on the canvas's own object, which is why the journal says
    // "World".
    auto& recorder = *world.GetSceneObject().AddComponent<Image>()->GetSceneObject().AddComponent<Recorder>(journal);
    // The middle of the fixture's 2048 by 1536 screen, which looks at the canvas 10 units in front
    // of the camera.
    Touch(TouchPhase::Began, {1024, 768});
    ASSERT_EQ(journal, (Journal{"World:enter", "World:down"}));
    EXPECT_EQ(recorder.last.pressEventCamera.Get(), camera);
    // The finger has not been lifted, so its pointer data can still be looked up by id.
    const PointerEventData* data = Events().GetPointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_NEAR(data->pointerCurrentRaycast.distance, 10.0f, 0.5f);
}

// Uses UiFixture directly, because Routing's SetUp would already have made the event system that
// must be absent at the start.
TEST_F(UiFixture, CurrentFindsOrMakesOneEventSystemKeptAcrossLoads) {
    EXPECT_EQ(EventSystem::TryCurrent(scene), nullptr);
    EventSystem& made = EventSystem::Current(scene);
    EXPECT_EQ(made.Name(), "EventSystem");
    EXPECT_NE(made.GetComponent<StandaloneInputModule>(), nullptr);
    EXPECT_EQ(&EventSystem::Current(scene), &made);
    scene.LoadScene([](Scene& s) { s.CreateObject("Level"); });
    EXPECT_EQ(EventSystem::TryCurrent(scene), &made);

    SceneObject& other = scene.CreateObject("Another");
    // A second system is reported but does not take over: Current still returns the first.
    other.AddComponent<EventSystem>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "second EventSystem"));
    EXPECT_EQ(&EventSystem::Current(scene), &made);
}
