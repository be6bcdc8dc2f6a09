#pragma once

namespace Engine {

// SIGTERM, SIGINT and SIGHUP as a request to quit. The handler only records the signal; the frame
// loop asks Received() once a frame and then quits the normal way, saving what it saves. The
// handler is installed for one signal at a time (SA_RESETHAND), so a second signal of the same kind
// ends the process at once should the quit itself hang. A signal ignored when the process started
// is caught too: a shell starts background jobs with SIGINT ignored, and they must quit on it.
class TerminationSignals {
public:
    TerminationSignals() = delete;

    static void Install();
    // Puts back the handlers Install found (for tests).
    static void Restore();
    // The first signal received since Install, or 0.
    static int Received();
    // The exit status a shell gives a process the signal ended: 128 + its number.
    static int ExitCode(int signal) { return 128 + signal; }
};

} // namespace Engine
