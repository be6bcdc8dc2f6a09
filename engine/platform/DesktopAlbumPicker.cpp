#include "engine/platform/DesktopAlbumPicker.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace {

// A path longer than this is not a path the chooser printed.
constexpr size_t MaxOutput = 64 * 1024;

std::vector<std::string> ChooserArguments(const std::string& program, const std::filesystem::path& folder) {
    if (std::filesystem::path(program).filename() == "kdialog")
        return {program, "--getopenfilename", folder.string(), "*.png *.jpg *.jpeg|Pictures"};
    return {program, "--file-selection", "--title=Choose a picture", "--filename=" + (folder / "").string(),
            "--file-filter=Pictures | *.png *.jpg *.jpeg"};
}

} // namespace

std::unique_ptr<IAlbumPicker> IAlbumPicker::MakeDesktop(Scene& scene) {
    return std::make_unique<DesktopAlbumPicker>(scene);
}

DesktopAlbumPicker::DesktopAlbumPicker(Scene& scene, std::vector<std::string> programs)
    : _programs(std::move(programs)) {
    scene.SubscribePhase(FramePhase::Input, *this);
}

DesktopAlbumPicker::~DesktopAlbumPicker() {
    if (_child > 0) {
        // Asked to close first; one that does not within a moment is ended, so the game never hangs here.
        ::kill(_child, SIGTERM);
        int status = 0;
        pid_t reaped = 0;
        for (int waited = 0; waited < 50 && (reaped = ::waitpid(_child, &status, WNOHANG)) == 0; ++waited)
            ::usleep(4000);
        if (reaped == 0) {
            ::kill(_child, SIGKILL);
            while (::waitpid(_child, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    if (_output >= 0) ::close(_output);
}

bool DesktopAlbumPicker::Open(const std::filesystem::path& folder) {
    if (_open) {
        Log::Warning("[DesktopAlbumPicker]Open- A picture is being picked already");
        return false;
    }
    _open = true;
    _read.clear();
    for (const std::string& program : _programs) {
        if (Spawn(program, folder)) return true;
    }
    // Cancelled at the next input step, as a chooser closed at once would be.
    Log::Info("[DesktopAlbumPicker]Open- No file chooser (zenity or kdialog) is installed; nothing to pick from");
    return true;
}

bool DesktopAlbumPicker::Spawn(const std::string& program, const std::filesystem::path& folder) {
    std::array<int, 2> pipe{-1, -1};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        Log::Error(std::string("[DesktopAlbumPicker]Open- Cannot make a pipe: ") + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe's own ends are close-on-exec; the copy on standard output is not.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);

    std::vector<std::string> arguments = ChooserArguments(program, folder);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int error = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        return false;
    }
    ::fcntl(pipe[0], F_SETFL, ::fcntl(pipe[0], F_GETFL) | O_NONBLOCK);
    _child = child;
    _output = pipe[0];
    return true;
}

void DesktopAlbumPicker::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || !_open) return;
    if (_child <= 0) {
        Finish(false);
        return;
    }
    // Drain what the chooser printed so far, so it never blocks on a full pipe.
    Drain();
    int status = 0;
    const pid_t done = ::waitpid(_child, &status, WNOHANG);
    if (done == 0) return;
    if (done < 0 && errno == EINTR) return;
    // Whatever it wrote before exiting is in the pipe still.
    Drain();
    _child = -1;
    Finish(done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && _read.size() < MaxOutput);
}

void DesktopAlbumPicker::Drain() {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = ::read(_output, buffer.data(), buffer.size());
        if (n > 0) {
            if (_read.size() < MaxOutput) _read.append(buffer.data(), static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // nothing more for now, or the end
    }
}

void DesktopAlbumPicker::Finish(bool exitedWell) {
    if (_output >= 0) {
        ::close(_output);
        _output = -1;
    }
    std::string path = _read.substr(0, _read.find('\n'));
    _read.clear();
    _open = false;
    if (exitedWell && !path.empty()) {
        Picked.Raise(path);
    } else {
        Cancelled.Raise();
    }
}

} // namespace Engine
