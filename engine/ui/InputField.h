#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine {

// A one-line text entry. A tap focuses it; while focused it takes typing (keys read from Input
// each frame while it is the selected object, or text handed to ProcessText by a backend), Return
// submits and ends the edit, Escape ends it keeping the text it had when focused. Every change of
// the text raises value-changed; ending the edit (submit, Escape, or losing the selection) raises
// end-edit with the final text. The character limit counts characters (0: none); the content
// type filters what may be typed. Its text component shows the text, the placeholder shows while
// the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    InputField() = default;

    const std::string& GetText() const { return _text; }
    // Applies the limit and content type; raises value-changed when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    // 0 for no limit; refused below 0. A shorter limit cuts the current text.
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing: each character is checked against the content type and the limit.
    void ProcessText(std::string_view utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c, const std::string& sofar) const;
    std::string Filter(std::string_view text) const;
    void Apply(std::string text, bool notify);
    void UpdateLabel();
    void ReadKeyboard();

    std::string _text;
    std::string _textAtFocus;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

} // namespace Engine
