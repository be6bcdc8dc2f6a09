/*
 * Finds the desktop's pictures folder and writes files into the game's own folder inside it.
 * Folder looks the base up once, by running a helper program and falling back to HOME, and keeps
 * the result in _pictures. Write checks the name first, then makes the folder, confirms that it is
 * a real directory, and only then hands the bytes to SafeFileWriter.
 */
#include "engine/platform/DesktopPicturesFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFileWriter.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The first line `program PICTURES` prints when it exits well; empty otherwise.
std::string AskProgram(const std::string& program) {
    std::array<int, 2> pipe{-1, -1};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy on standard output survives the exec, while O_CLOEXEC closes both original pipe
    // ends in the child.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::string name = program;
    std::string argument = "PICTURES";
    char* argv[] = {name.data(), argument.data(), nullptr};
    pid_t child = -1;
    const int error = ::posix_spawnp(&child, name.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        return {};
    }
    std::string output;
    std::array<char, 1024> buffer{};
    // Reads until end of file, which can come only because the parent has already closed its own
    // write end.
    for (;;) {
        const ssize_t n = ::read(pipe[0], buffer.data(), buffer.size());
        if (n > 0) {
            // Past 64 KiB the output is still read but dropped, so a talkative child never blocks
            // on a full pipe.
            if (output.size() < 64 * 1024) output.append(buffer.data(), static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(pipe[0]);
    int status = 0;
    // Collects the child so that it does not stay a zombie; a signal merely restarts the wait.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return {};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    // Without a newline, find gives npos and substr keeps the whole output.
    return output.substr(0, output.find('\n'));
}

} // namespace

std::unique_ptr<IPicturesFolder> IPicturesFolder::MakeDesktop(Scene&) {
    return std::make_unique<DesktopPicturesFolder>();
}

DesktopPicturesFolder::DesktopPicturesFolder() = default;

DesktopPicturesFolder::DesktopPicturesFolder(fs::path picturesFolder) : _pictures(std::move(picturesFolder)) {}

fs::path DesktopPicturesFolder::DevicePicturesFolder(const std::string& program) {
    const char* homeVariable = std::getenv("HOME");
    const fs::path home = homeVariable && *homeVariable ? fs::path(homeVariable) : fs::path();
    const fs::path answer = AskProgram(program);
    if (!answer.empty() && answer.is_absolute() && answer.lexically_normal() != home.lexically_normal())
        return answer;
    if (home.empty() || !home.is_absolute()) return {};
    return home / "Pictures";
}

fs::path DesktopPicturesFolder::Folder() const {
    // An empty result is kept too, so a failed lookup is not repeated for this object.
    if (!_pictures) _pictures = DevicePicturesFolder();
    if (_pictures->empty()) return {};
    return *_pictures / FolderName;
}

bool DesktopPicturesFolder::Write(std::string_view fileName, std::span<const uint8_t> bytes) {
    const std::string name(fileName);
    if (!IsPlainFileName(fileName)) {
        Log::Error("[DesktopPicturesFolder]Write- Refused '" + name + "': not a file name in the pictures folder");
        return false;
    }
    const fs::path folder = Folder();
    if (folder.empty()) {
        Log::Error("[DesktopPicturesFolder]Write- There is no pictures folder (no HOME); '" + name + "' not written");
        return false;
    }
    std::error_code error;
    // The error is not read here: if the parent is still missing, mkdir below fails and logs the
    // reason.
    fs::create_directories(folder.parent_path(), error);
    // EEXIST is accepted whatever stands at the path; the lstat check below decides whether it
    // will do.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        Log::Error("[DesktopPicturesFolder]Write- Cannot make '" + folder.string() + "': " + std::strerror(errno));
        return false;
    }
    // A link here would send every picture wherever it points.
    struct stat status{};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        Log::Error("[DesktopPicturesFolder]Write- '" + folder.string() + "' is not a folder (a link or a file); '" +
                   name + "' not written");
        return false;
    }
    return SafeFileWriter::WriteAll(folder / name, bytes);
}

} // namespace Engine
