#include "engine/platform/TerminationSignals.h"

#include <array>
#include <csignal>

#include <signal.h>

namespace Engine {

namespace {

constexpr std::array<int, 3> QuitSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but state of static storage duration, and may only write a
// volatile sig_atomic_t there: these are the one place the platform keeps such state.
volatile std::sig_atomic_t received = 0;
std::array<struct sigaction, QuitSignals.size()> previous{};
bool installed = false;

void Record(int signal) {
    if (received == 0) received = signal;
}

} // namespace

void TerminationSignals::Install() {
    if (installed) Restore();
    received = 0;
    for (size_t i = 0; i < QuitSignals.size(); ++i) {
        struct sigaction old {};
        sigaction(QuitSignals[i], nullptr, &old);
        previous[i] = old;
        struct sigaction action {};
        action.sa_handler = Record;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(QuitSignals[i], &action, nullptr);
    }
    installed = true;
}

void TerminationSignals::Restore() {
    if (!installed) return;
    for (size_t i = 0; i < QuitSignals.size(); ++i) sigaction(QuitSignals[i], &previous[i], nullptr);
    installed = false;
}

int TerminationSignals::Received() { return received; }

} // namespace Engine
