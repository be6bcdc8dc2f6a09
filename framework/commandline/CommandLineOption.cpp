/*
 * Builds command line options and renders them as text. The shorter constructors delegate to the
 * full one, filling in an empty description and "not required". ToString takes its value part from
 * ValueText, which reads only the field matching the option's type.
 */
#include "framework/commandline/CommandLineOption.h"

#include "framework/utils/EnumUtils.h"

#include <fmt/format.h>

#include <system_error>

namespace Zorvex::Tandrel::CommandLine {

namespace {

std::string FullPath(const std::optional<std::filesystem::path>& path) {
    if (!path) return {};
    std::error_code error;
    // The error_code form reports failure without throwing, so a path that cannot be made absolute
    // is shown as it was given.
    const auto absolute = std::filesystem::absolute(*path, error);
    return error ? path->string() : absolute.string();
}

} // namespace

CommandLineOption::CommandLineOption(CommandLineOptionType type, std::string name)
    : CommandLineOption(type, std::move(name), std::string(), false) {}

CommandLineOption::CommandLineOption(CommandLineOptionType type, std::string name, std::string description)
    : CommandLineOption(type, std::move(name), std::move(description), false) {}

CommandLineOption::CommandLineOption(CommandLineOptionType type, std::string name, std::string description,
                                     bool required)
    : _optionType(type), _name(std::move(name)), _description(std::move(description)), _required(required) {}

std::string CommandLineOption::ValueText() const {
    switch (_optionType) {
    case CommandLineOptionType::Integer: return fmt::format("{}", _intValue);
    case CommandLineOptionType::Boolean: return _boolValue ? "True" : "False";
    case CommandLineOptionType::Float: return fmt::format("{}", _floatValue);
    // An unset string and an empty one both give empty text.
    case CommandLineOptionType::String: return _stringValue.value_or(std::string());
    case CommandLineOptionType::File: return FullPath(_fileValue);
    case CommandLineOptionType::Directory: return FullPath(_directoryValue);
    case CommandLineOptionType::Flag: return {};
    }
    // Reached when the type matches no case above, such as an out-of-range integer cast to the
    // enumeration.
    return {};
}

std::string CommandLineOption::ToString() const {
    // A type without a name is printed as its number, so 42 would read "Type: 42".
    const auto typeName = EnumUtils::GetName(_optionType);
    return fmt::format("Name: {}, Type: {}, Valid: {}, Value: {}", _name,
                       typeName ? std::string(*typeName) : std::to_string(static_cast<int>(_optionType)),
                       IsValid() ? "True" : "False", ValueText());
}

} // namespace Zorvex::Tandrel::CommandLine
