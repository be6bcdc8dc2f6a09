/*
 * Rebuilds a text with newlines in place of its break tags, and applies that once to the text
 * component on the same object, if there is one.
 */
#include "game/ui/widgets/RichTextLineBreak.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string_view>

std::string RichTextLineBreak::WithLineBreaks(std::string text) {
    constexpr std::string_view Tag = "<br>";
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    // For "a<br>b" the tag is at 1: "a" and a newline are copied, from becomes 5, and "b" follows
    // after the loop.
    for (size_t at = text.find(Tag); at != std::string::npos; at = text.find(Tag, from)) {
        out.append(text, from, at - from);
        out.push_back('\n');
        from = at + Tag.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

void RichTextLineBreak::OnStart() {
    if (Engine::Text* text = GetComponent<Engine::Text>()) text->SetText(WithLineBreaks(text->GetText()));
}
