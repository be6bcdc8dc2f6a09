/*
 * Matches program arguments against declared options and turns the argument after a match into a
 * typed value. Parse walks the list, strips dashes, looks the name up and hands the option with
 * its following argument to ReadValue, which goes by the option's kind and stores the result in
 * the parser's own copy. A text that names a declared option is refused as a value, so options
 * have to be declared before Parse runs. ErrorMessage then reports from the state that Parse left
 * behind.
 */
#include "framework/commandline/CommandLineParser.h"

#include "engine/core/Log.h"

#include <charconv>
#include <type_traits>
#include <utility>
#include <fmt/format.h>

namespace Zorvex::Tandrel::CommandLine {

namespace {

std::string_view StripDashes(std::string_view text) {
    while (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a minus but not a plus.
std::string_view WithoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus and read as -5; the empty result makes
        // ReadNumber fail.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
    }
    return text;
}

template <class T>
bool ReadNumber(std::string_view text, T& value) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) return false;
    T number{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(text.data(), end, number, std::chars_format::general);
    } else {
        result = std::from_chars(text.data(), end, number);
    }
    // The whole text has to be used up: "12abc" stops at the "a" and fails, and so does a number
    // outside T's range, such as 3000000000 for int32_t. The output is written only past this
    // point, so the 0 set by GetInt or GetFloat stays on failure.
    if (result.ec != std::errc{} || result.ptr != end) return false;
    value = number;
    return true;
}

// Only the first text is folded, and only A to Z, so the second has to be given in lower case:
// "TRUE" matches "true", but not the other way round.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

} // namespace

bool CommandLineParser::AddOption(const CommandLineOption& option) {
    if (option.Name().empty() || option.Name().front() == '-') {
        Engine::Log::Warning("CommandLineParser: option name '" + option.Name() +
                             "' is empty or starts with a dash; not declared");
        return false;
    }
    if (FindOption(option.Name())) return false;
    // Adding may move the whole vector, so a pointer from an earlier FindOption must not be used
    // after this.
    _options.push_back(option);
    return true;
}

const CommandLineOption* CommandLineParser::FindOption(std::string_view name) const {
    for (const auto& option : _options)
        if (option.Name() == name) return &option;
    return nullptr;
}

CommandLineOption* CommandLineParser::Find(std::string_view name) {
    return const_cast<CommandLineOption*>(std::as_const(*this).FindOption(name));
}

bool CommandLineParser::IsArgumentAnOption(std::string_view text) const {
    const std::string_view name = StripDashes(text);
    return !name.empty() && FindOption(name) != nullptr;
}

bool CommandLineParser::GetInt(std::string_view text, int32_t& value) const {
    value = 0;
    // A negative number passes unless the rest of it names an option: "-5" is refused only when an
    // option called "5" is declared.
    if (text.empty() || IsArgumentAnOption(text)) return false;
    return ReadNumber(text, value);
}

bool CommandLineParser::GetFloat(std::string_view text, float& value) const {
    value = 0.0f;
    if (text.empty() || IsArgumentAnOption(text)) return false;
    return ReadNumber(text, value);
}

bool CommandLineParser::GetBool(std::string_view text, bool& value) const {
    value = false;
    if (text.empty() || IsArgumentAnOption(text)) return false;
    const std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true")) {
        value = true;
        return true;
    }
    return EqualsIgnoringCase(word, "false");
}

bool CommandLineParser::GetInfo(std::string_view text, std::optional<std::filesystem::path>& value) const {
    value.reset();
    if (text.empty() || IsArgumentAnOption(text)) return false;
    value = std::filesystem::path(text);
    return true;
}

void CommandLineParser::ReadValue(CommandLineOption& option, const std::string* next) const {
    switch (option.OptionType()) {
    case CommandLineOptionType::Integer: {
        int32_t value = 0;
        const bool read = next && GetInt(*next, value);
        if (read) option.SetIntValue(value);
        option.SetIsValid(read);
        break;
    }
    case CommandLineOptionType::Boolean: {
        bool value = false;
        const bool read = next && GetBool(*next, value);
        if (read) option.SetBoolValue(value);
        option.SetIsValid(read);
        break;
    }
    case CommandLineOptionType::Float: {
        float value = 0.0f;
        const bool read = next && GetFloat(*next, value);
        if (read) option.SetFloatValue(value);
        option.SetIsValid(read);
        break;
    }
    case CommandLineOptionType::String: {
        // An empty text is accepted here, unlike for the kinds that go through one of the Get
        // readers.
        const bool read = next && !IsArgumentAnOption(*next);
        if (read) option.SetStringValue(*next);
        option.SetIsValid(read);
        break;
    }
    case CommandLineOptionType::File:
    case CommandLineOptionType::Directory: {
        std::optional<std::filesystem::path> path;
        const bool read = next && GetInfo(*next, path);
        if (read) {
            if (option.OptionType() == CommandLineOptionType::File) {
                option.SetFileValue(std::move(path));
            } else {
                option.SetDirectoryValue(std::move(path));
            }
        }
        option.SetIsValid(read);
        break;
    }
    case CommandLineOptionType::Flag: option.SetIsValid(true); break;
    }
}

bool CommandLineParser::Parse(std::span<const std::string> arguments) {
    _successful = true;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = StripDashes(arguments[i]);
        if (name.empty()) continue;
        CommandLineOption* option = Find(name);
        // Nothing here clears WasFound, so a second Parse on the same parser also skips the
        // options found by the first.
        if (!option || option->WasFound()) continue;
        option->SetWasFound(true);
        // The last argument has no follower and passes null, which leaves every kind but Flag
        // invalid. The index does not skip the value: after "--count" with "5", the next turn
        // looks up "5" as a name, finds nothing and moves on, because a text that names an option
        // was never accepted as a value.
        ReadValue(*option, i + 1 < arguments.size() ? &arguments[i + 1] : nullptr);
    }
    // Checked for an empty list as well: a required option cannot be missing silently.
    for (const auto& option : _options)
        if (option.IsRequired() && !option.IsValid()) _successful = false;
    return _successful;
}

std::string CommandLineParser::ErrorMessage() const {
    // The flag starts out false, so before the first Parse this already returns the heading. Once
    // a required option fails, optional ones that were not given are listed too.
    if (_successful) return {};
    std::string message = "Invalid or missing options:\n";
    for (const auto& option : _options)
        if (!option.IsValid()) message += fmt::format("- '{}': {}\n", option.Name(), option.Description());
    return message;
}

} // namespace Zorvex::Tandrel::CommandLine
