#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlCheck.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace {

// The opener may live as long as the browser it starts; wait for it off the frame thread so it
// does not linger as a zombie.
void ReapLater(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program) : _program(std::move(program)) {}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (const std::string_view why = UrlRefusal(url); !why.empty()) {
        Log::Error("OpenURL: refused " + UrlForLog(url) + ": " + std::string(why));
        return false;
    }

    posix_spawn_file_actions_t actions;
    if (const int error = posix_spawn_file_actions_init(&actions); error != 0) {
        Log::Error("OpenURL: could not prepare to start " + _program + ": " + std::strerror(error));
        return false;
    }
    // The child gets no terminal input of ours.
    if (const int error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); error != 0) {
        posix_spawn_file_actions_destroy(&actions);
        Log::Error("OpenURL: could not prepare to start " + _program + ": " + std::strerror(error));
        return false;
    }

    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);

    // Whatever stops the program from starting (not on PATH, not executable, a PATH folder we may
    // not search), the player can only install it: say so.
    if (error != 0) {
        Log::Error("OpenURL: " + _program + " is not installed" +
                   (error == ENOENT ? std::string() : " or cannot be run (" + std::string(std::strerror(error)) + ")") +
                   "; could not open " + UrlForLog(url));
        return false;
    }
    ReapLater(child);
    Log::Info("OpenURL: opening " + UrlForLog(url));
    return true;
}

} // namespace Engine
