/*
 * Sends each log line to stderr and to the registered sinks, with one process-wide state behind a
 * single mutex. The level shortcuts, the exception helpers and Once all end in Write, which does
 * the output. LogCapture is built on the same public calls: it registers a sink that stores lines,
 * and undoes its changes when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace Engine {

namespace {

struct LogState {
    // Recursive because Write holds it while calling sinks: a sink that logs again on the same
    // thread would deadlock on a plain mutex.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::unordered_set<std::string> onceKeys;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser works whatever the
    // initialisation order.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console) {
        // The explicit precision is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text = "Exception in ";
    text.append(context).append(": ").append(e.what());
    Write(LogLevel::Error, text);
}

void Log::UnknownException(std::string_view context) {
    std::string text = "Unknown exception in ";
    text.append(context);
    Write(LogLevel::Error, text);
}

void Log::Once(LogLevel level, std::string_view key, std::string_view message) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // The lookup and the insertion are one step under the lock, so when two threads bring the
        // same key only one goes on to write. The key alone decides: a different message under a
        // known key is dropped.
        if (!s.onceKeys.emplace(key).second) return;
    }
    Write(level, message);
}

void Log::ResetOnce() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.onceKeys.clear();
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removal, so removing an old id again does not
    // hit a newer sink.
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

bool Log::IsConsoleEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.console;
}

// The console setting is read in the initialiser, before the body may switch it off; the
// destructor puts that value back. Nested captures therefore restore correctly when destroyed in
// reverse order.
LogCapture::LogCapture(bool silenceConsole) : _consoleWas(Log::IsConsoleEnabled()) {
    if (silenceConsole) Log::SetConsoleEnabled(false);
    // The sink holds a raw `this`, which is why the destructor removes it before the entries go
    // away and why the class cannot be copied.
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view message) {
        _entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    Log::SetConsoleEnabled(_consoleWas);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries) n += e.level == level;
    return n;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& e : _entries) n += e.message.find(fragment) != std::string::npos;
    return n;
}

} // namespace Engine
