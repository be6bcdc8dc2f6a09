/*
 * Turns the program's arguments into an AppOptions value and settles the seed a run uses. Parse
 * goes through the list once from left to right: a flag sets a field, and an option with a value
 * also takes the argument after it. The first bad argument ends the parse with no result and a
 * message in `error`, so a caller never sees half-read options. Script date lines pass through
 * ParseDate too, so they accept the same days as --date.
 */
#include "app/AppOptions.h"

#include "game/data/records/DateText.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <random>

namespace {

// The whole text has to be the number. For "12x" from_chars stops before the x, so `ptr` is not
// `end` and the answer is false, although `out` already holds 12. Empty text, a leading space or
// plus sign and a value too large for T fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value, so the loop's own increment then skips it. The next argument
        // is taken as it stands, even one that looks like an option: "--data-dir --report" names a
        // folder "--report". On null `error` is already set and the caller just returns.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            int frames = 0;
            // UntilQuit is -1, so -1 and 0 pass while -2 is refused.
            if (!ParseNumber(*v, frames) || frames < UntilQuit) {
                error = "--frames takes a whole number of zero or more, or -1 to run until quit";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            // An empty path would otherwise quietly mean the default folder, the player's real one.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty path";
                return std::nullopt;
            }
            options.dataDir = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            uint64_t seed = 0;
            // For an unsigned type from_chars accepts no minus sign, so "-1" is refused rather
            // than wrapped to a huge seed.
            if (!ParseNumber(*v, seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--date") {
            const std::string* v = value("--date");
            if (!v) return std::nullopt;
            options.date = ParseDate(*v);
            // An empty date means the machine's clock, so a date that cannot be read has to stop
            // here instead of being left empty.
            if (!options.date) {
                error = "--date takes " + std::string(DateFormatHint) + ", not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--script") {
            const std::string* v = value("--script");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
            options.script = *v;
        } else if (arg == "--report") {
            options.report = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    // A repeated option overwrites the earlier one, so the last wins. --help does not end the
    // loop, and a bad argument after it is still an error.
    return options;
}

std::optional<Engine::LocalDateTime> AppOptions::ParseDate(const std::string& text) {
    return Zorvex::Project::DateText::ParseDate(text);
}

uint64_t AppOptions::SeedToUse() const {
    // Tests whether a seed was given, not its value, so --seed 0 counts.
    if (seed) return *seed;
    try {
        std::random_device device;
        // Two 32-bit draws fill the upper and the lower half: 1 and 2 give 0x100000002.
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
        return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

const char* AppOptions::Usage() {
    // The 600 here is plain text, not taken from DefaultHeadlessFrames, so the two have to be
    // changed together. main adds no newline, so the text ends with its own.
    return "usage: app [--headless] [--fullscreen] [--frames N] [--data-dir PATH] [--seed N]\n"
           "           [--date YYYY-MM-DD] [--script FILE] [--report]\n"
           "  --headless       run without a window, on a fixed 1/60 s clock (also what\n"
           "                   happens when no display is there: no DISPLAY or\n"
           "                   WAYLAND_DISPLAY, or no window can be opened)\n"
           "  --fullscreen     start the window full screen (F11 toggles it)\n"
           "  --frames N       stop after N frames; -1 runs until quit (headless: until\n"
           "                   SIGTERM, SIGINT or SIGHUP, or the game quits). Without it a\n"
           "                   window game runs until quit and a headless one stops after\n"
           "                   600 frames (with --script: when the script ends)\n"
           "  --data-dir PATH  folder for saved progress and settings\n"
           "  --seed N         seed of the random source, to replay a run (--report prints\n"
           "                   the one used); without it each run draws its own\n"
           "  --date DAY       set the game clock to DAY (YYYY-MM-DD), from its noon on, for\n"
           "                   the weekly challenge and the daily check-in\n"
           "  --script FILE    play the input script in FILE into the game (see the README);\n"
           "                   the run ends when the script does\n"
           "  --report         at the end also print the seed, the game's score record\n"
           "                   (score, touchdowns, attempts left), the best scores stored,\n"
           "                   the weekly score and the weekly best scores stored\n";
}
