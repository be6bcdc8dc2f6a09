/*
 * Turns script text into a list of steps in the order of their lines. Parse cuts the text at
 * newlines, Words splits a line into words, and a chain of branches picks the step's kind from the
 * first word and the word count, then fills the fields that kind uses. The first line that does
 * not fit ends the parse with its number in `error`. Form is checked here, not meaning: names of
 * elements, modes, axes and buttons are kept as written, and a date's text is left to
 * ScriptPlayer::Parse.
 */
#include "app/ScriptParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Splits a line into words; "double quotes" keep spaces inside one word; '#' outside quotes ends it.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    // An empty list is a blank or comment line, which Parse skips; no list at all is an unclosed
    // quote, which it reports.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting '\r' as a space lets files with Windows line ends parse the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape, so a quoted word cannot hold a quote. Two quotes side by side
            // give an empty word, the way to write an empty string preference.
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A plain word runs up to the next space, so a '#' or a quote inside it belongs to it:
            // Tile#2 is one word, not a word and a comment.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// The whole word must be a number that fits 32 bits: "5x", "+5" and "2147483648" are refused.
// `out` may be changed even then, as "5x" leaves 5 in it.
bool ToInt(const std::string& word, int32_t& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// A finite number: "nan" and "inf" are no place on the screen and no axis value.
bool ToFloat(const std::string& word, float& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

} // namespace

std::optional<Engine::KeyCode> ScriptParser::KeyNamed(std::string_view name) {
    using Engine::KeyCode;
    // Relies on the letter codes standing in a row in KeyCode, as the digits and F keys below do:
    // "C" is A + 2. Names are case-sensitive, so "a" is no key.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    if (name.size() >= 2 && name[0] == 'F') {
        // "F" alone was taken as a letter above. "F12" gives n = 12 and so F1 + 11, while "F13"
        // falls through to the table and finds nothing.
        int32_t n = 0;
        if (ToInt(std::string(name.substr(1)), n) && n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (n - 1));
    }
    // The size must match the entries: a spare slot would hold an empty name, and an empty `name`
    // would then match it.
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 9> Named{{
        {"Up", KeyCode::UpArrow}, {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Space", KeyCode::Space}, {"Enter", KeyCode::Return},
        {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
    }};
    for (const auto& [n, key] : Named)
        if (n == name) return key;
    return std::nullopt;
}

std::optional<std::vector<ScriptParser::Step>> ScriptParser::Parse(std::string_view text, std::string& error) {
    std::vector<Step> steps;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a further newline find gives npos, and min turns that into the end of the text,
        // so a last line needs no newline.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++number;
        const auto words = Words(line);
        const auto bad = [&](const std::string& why) {
            error = fmt::format("script line {}: {}", number, why);
            return std::nullopt;
        };
        if (!words) return bad("a quote is not closed");
        if (words->empty()) continue;
        const std::vector<std::string>& w = *words;
        const std::string& verb = w[0];
        Step step;
        step.line = number;
        // An optional last word: the frames a wait may last.
        const auto frames = [&](size_t at, int32_t& out) {
            // With the word absent the default of 1200 stands; with it present it must be at least
            // 1.
            out = DefaultWaitFrames;
            return w.size() <= at || (ToInt(w[at], out) && out > 0);
        };
        // The branches also test the word count, so a known verb with too many or too few words
        // reaches the last else and is reported as unreadable.
        if (verb == "date" && w.size() == 2) {
            step.kind = Kind::Date;
            step.text = w[1];
        } else if (verb == "pref" && w.size() == 4 && w[1] == "int") {
            step.kind = Kind::PrefInt;
            step.name = w[2];
            if (!ToInt(w[3], step.number)) return bad("pref int needs a whole number");
        } else if (verb == "pref" && w.size() == 4 && w[1] == "string") {
            step.kind = Kind::PrefString;
            step.name = w[2];
            step.text = w[3];
        } else if (verb == "wait" && w.size() == 2) {
            step.kind = Kind::Wait;
            // Zero is allowed here and ends in the frame the wait starts.
            if (!ToInt(w[1], step.number) || step.number < 0) return bad("wait needs a number of frames");
        } else if (verb == "tap" && w.size() == 3 && ToFloat(w[1], step.from.x) && ToFloat(w[2], step.from.y)) {
            // Has to come before the branch for names, which takes three words as well: "tap 100
            // 200" is a place, "tap PlayButton 200" an element with a wait of 200 frames.
            step.kind = Kind::TapAt;
        } else if (verb == "tap" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::TapElement;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("tap NAME takes a number of frames to wait after the name");
        } else if (verb == "wait-for" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::WaitFor;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("wait-for takes a number of frames after the name");
        } else if (verb == "wait-mode" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::WaitMode;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("wait-mode takes a number of frames after the mode");
        } else if (verb == "hold" && w.size() == 5 && w[1] == "axis") {
            step.kind = Kind::HoldAxis;
            step.name = w[2];
            if (!ToFloat(w[3], step.value) || !ToInt(w[4], step.number) || step.number < 1)
                return bad("hold axis NAME VALUE FRAMES");
        } else if (verb == "hold" && w.size() == 4 && w[1] == "button") {
            step.kind = Kind::HoldButton;
            step.name = w[2];
            if (!ToInt(w[3], step.number) || step.number < 1) return bad("hold button NAME FRAMES");
        } else if (verb == "key" && w.size() == 2) {
            step.kind = Kind::Key;
            const auto key = KeyNamed(w[1]);
            if (!key) return bad("no key is called " + w[1]);
            step.key = *key;
        } else if (verb == "drag" && w.size() == 6) {
            step.kind = Kind::Drag;
            // At least one frame is needed because ScriptPlayer::Run divides by this number.
            if (!ToFloat(w[1], step.from.x) || !ToFloat(w[2], step.from.y) || !ToFloat(w[3], step.to.x) ||
                !ToFloat(w[4], step.to.y) || !ToInt(w[5], step.number) || step.number < 1)
                return bad("drag X1 Y1 X2 Y2 FRAMES");
        } else {
            return bad("cannot read \"" + std::string(line) + "\"");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

