#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Metrics of a typeface, for laying out text. This base measures every character with one fixed
// advance (a fraction of the font size), which is what headless runs use; a backend that draws
// text derives a font that measures real glyphs.
class Font {
public:
    static constexpr float DefaultAdvanceEm = 0.5f;
    static constexpr float DefaultLineHeightEm = 1.15f;

    explicit Font(std::string name = "Default", float advanceEm = DefaultAdvanceEm,
                  float lineHeightEm = DefaultLineHeightEm);
    virtual ~Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    // Horizontal advance of one character at `fontSize`, in canvas units.
    virtual float Advance(char32_t codepoint, float fontSize) const;
    // Distance between the baselines of two lines at `fontSize`.
    virtual float LineHeight(float fontSize) const;
    // Width of one line of UTF-8 text (no line breaks in it).
    float LineWidth(std::string_view utf8Line, float fontSize) const;

    // The shared fixed-advance font that text uses when given none.
    static const std::shared_ptr<const Font>& Default();

private:
    std::string _name;
    float _advanceEm;
    float _lineHeightEm;
};

} // namespace Engine
