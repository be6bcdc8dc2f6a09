/*
 * Holds one option's declaration beside the outcome of reading it from the arguments. The kind,
 * name, description and required flag have no setters, while the values and the two status flags
 * change through plain ones. CommandLineParser keeps copies of these objects, matches arguments
 * against Name(), uses OptionType() to pick the setter to call, and then records whether the value
 * was accepted. The value setters check nothing and do not touch the flags, so whoever writes a
 * value must call SetIsValid as well.
 */
#pragma once

#include "framework/commandline/CommandLineOptionType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Zorvex::Tandrel::CommandLine {

// One declared option: its kind, name (without dashes), description, whether it is required, and
// what a parse found for it.
class CommandLineOption {
public:
    CommandLineOption(CommandLineOptionType type, std::string name);
    CommandLineOption(CommandLineOptionType type, std::string name, std::string description);
    CommandLineOption(CommandLineOptionType type, std::string name, std::string description, bool required);

    CommandLineOptionType OptionType() const { return _optionType; }
    bool IsRequired() const { return _required; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }

    // Zero both when nothing was read and when the argument was "0"; IsValid() tells the two
    // apart.
    int32_t IntValue() const { return _intValue; }
    void SetIntValue(int32_t value) { _intValue = value; }
    bool BoolValue() const { return _boolValue; }
    void SetBoolValue(bool value) { _boolValue = value; }
    float FloatValue() const { return _floatValue; }
    void SetFloatValue(float value) { _floatValue = value; }
    const std::optional<std::string>& StringValue() const { return _stringValue; }
    void SetStringValue(std::optional<std::string> value) { _stringValue = std::move(value); }
    const std::optional<std::filesystem::path>& FileValue() const { return _fileValue; }
    void SetFileValue(std::optional<std::filesystem::path> value) { _fileValue = std::move(value); }
    const std::optional<std::filesystem::path>& DirectoryValue() const { return _directoryValue; }
    void SetDirectoryValue(std::optional<std::filesystem::path> value) { _directoryValue = std::move(value); }

    // Found and its value accepted (a flag: found).
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool valid) { _isValid = valid; }
    // The name appeared in the arguments.
    bool WasFound() const { return _wasFound; }
    void SetWasFound(bool found) { _wasFound = found; }

    // "Name: {0}, Type: {1}, Valid: {2}, Value: {3}".
    std::string ToString() const;

private:
    std::string ValueText() const;

    int32_t _intValue = 0;
    bool _boolValue = false;
    float _floatValue = 0.0f;
    // None until a value is accepted; a String option accepts an empty argument, which gives an
    // empty text and not none.
    std::optional<std::string> _stringValue;
    std::optional<std::filesystem::path> _fileValue;
    std::optional<std::filesystem::path> _directoryValue;
    CommandLineOptionType _optionType;
    std::string _name;
    std::string _description;
    bool _required = false;
    // After a parse, found but not valid means that the value was missing or did not read.
    bool _isValid = false;
    bool _wasFound = false;
};

} // namespace Zorvex::Tandrel::CommandLine
