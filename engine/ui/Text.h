#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A label. With rich text on (the default) the string's markup (<color=...>, <b>, <i>, <size=...>)
// is parsed into coloured runs over the plain text; "\n" breaks lines. Lines wrap at the
// rectangle's width unless the horizontal overflow says otherwise. Measuring uses the text's font
// (the UI system's default font when it has none), which offers its preferred size to layouts.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };

    // One laid-out line: a byte range of the plain text and its width.
    struct Line {
        size_t start = 0;
        size_t length = 0;
        float width = 0.0f;
    };

    Text() = default;

    // The string as set, markup included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The visible characters: the string without its markup (the string itself with rich text off).
    const std::string& PlainText() const { return _plain; }
    // Styled stretches covering the plain text.
    const std::vector<TextRun>& Runs() const { return _runs; }

    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);
    int FontSize() const { return _fontSize; }
    // Refused (logged) below 1.
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    const std::shared_ptr<const Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const Font> font);
    // The font used for measuring: the text's own, else the UI system's default.
    const Font& MeasuringFont() const;
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalOverflow GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow);

    // Lines of the plain text laid out `width` wide (no wrapping for a width of 0 or less, or
    // with overflow), into `lines` (cleared first).
    void ComputeLines(float width, std::vector<Line>& lines) const;
    // Lines at the rectangle's current width.
    int LineCount() const;
    float LineHeight() const;

    // The widest line, unwrapped.
    float PreferredWidth() const override;
    // Every line at the rectangle's width.
    float PreferredHeight() const override;

private:
    void Reparse();
    void Changed();
    float CharSize(size_t byteIndex) const;
    float Measure(size_t begin, size_t end) const;
    template <class Emit>
    void BreakLines(float width, Emit&& emit) const;
    template <class Emit>
    void BreakParagraph(size_t begin, size_t end, float width, Emit& emit) const;
    float WrapWidth() const;

    std::string _text;
    std::string _plain;
    std::vector<TextRun> _runs;
    bool _richText = true;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    std::shared_ptr<const Font> _font;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    float _lineSpacing = 1.0f;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
};

} // namespace Engine
