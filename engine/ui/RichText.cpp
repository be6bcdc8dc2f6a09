/*
 * Splits markup into plain text and a list of style runs in one pass from left to right. Text
 * between angle brackets is offered to the parser as a tag: an accepted tag changes the current
 * style and vanishes, a refused one is copied out as ordinary characters. Opening a tag stacks the
 * style in force before it, and closing restores that style. Runs grow only as characters are
 * appended, so tags around nothing leave no run behind.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Style {
    bool hasColor = false;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;

    friend bool operator==(const Style&, const Style&) = default;
};

// Keeps the whole style from before the tag, so closing needs no separate undo for each kind and
// outer values come back by themselves.
struct OpenTag {
    TagKind kind;
    Style previous;
};

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 17> Names{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Removes one pair of quotes, and only when both ends match. A lone quote stays in the value, so
// `"red` names no colour and its tag remains as text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The casts matter: std::tolower is undefined for negative values, which plain char can give for
// bytes above 127.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

class Parser {
public:
    Parser(std::string& plain, std::vector<TextRun>& runs) : _plain(plain), _runs(runs) {}

    void Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                const size_t close = markup.find('>', i + 1);
                if (close != std::string_view::npos && Apply(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a refused tag only this one character is copied and the scan goes on right
            // behind it, so a tag further in is still found: "<x<b>" gives the text "<x" and then
            // opens bold.
            Append(markup[i]);
            ++i;
        }
    }

private:
    bool Apply(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') return Close(tag.substr(1));
        if (EqualsIgnoreCase(tag, "b")) return Open(TagKind::Bold, [](Style& s) { s.bold = true; });
        if (EqualsIgnoreCase(tag, "i")) return Open(TagKind::Italic, [](Style& s) { s.italic = true; });
        if (StartsWith(tag, "color=")) {
            const auto color = RichText::ParseColor(Unquote(tag.substr(6)));
            if (!color) return false;
            return Open(TagKind::Color, [&](Style& s) {
                s.hasColor = true;
                s.color = *color;
            });
        }
        if (StartsWith(tag, "size=")) {
            const std::string_view value = Unquote(tag.substr(5));
            float size = 0.0f;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The end check refuses trailing text such as "12px". The negated comparison also
            // catches NaN, which from_chars can parse, as it can infinity.
            if (error != std::errc() || end != value.data() + value.size() || !(size > 0.0f) || !std::isfinite(size))
                return false;
            return Open(TagKind::Size, [&](Style& s) { s.size = size; });
        }
        return false;
    }

    template <class Change>
    bool Open(TagKind kind, Change&& change) {
        // The style must be saved before `change` runs, or closing the tag would restore the
        // changed style.
        _open.push_back({kind, _style});
        change(_style);
        return true;
    }

    // Only the innermost open tag can be closed. In "<b><i>x</b>" italic is on top, so "</b>" is
    // refused and stays in the text.
    bool Close(std::string_view name) {
        if (_open.empty()) return false;
        const TagKind top = _open.back().kind;
        const bool matches = (top == TagKind::Bold && EqualsIgnoreCase(name, "b")) ||
                             (top == TagKind::Italic && EqualsIgnoreCase(name, "i")) ||
                             (top == TagKind::Color && EqualsIgnoreCase(name, "color")) ||
                             (top == TagKind::Size && EqualsIgnoreCase(name, "size"));
        if (!matches) return false;
        _style = _open.back().previous;
        _open.pop_back();
        return true;
    }

    void Append(char c) {
        // Styles are compared when a character arrives, not when a tag does: "a<b></b>c" yields a
        // single run of length 2.
        if (_runs.empty() || !SameStyle(_runs.back())) {
            TextRun run;
            // Taken before the character is added, so each run starts exactly where the one before
            // it ends.
            run.start = _plain.size();
            run.hasColor = _style.hasColor;
            run.color = _style.color;
            run.bold = _style.bold;
            run.italic = _style.italic;
            run.size = _style.size;
            _runs.push_back(run);
        }
        _plain.push_back(c);
        ++_runs.back().length;
    }

    bool SameStyle(const TextRun& run) const {
        // Without a colour in force the stored colour value is ignored, since it has no effect on
        // the text.
        return run.hasColor == _style.hasColor && (!run.hasColor || run.color == _style.color) &&
               run.bold == _style.bold && run.italic == _style.italic && run.size == _style.size;
    }

    // Both references belong to the caller, so the parser must not outlive them.
    std::string& _plain;
    std::vector<TextRun>& _runs;
    std::vector<OpenTag> _open;
    Style _style;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const NamedColor& n : Names)
            if (EqualsIgnoreCase(n.name, value)) return n.color;
        return std::nullopt;
    }
    const std::string_view hex = value.substr(1);
    // All digits are checked first, so the lambdas below never compute with HexDigit's -1.
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
    const auto pair = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    // Multiplying by 17 doubles the digit, so the short form reaches the full range: "f" gives 255
    // and "8" gives 136, the same as "88".
    const auto single = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
    switch (hex.size()) {
    case 3: return Color{single(0), single(1), single(2), 1.0f};
    case 4: return Color{single(0), single(1), single(2), single(3)};
    case 6: return Color{pair(0), pair(2), pair(4), 1.0f};
    case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
    default: return std::nullopt;
    }
}

void RichText::Parse(std::string_view markup, std::string& plain, std::vector<TextRun>& runs) {
    // `markup` must not be a view into `plain`, which is emptied before the markup is read.
    plain.clear();
    runs.clear();
    Parser(plain, runs).Run(markup);
}

std::string RichText::StripTags(std::string_view markup) {
    std::string plain;
    std::vector<TextRun> runs;
    Parse(markup, plain, runs);
    return plain;
}

} // namespace Engine
