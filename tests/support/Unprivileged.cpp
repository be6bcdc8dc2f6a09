#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace TestSupport {

namespace {

constexpr uid_t NOBODY = 65534;

// In the child: 126 and 127 stand for the two failures the parent reports as negative codes.
constexpr int CHILD_SWITCH_FAILED = 126;
constexpr int CHILD_THREW = 127;

} // namespace

int RunUnprivileged(const std::function<int()>& body) {
    if (::geteuid() != 0) return body();

    const pid_t child = ::fork();
    if (child < 0) return UNPRIVILEGED_START_FAILED;
    if (child == 0) {
        // Group first: once the user is not root it may no longer change groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0 || ::geteuid() == 0)
            ::_exit(CHILD_SWITCH_FAILED);
        int result = CHILD_THREW;
        try {
            result = body();
        } catch (...) {
        }
        // No exit handlers: they belong to the parent (gtest's output, temporary folders).
        ::_exit(result);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return UNPRIVILEGED_START_FAILED;
    if (!WIFEXITED(status)) return UNPRIVILEGED_CRASHED;
    const int code = WEXITSTATUS(status);
    if (code == CHILD_SWITCH_FAILED) return UNPRIVILEGED_SWITCH_FAILED;
    if (code == CHILD_THREW) return UNPRIVILEGED_CRASHED;
    return code;
}

} // namespace TestSupport
