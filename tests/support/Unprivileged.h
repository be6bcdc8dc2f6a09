#pragma once

#include <functional>

namespace TestSupport {

// Exit codes of RunUnprivileged itself, below anything a body returns.
inline constexpr int UNPRIVILEGED_START_FAILED = -1;
inline constexpr int UNPRIVILEGED_SWITCH_FAILED = -2;
inline constexpr int UNPRIVILEGED_CRASHED = -3;

// Runs `body` as a user that file permissions bind and returns its result (0..125). Root passes
// every permission check, so as root the body runs in a forked child that first becomes nobody
// (uid and gid 65534, no supplementary groups); as anyone else it runs right here. In the child
// nothing reaches the parent but the exit code: report through the result, not gtest assertions.
int RunUnprivileged(const std::function<int()>& body);

} // namespace TestSupport
