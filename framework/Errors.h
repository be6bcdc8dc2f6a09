#pragma once

#include <stdexcept>
#include <string>

namespace Zorvex::Tandrel {

// Misuse of a framework object (a disposed observer, a call out of order); carries the fixed text.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

// A required argument was none; carries the parameter's name.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& parameterName)
        : std::invalid_argument(parameterName), _parameterName(parameterName) {}
    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

// An argument outside what the operation accepts; carries the fixed text and the parameter's name.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, const std::string& parameterName)
        : std::invalid_argument(message), _parameterName(parameterName) {}
    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

} // namespace Zorvex::Tandrel
