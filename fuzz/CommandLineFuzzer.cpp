// Program arguments, one per line of the input, read by the framework's parser against options
// of every kind.
#include "framework/commandline/CommandLineParser.h"
#include "fuzz/support/Fuzz.h"

#include <optional>
#include <string>
#include <vector>

using KorvoFuzz::Fuzz;
using namespace Zorvex::Tandrel::CommandLine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    const std::vector<std::string> arguments = Fuzz::Split(Fuzz::Text(data, size), '\n');
    // A new parser for each input, so an option found in one run cannot still count as found in
    // the next.
    CommandLineParser parser;
    parser.AddOption(CommandLineOption(CommandLineOptionType::Flag, "headless", "no window"));
    parser.AddOption(CommandLineOption(CommandLineOptionType::Integer, "frames", "frames to run"));
    // The fourth constructor argument is given only here, so the run covers both its default and
    // true.
    parser.AddOption(CommandLineOption(CommandLineOptionType::Integer, "seed", "random seed", true));
    parser.AddOption(CommandLineOption(CommandLineOptionType::Boolean, "sound", "sound on"));
    parser.AddOption(CommandLineOption(CommandLineOptionType::Float, "scale", "time scale"));
    parser.AddOption(CommandLineOption(CommandLineOptionType::String, "name", "player name"));
    parser.AddOption(CommandLineOption(CommandLineOptionType::File, "config", "settings file"));
    parser.AddOption(CommandLineOption(CommandLineOptionType::Directory, "data-dir", "data folder"));
    const bool parsed = parser.Parse(arguments);
    // The equality works both ways: a success that leaves a message fails the check, and so does a
    // failure without one.
    Fuzz::Require(parsed == parser.ErrorMessage().empty(), "a parse fails exactly when it has something to say");
    for (const CommandLineOption& option : parser.Options()) {
        (void)option.ToString();
        // An implication written as an or: only "valid but not found" fails. An option that was
        // found yet is not valid, such as one with an unusable value, passes.
        Fuzz::Require(!option.IsValid() || option.WasFound(), "only an option that was found is valid");
    }
    // Hands each raw argument straight to the converters, whatever the parse made of it. The
    // results are dropped, since the point is that any text can go through them without a crash.
    // The variables are declared inside the loop, so no value carries over from the argument
    // before.
    for (const std::string& argument : arguments) {
        int32_t i = 0;
        bool b = false;
        float f = 0;
        std::optional<std::filesystem::path> p;
        (void)parser.IsArgumentAnOption(argument);
        (void)parser.GetInt(argument, i);
        (void)parser.GetBool(argument, b);
        (void)parser.GetFloat(argument, f);
        (void)parser.GetInfo(argument, p);
    }
    return 0;
}
