/*
 * Keeps a label's string, its plain text and the styled runs over it in step, and measures how the
 * plain text breaks into lines. Setters store a value and mark the visuals dirty, and the layout
 * too where the measured size may change; a new string is parsed before that. Measuring splits the
 * text at newlines, wraps each paragraph by adding up character advances, and hands each line to a
 * callback that stores, counts or compares it.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Reparse();
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    if (_richText == richText) return;
    _richText = richText;
    Reparse();
    Changed();
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        Log::Error("Text " + Name() + ": font size must be at least 1; kept " + std::to_string(_fontSize));
        return;
    }
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (_fontStyle == style) return;
    _fontStyle = style;
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (_font == font) return;
    _font = std::move(font);
    Changed();
}

const Font& Text::MeasuringFont() const {
    if (_font) return *_font;
    return *GetScene().Service<UISystem>().DefaultFont();
}

void Text::SetAlignment(TextAnchor alignment) {
    // Alignment does not enter the measuring, so the layout is left alone.
    _alignment = alignment;
    SetVisualDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (!std::isfinite(spacing)) {
        Log::Error("Text " + Name() + ": line spacing must be finite");
        return;
    }
    _lineSpacing = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    _horizontalOverflow = overflow;
    Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    _verticalOverflow = overflow;
    SetVisualDirty();
}

void Text::Reparse() {
    if (_richText) {
        RichText::Parse(_text, _plain, _runs);
        return;
    }
    _plain = _text;
    _runs.clear();
    // An empty string gets no run, so this path leaves no run of zero length.
    if (_plain.empty()) return;
    TextRun run;
    run.length = _plain.size();
    _runs.push_back(run);
}

void Text::Changed() {
    SetVisualDirty();
    SetLayoutDirty();
}

// A run size of 0 or less means the label's own font size. With font size 14 and a run over bytes
// 5 to 7 of size 30, byte 6 gives 30 and byte 4 gives 14.
float Text::CharSize(size_t byteIndex) const {
    for (const TextRun& run : _runs)
        if (byteIndex >= run.start && byteIndex < run.start + run.length)
            return run.size > 0.0f ? run.size : static_cast<float>(_fontSize);
    return static_cast<float>(_fontSize);
}

float Text::Measure(size_t begin, size_t end) const {
    const Font& font = MeasuringFont();
    const std::string_view text = _plain;
    float width = 0.0f;
    size_t i = begin;
    while (i < end) {
        // Next moves i past the character, so its first byte is kept for the size lookup.
        const size_t at = i;
        width += font.Advance(Utf8::Next(text, i), CharSize(at));
    }
    return width;
}

float Text::WrapWidth() const {
    // A width of 0 tells BreakParagraph not to wrap.
    if (_horizontalOverflow == HorizontalOverflow::Overflow) return 0.0f;
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect().width : 0.0f;
}

// Fills a line until the next character would pass the width, cuts there and starts again. With
// width 5 and advances of 1, "aaa bbb" overflows at byte 5, is cut at the space at byte 3, and
// gives "aaa" and "bbb".
template <class Emit>
void Text::BreakParagraph(size_t begin, size_t end, float width, Emit& emit) const {
    if (width <= 0.0f || _horizontalOverflow == HorizontalOverflow::Overflow) {
        emit(Line{begin, end - begin, Measure(begin, end)});
        return;
    }
    const Font& font = MeasuringFont();
    const std::string_view text = _plain;
    size_t lineStart = begin;
    while (true) {
        float used = 0.0f;
        size_t lastSpace = std::string_view::npos;
        size_t i = lineStart;
        bool broke = false;
        while (i < end) {
            size_t next = i;
            const char32_t cp = Utf8::Next(text, next);
            const float advance = font.Advance(cp, CharSize(i));
            if (cp == U' ') {
                // A space is recorded but does not cause a break itself, even past the width; the
                // next visible character does.
                lastSpace = i;
            } else if (used + advance > width && i > lineStart) {
                // Break after the last space of the line, or inside a word longer than the line.
                const size_t cut = lastSpace != std::string_view::npos && lastSpace > lineStart ? lastSpace : i;
                // The cut is at the last space seen, so earlier spaces of the same gap are still
                // before it: with two spaces after "aa", the cut is byte 3 and the line ends at
                // byte 2.
                size_t trimmed = cut;
                while (trimmed > lineStart && text[trimmed - 1] == ' ') --trimmed;
                emit(Line{lineStart, trimmed - lineStart, Measure(lineStart, trimmed)});
                // Either cut lies beyond the old line start, so each round moves forward and the
                // loop ends.
                lineStart = cut;
                while (lineStart < end && text[lineStart] == ' ') ++lineStart;
                broke = true;
                break;
            }
            used += advance;
            i = next;
        }
        if (!broke) {
            // The paragraph's last line is not trimmed: its trailing spaces count in its length
            // and width.
            emit(Line{lineStart, end - lineStart, used});
            return;
        }
    }
}

template <class Emit>
void Text::BreakLines(float width, Emit&& emit) const {
    if (_plain.empty()) return;
    size_t start = 0;
    while (true) {
        size_t end = _plain.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = _plain.size();
        BreakParagraph(start, end, width, emit);
        if (last) return;
        // A newline at the end leaves one more, empty line: "a\n" gives two lines, while an empty
        // text gives none.
        start = end + 1;
    }
}

void Text::ComputeLines(float width, std::vector<Line>& lines) const {
    lines.clear();
    BreakLines(width, [&](const Line& line) { lines.push_back(line); });
}

int Text::LineCount() const {
    int count = 0;
    BreakLines(WrapWidth(), [&](const Line&) { ++count; });
    return count;
}

// Uses the label's font size alone; sizes set by runs change widths, not this height.
float Text::LineHeight() const { return MeasuringFont().LineHeight(static_cast<float>(_fontSize)) * _lineSpacing; }

float Text::PreferredWidth() const {
    float widest = 0.0f;
    BreakLines(0.0f, [&](const Line& line) { widest = std::max(widest, line.width); });
    return widest;
}

// Depends on the rectangle's current width when wrapping, so the width has to be settled before
// this is asked for.
float Text::PreferredHeight() const { return static_cast<float>(LineCount()) * LineHeight(); }

} // namespace Engine
