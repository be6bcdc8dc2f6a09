#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace WindowTesting {

// An X server of the test's own (Xvfb) with one screen of the size given and no window manager, as
// a bare desktop is: windows are as large as their program makes them, wherever that puts them,
// and nothing carries out a full-screen request. SDL draws there through its X driver while it
// lives (DISPLAY and SDL_VIDEODRIVER point at it); they are put back and the server ended after.
class VirtualDisplay {
public:
    // None when no Xvfb can be started (not installed): the test skips then.
    static std::unique_ptr<VirtualDisplay> Start(int width, int height) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
        // The server writes its display number to the write end, which it must inherit.
        const int writeEnd = fcntl(fds[1], F_DUPFD, 3);
        close(fds[1]);
        if (writeEnd < 0) {
            close(fds[0]);
            return nullptr;
        }
        const std::string fd = std::to_string(writeEnd), screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Its chatter stays out of the test's output.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(writeEnd);
        if (spawned != 0) {
            close(fds[0]);
            return nullptr;
        }
        std::unique_ptr<VirtualDisplay> display(new VirtualDisplay(pid));
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return nullptr;  // the destructor ends the server
        display->_name = ":" + number;
        display->Remember("DISPLAY");
        display->Remember("SDL_VIDEODRIVER");
        setenv("DISPLAY", display->_name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return display;
    }

    ~VirtualDisplay() {
        for (const auto& [name, value] : _saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return _name; }

private:
    explicit VirtualDisplay(pid_t pid) : _pid(pid) {}
    void Remember(const char* name) {
        const char* value = std::getenv(name);
        _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    pid_t _pid;
    std::string _name;
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace WindowTesting
