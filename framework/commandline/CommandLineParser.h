#pragma once

#include "framework/commandline/CommandLineOption.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel::CommandLine {

// Reads typed options out of program arguments. Options are declared first; an argument names one
// with one dash, two or none, and the argument after it is its value. The parser keeps its own
// copies of the options, read back through Options() or FindOption() after Parse().
class CommandLineParser {
public:
    CommandLineParser() = default;

    // False (nothing declared) when an option of that name exists already, or when the name is
    // empty or starts with a dash (no argument could name it; logged).
    bool AddOption(const CommandLineOption& option);
    // Declaration order.
    const std::vector<CommandLineOption>& Options() const { return _options; }
    const CommandLineOption* FindOption(std::string_view name) const;

    // Fills the options from the arguments. Only the first mention of an option is read, and an
    // argument that names an option is never taken as a value. True when every required option is
    // valid afterwards (an empty list too has to satisfy them). Options keep what a parse wrote.
    bool Parse(std::span<const std::string> arguments);
    // Empty after a successful parse; otherwise "Invalid or missing options:" and a line for every
    // option that is not valid, in declaration order.
    std::string ErrorMessage() const;

    // Whether the text, leading dashes removed, is a declared option's name.
    bool IsArgumentAnOption(std::string_view text) const;
    // Readers of a value argument: false (and 0, false or none) for an empty text, an option, or
    // a text that does not read.
    bool GetInt(std::string_view text, int32_t& value) const;
    bool GetBool(std::string_view text, bool& value) const;
    bool GetFloat(std::string_view text, float& value) const;
    // A path, whether or not it exists.
    bool GetInfo(std::string_view text, std::optional<std::filesystem::path>& value) const;

private:
    CommandLineOption* Find(std::string_view name);
    void ReadValue(CommandLineOption& option, const std::string* next) const;

    std::vector<CommandLineOption> _options;
    bool _successful = false;
};

} // namespace Zorvex::Tandrel::CommandLine
