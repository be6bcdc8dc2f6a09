/*
 * Edits one line of text from the keyboard while focused. Typing, deletion and changes of limit or
 * content type go through Apply, which filters the whole text, stores it, refreshes the label and
 * then notifies listeners. Focus starts in ActivateInputField and ends in DeactivateInputField,
 * whether a click, submit, deselect, disable or key press leads there; _focused gates typing and
 * deletion in between.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

} // namespace

// The text accepted so far decides what may follow: a minus only at the start, a separator only
// once. As a decimal, 1-2.3.4 becomes 12.34.
bool InputField::Accepts(char32_t c, const std::string& sofar) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    switch (_contentType) {
    case ContentType::Standard: return true;
    case ContentType::Alphanumeric: return IsDigit(c) || IsLetter(c);
    case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && sofar.empty());
    case ContentType::DecimalNumber:
        if (IsDigit(c) || (c == U'-' && sofar.empty())) return true;
        return (c == U'.' || c == U',') && sofar.find_first_of(".,") == std::string::npos;
    }
    return false;
}

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = Utf8::Next(text, i);
        // Counts accepted characters, not bytes or rejected input: a limit of 3 on an integer
        // field turns 1a23 into 123. A limit of 0 means no limit.
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit)) break;
        if (!Accepts(c, out)) continue;
        Utf8::Append(out, c);
        ++count;
    }
    return out;
}

void InputField::Apply(std::string text, bool notify) {
    std::string filtered = Filter(text);
    if (filtered == _text) {
        UpdateLabel();
        return;
    }
    // Text and label are updated before the event, so a listener sees the new state.
    _text = std::move(filtered);
    UpdateLabel();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        Log::Error("InputField " + Name() + ": character limit cannot be negative");
        return;
    }
    _characterLimit = limit;
    // Existing text must obey the new limit: abcdef under a limit of 4 becomes abcd, and listeners
    // are told.
    Apply(_text, true);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Apply(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = _textComponent.Get()) {
        // What the player typed is shown as typed, not as markup.
        label->SetSupportRichText(false);
        label->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection call below, so that a call back into this method returns at once.
    _focused = true;
    _textAtFocus = _text;
    if (EventSystem* es = EventSystem::TryCurrent(GetScene()); es && es->CurrentSelectedObject() != &GetSceneObject())
        es->SetSelectedObject(&GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that ends the edit again does nothing and one focus
    // reports one end.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::ProcessText(std::string_view utf8) {
    if (!_focused) return;
    std::string next = _text;
    next.append(utf8);
    // The old and new text are filtered together, so the limit and the one-separator rule hold
    // across both.
    Apply(std::move(next), true);
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    std::string next = _text;
    // Drop the last whole character.
    size_t cut = next.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
    // The cut now stands on the first byte of the last character: for the bytes 61 C3 A9 it moves
    // from 2 to 1, leaving only the 61.
    next.resize(cut);
    Apply(std::move(next), true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (_focused) {
        DeactivateInputField();
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused) return;
    ReadKeyboard();
    eventData.Use();
}

void InputField::ReadKeyboard() {
    const Input& input = Input::Of(GetScene());
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    std::string typed;
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k) {
        if (!input.GetKeyDown(static_cast<KeyCode>(k))) continue;
        // Needs the letter key codes to be consecutive: C is 2 past A and gives c, or C with
        // shift.
        typed.push_back(static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A))));
    }
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (input.GetKeyDown(static_cast<KeyCode>(k))) typed.push_back(static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    if (input.GetKeyDown(KeyCode::Space)) typed.push_back(' ');
    // The characters of one frame go in together, so they cause at most one change event.
    if (!typed.empty()) ProcessText(typed);
    if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
    if (input.GetKeyDown(KeyCode::Escape)) {
        // The text is restored before the edit ends, so end-edit listeners receive the restored
        // text and not the abandoned one.
        Apply(_textAtFocus, true);
        DeactivateInputField();
    } else if (input.GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

} // namespace Engine
