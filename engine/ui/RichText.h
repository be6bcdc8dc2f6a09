#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of plain text with one style.
struct TextRun {
    size_t start = 0;   // byte offset in the plain text
    size_t length = 0;  // bytes
    bool hasColor = false;
    Color color;        // when hasColor; otherwise the text's own colour applies
    bool bold = false;
    bool italic = false;
    float size = 0.0f;  // 0: the text's own font size

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Markup of UI text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=#RGBA> or a colour
// name (<color=red>), <b>, <i> and <size=N>, each closed by its </tag> and nestable. A tag that is
// malformed, unknown or closes nothing open stays in the text as written; tags left open run to
// the end. Line breaks are plain "\n" characters and pass through.
class RichText {
public:
    // Fills `plain` with the visible text and `runs` with consecutive styled stretches covering it
    // (adjacent stretches of the same style merged). Both are cleared first.
    static void Parse(std::string_view markup, std::string& plain, std::vector<TextRun>& runs);
    // The visible text alone.
    static std::string StripTags(std::string_view markup);

    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a known colour name; none otherwise.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace Engine
