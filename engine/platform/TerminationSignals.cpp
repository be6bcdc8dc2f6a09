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
volatile std::sig_atomic_t count = 0;
std::array<struct sigaction, QuitSignals.size()> previous{};
bool installed = false;

// Every quit signal is blocked while this runs (the action's mask), so the count cannot be torn.
void Record(int signal) {
    if (received == 0) received = signal;
    count = count + 1;
    if (count < TerminationSignals::SignalsToEndAtOnce) return;
    // The signal stays blocked until the handler returns, then ends the process as if never caught.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

} // namespace

void TerminationSignals::Install() {
    if (installed) Restore();
    received = 0;
    count = 0;
    struct sigaction action {};
    action.sa_handler = Record;
    sigemptyset(&action.sa_mask);
    for (const int signal : QuitSignals) sigaddset(&action.sa_mask, signal);
    // Not reset after the first: closing a terminal sends SIGHUP twice, and Ctrl-C is often pressed
    // twice, which must not end the quit before it has saved.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < QuitSignals.size(); ++i) {
        struct sigaction old {};
        sigaction(QuitSignals[i], nullptr, &old);
        previous[i] = old;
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

int TerminationSignals::Count() { return count; }

} // namespace Engine
