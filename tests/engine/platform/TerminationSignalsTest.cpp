/*
 * Checks handlers that turn a termination signal into a recorded request to quit, by raising real
 * signals. The first signal is recorded, a second is tolerated and a third ends the process by its
 * default effect. Install resets the record and Restore puts the earlier handling back. Cases that
 * could end the process run in a child.
 */
#include "engine/platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <signal.h>

using namespace Engine;

namespace {

struct SignalCase {
    const char* name;
    int signal;
};

class TerminationSignalsTest : public ::testing::TestWithParam<SignalCase> {
protected:
    // Signal handling belongs to the whole process, so it is restored even after a failed
    // assertion, or later tests would inherit the handlers.
    ~TerminationSignalsTest() override { TerminationSignals::Restore(); }
};

TEST_P(TerminationSignalsTest, ASignalIsRecordedNotObeyed) {
    TerminationSignals::Install();
    EXPECT_EQ(TerminationSignals::Received(), 0);
    ASSERT_EQ(std::raise(GetParam().signal), 0);  // the test process goes on: only recorded
    EXPECT_EQ(TerminationSignals::Received(), GetParam().signal);
    // Follows the shell convention: SIGTERM is 15, so its exit code is 143.
    EXPECT_EQ(TerminationSignals::ExitCode(GetParam().signal), 128 + GetParam().signal);

    TerminationSignals::Install();
    EXPECT_EQ(TerminationSignals::Received(), 0) << "a new install starts afresh";
}

TEST_P(TerminationSignalsTest, ASignalIgnoredAtStartIsAQuitTooAndIgnoredAgainAfterRestore) {
    // As a shell starts a background job with SIGINT ignored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    sigaction(GetParam().signal, &ignore, &before);

    TerminationSignals::Install();
    ASSERT_EQ(std::raise(GetParam().signal), 0);
    EXPECT_EQ(TerminationSignals::Received(), GetParam().signal);
    TerminationSignals::Restore();

    struct sigaction after {};
    // One call both reads the handling that Restore left, into after, and puts back what the test
    // found at its start.
    sigaction(GetParam().signal, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN) << "Restore puts back what was there";
}

// In a child process: a signal the handler does not take ends the test program.
TEST_P(TerminationSignalsTest, ASecondSignalDuringTheQuitIsIgnored) {
    const int signal = GetParam().signal;
    EXPECT_EXIT(
        {
            TerminationSignals::Install();
            std::raise(signal);
            std::raise(signal);
            std::_Exit(TerminationSignals::Received() == signal && TerminationSignals::Count() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The first signal is of another kind, so the tested one is raised only twice and still ends the
// process as the third overall. The exit with code 0 is reached only if it does not.
TEST_P(TerminationSignalsTest, TheThirdEndsTheProcessAtOnceByThatSignal) {
    const int signal = GetParam().signal;
    EXPECT_EXIT(
        {
            TerminationSignals::Install();
            std::raise(SIGHUP == signal ? SIGTERM : SIGHUP);  // the kinds count together
            std::raise(signal);
            std::raise(signal);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, TerminationSignalsTest,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT}, SignalCase{"Hup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
