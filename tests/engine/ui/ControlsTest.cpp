/*
 * Drives the controls through injected touches, keys and named buttons, and checks their state and
 * the events they raise. Input is injected first and takes effect when the scene is stepped, so a
 * tap is two steps, one down and one up. Most tests write events into a journal and compare it
 * whole, which checks order and number at once. The last fixture covers buttons pressed by a named
 * input instead of a touch.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <array>

using namespace Engine;
using UiTest::UiFixture;

namespace {

using Journal = std::vector<std::string>;
using State = Selectable::SelectionState;

// A base class of its own, listed before the UI fixture: bases are built in order and destroyed in
// reverse, so the journal outlives the fixture and the controls that hold a pointer or reference
// to it.
struct JournalHolder {
    Journal journal;
};

class Controls : public JournalHolder, public UiFixture {
public:
    Canvas* canvas = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        Events();
        // Parks the mouse outside the canvas, so that it does not hover over a control placed at
        // the origin.
        input.InjectMouseMove({-10, -10});
    }

    template <class T>
    T& Control(const std::string& name, glm::vec2 position, glm::vec2 size = {100, 100}) {
        // The image gives the control an area that a touch can hit.
        Image& image = MakeImage(name, canvas->GetTransform(), position, size);
        return *image.GetSceneObject().AddComponent<T>();
    }

    // Press and release go into separate frames, so the control sees both the going down and the
    // coming up.
    void Tap(glm::vec2 at) {
        input.InjectTouch(0, TouchPhase::Began, at);
        scene.Step();
        input.InjectTouch(0, TouchPhase::Ended, at);
        scene.Step();
    }

    static glm::vec2 Centre(Component& c) {
        std::array<glm::vec3, 4> corners;
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the rectangle.
        Rect(c).GetWorldCorners(corners);
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }
};

// A button whose look is its own: it notes every state it is asked to show.
struct NotingButton : Button {
    explicit NotingButton(Journal& j) : journal(&j) {}
    Journal* journal;
    int downs = 0;

    void OnPointerDown(PointerEventData& eventData) override {
        ++downs;
        Button::OnPointerDown(eventData);
    }

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        // Indexed by the value of the state, so the names must stand in the order of the enum.
        static constexpr const char* Names[] = {"normal", "highlighted", "pressed", "selected", "disabled"};
        journal->push_back(Names[static_cast<int>(state)]);
        Button::DoStateTransition(state, instant);
    }
};

} // namespace

TEST_F(Controls, AButtonClicksAndShowsItsStates) {
    Image& face = MakeImage("Face", canvas->GetTransform(), {0, 0}, {100, 100});
    auto& button = *face.GetSceneObject().AddComponent<NotingButton>(journal);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    // Drops what the button noted while it was being added, so the journal holds only the states
    // of the touch.
    journal.clear();

    input.InjectTouch(0, TouchPhase::Began, {50, 50});
    scene.Step();
    EXPECT_EQ(button.CurrentSelectionState(), State::Pressed);
    EXPECT_EQ(face.Tint(), button.Colors().pressedColor) << "the default look tints the target graphic";
    EXPECT_EQ(face.GetColor(), Color::White()) << "the colour itself is the game's";
    input.InjectTouch(0, TouchPhase::Ended, {50, 50});
    scene.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.downs, 1);
    // The touch going down gives two states in one step, first highlighted and then pressed. The
    // release leaves the button selected.
    EXPECT_EQ(journal, (Journal{"highlighted", "pressed", "selected"}));

    journal.clear();
    button.SetInteractable(false);
    EXPECT_EQ(journal, (Journal{"disabled"}));
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // Switched on again, so that in the next part only the canvas group can be what disables the
    // button.
    button.SetInteractable(true);

    auto* group = canvas->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), State::Disabled);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a canvas group above can switch the control off";
    group->SetInteractable(true);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);

    button.SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2) << "a disabled button takes no taps";
}

TEST_F(Controls, ToggleGroupsRaiseValueChangedForEveryChange) {
    auto& groupObject = MakeRect("Group", canvas->GetTransform());
    auto* group = groupObject.AddComponent<ToggleGroup>();
    std::array<Toggle*, 3> toggles{};
    for (int i = 0; i < 3; ++i) {
        const std::string name(1, static_cast<char>('A' + i));
        // Controls 100 wide at every 150 leave gaps, so a tap at one centre cannot hit a
        // neighbour.
        Toggle& t = Control<Toggle>(name, {150.0f * static_cast<float>(i), 0});
        t.SetGroup(group);
        // The name is captured by value, because the string ends with each pass of the loop while
        // the listener stays.
        t.OnValueChanged().AddListener([this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
        toggles[static_cast<size_t>(i)] = &t;
    }
    scene.Step();
    EXPECT_EQ(journal, (Journal{"A:on"})) << "a group that may not be empty switches its first toggle on";

    journal.clear();
    Tap(Centre(*toggles[1]));
    // The old toggle reports off before the new one reports on, so a listener does not hear of two
    // that are on.
    EXPECT_EQ(journal, (Journal{"A:off", "B:on"}));
    journal.clear();
    Tap(Centre(*toggles[1]));
    EXPECT_TRUE(journal.empty()) << "the one that is on stays on";

    toggles[2]->SetIsOn(true);
    EXPECT_EQ(journal, (Journal{"B:off", "C:on"}));
    journal.clear();
    // Silent for the whole group: C goes off as A goes on, and neither raises an event.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(toggles[2]->IsOn());

    group->SetAllowSwitchOff(true);
    Tap(Centre(*toggles[0]));
    EXPECT_EQ(journal, (Journal{"A:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // A disabled toggle takes no taps and leaves the group until enabled.
    journal.clear();
    toggles[1]->SetIsOn(true);
    // Having left the group, B is no longer switched off when C goes on, so both are on and the
    // journal has no entry for B going off.
    toggles[1]->SetEnabled(false);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn());
    Tap(Centre(*toggles[1]));
    EXPECT_EQ(journal, (Journal{"B:on", "C:on"}));
}

TEST_F(Controls, AToggleShowsItsCheckMarkWhileOn) {
    Toggle& toggle = Control<Toggle>("Toggle", {0, 0});
    Image& check = MakeImage("Check", toggle.GetTransform(), {10, 10}, {20, 20});
    // Keeps the mark, which lies on top of the toggle, from taking touches meant for it.
    check.SetRaycastTarget(false);
    toggle.SetCheckGraphic(&check);
    // The mark is hidden through the alpha of its tint; its own colour is not what is checked.
    EXPECT_EQ(check.Tint().a, 0.0f);
    Tap({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(check.Tint().a, 1.0f);
}

TEST_F(Controls, AnInputFieldEditsWithinItsLimitAndReportsTheEndOfTheEdit) {
    auto& field = Control<InputField>("Field", {0, 0}, {300, 60});
    SceneObject& labelObject = MakeRect("Label", field.GetTransform());
    auto* label = labelObject.AddComponent<Text>();
    SceneObject& hintObject = MakeRect("Hint", field.GetTransform());
    auto* hint = hintObject.AddComponent<Text>();
    field.SetTextComponent(label);
    field.SetPlaceholder(hint);
    field.SetCharacterLimit(5);
    field.OnValueChanged().AddListener([this](const std::string& t) { journal.push_back("changed:" + t); });
    field.OnEndEdit().AddListener([this](const std::string& t) { journal.push_back("end:" + t); });
    EXPECT_TRUE(hint->IsEnabled());

    field.ProcessText("ignored");
    EXPECT_TRUE(journal.empty()) << "typing needs focus";
    Tap({50, 30});
    ASSERT_TRUE(field.IsFocused());
    // Fills the limit of five exactly, so the key typed next must be refused and raise no change
    // event.
    field.ProcessText("ab<b>");
    input.InjectKey(KeyCode::C, true);
    scene.Step();
    EXPECT_EQ(field.GetText(), "ab<b>") << "the limit of five characters";
    // The key has to come up before it can go down again as a new press further on.
    input.InjectKey(KeyCode::C, false);
    input.InjectKey(KeyCode::Backspace, true);
    scene.Step();
    input.InjectKey(KeyCode::Backspace, false);
    input.InjectKey(KeyCode::C, true);
    scene.Step();
    EXPECT_EQ(field.GetText(), "ab<bc");
    EXPECT_EQ(label->PlainText(), "ab<bc") << "shown as typed, not as markup";
    EXPECT_FALSE(hint->IsEnabled());

    // A tap away from the field takes the focus, and that ends the edit and raises the end event
    // once.
    Tap({1500, 1500});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(journal, (Journal{"changed:ab<b>", "changed:ab<b", "changed:ab<bc", "end:ab<bc"}));

    journal.clear();
    field.SetContentType(InputField::ContentType::IntegerNumber);
    // The new content type applies to the text already there: "ab<bc" has no digit, so nothing is
    // left.
    EXPECT_EQ(field.GetText(), "");
    // The sign and the digits pass and the x is dropped. The four characters left are within the
    // limit.
    field.SetText("-12x3");
    EXPECT_EQ(field.GetText(), "-123");
    Tap({50, 30});
    field.ProcessText("9");
    input.InjectKey(KeyCode::Escape, true);
    scene.Step();
    EXPECT_EQ(field.GetText(), "-123") << "escape restores the text from before the edit";
    EXPECT_FALSE(field.IsFocused());
    // Escape still raises the end event, with the restored text and not the one being typed.
    EXPECT_EQ(journal.back(), "end:-123");
}

TEST_F(Controls, ADropdownOpensAListAndChoosesAnOption) {
    auto& dropdown = Control<Dropdown>("Dropdown", {500, 800}, {300, 60});
    SceneObject& captionObject = MakeRect("Caption", dropdown.GetTransform());
    auto* caption = captionObject.AddComponent<Text>();
    dropdown.SetCaptionText(caption);
    dropdown.AddOptions({"Zero", "One", "Two"});
    dropdown.OnValueChanged().AddListener([this](int v) { journal.push_back("value:" + std::to_string(v)); });
    EXPECT_EQ(caption->GetText(), "Zero");

    Tap(Centre(dropdown));
    ASSERT_TRUE(dropdown.IsExpanded());
    std::vector<Toggle*> items;
    dropdown.ListToggles(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn());
    scene.Step();  // the list lays out
    const glm::vec2 two = Centre(*items[2]);
    // The drop-down's lower edge is at y = 800 and y grows upwards. The third option has two full
    // items above it, so its centre is 2.5 item heights below that edge.
    EXPECT_NEAR(two.y, 800.0f - 2.5f * dropdown.ItemHeight(), 0.01f) << "options hang under the drop-down";
    Tap(two);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption->GetText(), "Two");
    EXPECT_EQ(journal, (Journal{"value:2"}));

    Tap(Centre(dropdown));
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({1900, 100});  // outside: the blocker closes the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);

    // As the value does not change, this must not be mistaken for a new choice: 7 becomes 2, the
    // index of the last of three options.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2) << "clamped to the last option, which it already was";
    dropdown.ClearOptions();
    EXPECT_EQ(caption->GetText(), "");
}

namespace {

// Buttons pressed by named input buttons: the top-most one a tap could reach wins.
class Shortcuts : public UiFixture {
protected:
    Engine::Button& MakeButton(const std::string& name, Engine::Canvas& on, glm::vec2 at, std::vector<std::string>& pressed) {
        Engine::Image& face = MakeImage(name, on.GetTransform(), at, {100, 100});
        auto* button = face.GetSceneObject().AddComponent<Engine::Button>();
        // The list is held by reference and must outlive the button's clicks, while the name is
        // copied.
        button->OnClick().AddListener([&pressed, name] { pressed.push_back(name); });
        return *button;
    }
    // Held for one frame and released in the next, so every call counts as one new press.
    void Press(std::string_view inputButton) {
        input.SetButton(inputButton, true);
        scene.Step();
        input.SetButton(inputButton, false);
        scene.Step();
    }
    std::vector<std::string> pressed;
};

TEST_F(Shortcuts, TheTopMostReachableButtonWithTheShortcutIsPressedOnce) {
    Events();
    Engine::Canvas& below = MakeCanvas("Below");
    Engine::Canvas& above = MakeCanvas("Above");
    // The sorting order puts this canvas on top, so its Close button comes before Back when both
    // take "Cancel".
    above.SetSortingOrder(5);
    Engine::Button& back = MakeButton("Back", below, {0, 0}, pressed);
    Engine::Button& close = MakeButton("Close", above, {500, 500}, pressed);
    Engine::Button& confirm = MakeButton("Other", above, {800, 800}, pressed);
    back.AddShortcut("Cancel");
    close.AddShortcut("Cancel");
    close.AddShortcut("Pause");

    Press("Cancel");
    EXPECT_EQ(pressed, std::vector<std::string>{"Close"}) << "the one drawn on top";
    Press("Pause");
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close", "Close"}));

    close.SetInteractable(false);
    Press("Cancel");
    EXPECT_EQ(pressed.back(), "Back") << "a button that takes no input is passed over";
    close.SetInteractable(true);

    // Covered where a tap would land: not reachable, so not pressed.
    MakeImage("Cover", above.GetTransform(), {0, 0}, {200, 200});
    // With Close inactive, Back is the only candidate left for "Cancel", and the cover spans its
    // whole area from (0,0) to (100,100). The press must be lost and not go through to it.
    close.GetSceneObject().SetActive(false);
    pressed.clear();
    Press("Cancel");
    EXPECT_TRUE(pressed.empty());
    Press("Pause");
    EXPECT_TRUE(pressed.empty()) << "Back has no Pause shortcut";

    // Confirm presses the button that takes it.
    Press("Fire1");
    // "Fire1" does nothing until a button has been given it as a shortcut.
    EXPECT_TRUE(pressed.empty());
    confirm.AddShortcut("Fire1");
    Press("Fire1");
    EXPECT_EQ(pressed, std::vector<std::string>{"Other"});
}

} // namespace
