#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : uint8_t { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The platform log: every layer writes here. Sinks receive each line; the console sink
// writes to stderr and can be switched off (tests capture instead).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // An exception caught by a dispatcher: logged as an error with its context.
    static void Exception(const std::exception& e, std::string_view context);
    static void UnknownException(std::string_view context);
    // Logs the message only the first time `key` is seen in this run.
    static void Once(LogLevel level, std::string_view key, std::string_view message);
    static void ResetOnce();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();
};

// Collects log lines while alive (and silences the console by default); for tests.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    int Count(std::string_view fragment) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    int _sinkId = 0;
    bool _consoleWas = true;
};

} // namespace Engine
