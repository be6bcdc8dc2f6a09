#pragma once

namespace Engine {

// SIGTERM, SIGINT and SIGHUP as a request to quit. The handler only records the signal; the frame
// loop asks Received() once a frame and then quits the normal way, saving what it saves. A second
// quit signal, of any of the three kinds, changes nothing: the quit under way goes on. The third
// ends the process at once, by that signal, should the quit itself hang (every save is whole or
// not made, so what was saved before stays readable). A signal ignored when the process started is
// caught too: a shell starts background jobs with SIGINT ignored, and they must quit on it.
class TerminationSignals {
public:
    static constexpr int SignalsToEndAtOnce = 3;

    TerminationSignals() = delete;

    static void Install();
    // Puts back the handlers Install found (for tests).
    static void Restore();
    // The first signal received since Install, or 0.
    static int Received();
    // How many quit signals came since Install.
    static int Count();
    // The exit status a shell gives a process the signal ended: 128 + its number.
    static int ExitCode(int signal) { return 128 + signal; }
};

} // namespace Engine
