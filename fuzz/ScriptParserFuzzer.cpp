// Input scripts as `app --script` reads them: any text, read into steps or refused with the line.
#include "app/ScriptParser.h"
#include "engine/input/KeyCode.h"
#include "fuzz/support/Fuzz.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

using KorvoFuzz::Fuzz;

namespace {

// Infinity and NaN both fail, in either coordinate.
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    const std::string_view text = Fuzz::Text(data, size);
    // Counts lines the way the checks below need them: a last line without a newline counts, and a
    // closing newline opens no further line. "a\nb" gives 2, "a\n" gives 1 and an empty text gives
    // 0.
    size_t lines = 0;
    for (size_t at = 0; at < text.size(); ++lines) {
        const size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    std::string error;
    const auto steps = ScriptParser::Parse(text, error);
    // With an empty text the count is 0 and no line number can lie between 1 and 0, so an empty
    // script has to be accepted.
    if (!steps) {
        constexpr std::string_view prefix = "script line ";
        Fuzz::Require(error.starts_with(prefix), "a refusal names the line");
        size_t line = 0;
        // The prefix was required just above, so this pointer stays inside the message.
        const char* digits = error.data() + prefix.size();
        const auto [end, ec] = std::from_chars(digits, error.data() + error.size(), line);
        Fuzz::Require(ec == std::errc() && line >= 1 && line <= lines && std::string_view(end).starts_with(": "),
                      "the line a refusal names is one of the script's");
        return 0;
    }
    Fuzz::Require(steps->size() <= lines, "at most one step a line");
    int last = 0;
    for (const ScriptParser::Step& step : *steps) {
        using Kind = ScriptParser::Kind;
        // Starting from 0, the strict comparison makes the first step's line at least 1 and
        // forbids two steps on one line; gaps are fine, as for lines that give no step.
        Fuzz::Require(step.line > last && static_cast<size_t>(step.line) <= lines, "steps keep the order of their lines");
        last = step.line;
        switch (step.kind) {
        // A plain wait may be 0, unlike the waits and holds below, which need at least 1.
        case Kind::Wait: Fuzz::Require(step.number >= 0, "a wait is never negative"); break;
        case Kind::TapElement:
        case Kind::WaitFor:
        case Kind::WaitMode:
        case Kind::HoldButton:
            Fuzz::Require(step.number >= 1, "a wait or hold lasts at least a frame");
            break;
        case Kind::HoldAxis:
            Fuzz::Require(step.number >= 1, "a hold lasts at least a frame");
            Fuzz::Require(std::isfinite(step.value), "an axis is held at a number");
            break;
        case Kind::TapAt: Fuzz::Require(Finite(step.from), "a tap is at a point on the screen"); break;
        case Kind::Drag:
            Fuzz::Require(step.number >= 1 && Finite(step.from) && Finite(step.to), "a drag runs between points in frames");
            break;
        case Kind::Key: Fuzz::Require(Engine::IsValidKey(step.key), "a key step names a key"); break;
        case Kind::PrefInt:
        case Kind::PrefString: break;
        }
    }
    return 0;
}
