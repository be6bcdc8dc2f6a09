#pragma once

#include "framework/LogLevel.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zorvex::Tandrel {

// The framework's static logger: "[LEVEL] - message" lines to the engine log, behind a global
// switch and one switch per level. Formats take numbered placeholders ("{0}", "{1}").
class ZVLogger {
public:
    static constexpr std::array<const char*, 3> LogLevelStrings = {"INFO", "WARNING", "ERROR"};

    static void ToggleSystemEnabled(bool enabled);
    // A level outside the table is refused (logged).
    static void SetLevelEnabled(LogLevel level, bool enabled);
    // False for a level outside the table.
    static bool IsEnabled(LogLevel level);

    static void Log(LogLevel level, std::string_view message);
    // None writes the prefix alone.
    static void Log(LogLevel level, const char* message) { Log(level, std::string_view(message ? message : "")); }
    static void Log(LogLevel level, std::nullptr_t) { Log(level, std::string_view()); }
    // Any other value, written as its text form.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view> && fmt::is_formattable<T>::value)
    static void Log(LogLevel level, const T& message) {
        if (!IsEnabled(level) && IsKnown(level)) return;
        Log(level, std::string_view(fmt::format("{}", message)));
    }
    // Composite formatting of `format` with the arguments; nothing is formatted while switched off.
    template <class... Args>
        requires(sizeof...(Args) > 0 && (fmt::is_formattable<Args>::value && ...))
    static void Log(LogLevel level, std::string_view format, const Args&... args) {
        if (!IsEnabled(level) && IsKnown(level)) return;
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        LogFormatted(level, format, store);
    }
    // The array shape: the arguments already as texts.
    static void Log(LogLevel level, std::string_view format, std::span<const std::string> args);

    // These write nothing at all, whatever the switches.
    template <class... Args>
    static void LogInfo(const Args&...) {}
    template <class... Args>
    static void LogWarn(const Args&...) {}
    template <class... Args>
    static void LogError(const Args&...) {}

private:
    static bool IsKnown(LogLevel level);
    static void LogFormatted(LogLevel level, std::string_view format,
                             const fmt::dynamic_format_arg_store<fmt::format_context>& args);
};

} // namespace Zorvex::Tandrel
