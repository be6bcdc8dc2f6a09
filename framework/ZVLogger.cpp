/*
 * Filters messages by a global switch and one switch per level, then hands prefixed lines to the
 * engine log. The formatting overloads test the switches before building any text, and
 * LogFormatted gives its result to the plain Log, which tests them again and writes. Messages at
 * an unknown level bypass the switches and come out as warnings. The switches are shared by the
 * whole process and start switched on.
 */
#include "framework/ZVLogger.h"

#include "engine/core/Log.h"

namespace Zorvex::Tandrel {

namespace {

struct Switches {
    bool systemEnabled = true;
    std::array<bool, 3> levelsEnabled = {true, true, true};
};

// Created on the first call, so logging during another file's static initialization finds the
// switches ready.
Switches& State() {
    static Switches switches;
    return switches;
}

// Callers must check IsKnown first: the result indexes three-entry arrays without a bounds check,
// and a level of -1 would become a huge size_t.
size_t IndexOf(LogLevel level) { return static_cast<size_t>(static_cast<int>(level)); }

void Write(LogLevel level, std::string_view message) {
    std::string line;
    // The 12 covers the longest prefix: "[" is 1, "WARNING" is 7 and "] - " is 4.
    line.reserve(message.size() + 12);
    line += '[';
    line += ZVLogger::LogLevelStrings[IndexOf(level)];
    line += "] - ";
    line += message;
    switch (level) {
    case LogLevel::Warning: Engine::Log::Warning(line); break;
    case LogLevel::Error: Engine::Log::Error(line); break;
    default: Engine::Log::Info(line); break;
    }
}

void ReportUnknownLevel(LogLevel level, std::string_view message) {
    Engine::Log::Warning(fmt::format("[ZVLogger] unknown log level {}: {}", static_cast<int>(level), message));
}

} // namespace

bool ZVLogger::IsKnown(LogLevel level) {
    const int value = static_cast<int>(level);
    return value >= 0 && value < static_cast<int>(LogLevelStrings.size());
}

void ZVLogger::ToggleSystemEnabled(bool enabled) { State().systemEnabled = enabled; }

void ZVLogger::SetLevelEnabled(LogLevel level, bool enabled) {
    if (!IsKnown(level)) {
        ReportUnknownLevel(level, enabled ? "cannot enable" : "cannot disable");
        return;
    }
    State().levelsEnabled[IndexOf(level)] = enabled;
}

bool ZVLogger::IsEnabled(LogLevel level) {
    return IsKnown(level) && State().systemEnabled && State().levelsEnabled[IndexOf(level)];
}

void ZVLogger::Log(LogLevel level, std::string_view message) {
    // A message at an unknown level is not lost: it goes out as a warning saying so.
    if (!IsKnown(level)) {
        ReportUnknownLevel(level, message);
        return;
    }
    if (!IsEnabled(level)) return;
    Write(level, message);
}

void ZVLogger::Log(LogLevel level, std::string_view format, std::span<const std::string> args) {
    // IsEnabled is also false for an unknown level, so IsKnown is asked too; such a message is
    // still formatted and reaches Log, which reports it.
    if (!IsEnabled(level) && IsKnown(level)) return;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) store.push_back(std::string_view(arg));
    LogFormatted(level, format, store);
}

void ZVLogger::LogFormatted(LogLevel level, std::string_view format,
                            const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    std::string message;
    try {
        // The format is parsed at run time, so "{1}" with a single argument throws format_error
        // here and is logged below.
        message = fmt::vformat(format, args);
    } catch (const fmt::format_error& e) {
        // A bad format must not take the caller down; it is reported instead.
        Engine::Log::Error(fmt::format("[ZVLogger] bad format \"{}\": {}", format, e.what()));
        return;
    }
    Log(level, std::string_view(message));
}

} // namespace Zorvex::Tandrel
