#include "engine/ui/Font.h"

#include "engine/ui/Utf8.h"

namespace Engine {

Font::Font(std::string name, float advanceEm, float lineHeightEm)
    : _name(std::move(name)), _advanceEm(advanceEm), _lineHeightEm(lineHeightEm) {}

float Font::Advance(char32_t codepoint, float fontSize) const {
    // Combining marks and zero-width characters take no room.
    if (codepoint == 0x200B || (codepoint >= 0x0300 && codepoint <= 0x036F)) return 0.0f;
    return _advanceEm * fontSize;
}

float Font::LineHeight(float fontSize) const { return _lineHeightEm * fontSize; }

float Font::LineWidth(std::string_view utf8Line, float fontSize) const {
    float width = 0.0f;
    size_t i = 0;
    while (i < utf8Line.size()) width += Advance(Utf8::Next(utf8Line, i), fontSize);
    return width;
}

const std::shared_ptr<const Font>& Font::Default() {
    // Immutable and shared by every text that names no font.
    static const std::shared_ptr<const Font> font = std::make_shared<const Font>();
    return font;
}

} // namespace Engine
