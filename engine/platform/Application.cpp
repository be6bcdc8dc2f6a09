/*
 * Finds and vets the folder for saved data, passes focus, pause and quit changes on to
 * subscribers, and hands links to an opener. Data folder calls run through PrepareDataFolder,
 * which has ResolveDataPath choose a path once and CheckDataFolder look at the disk. The choice
 * and the verdict stay in mutable members, so const readers change them, and SetPersistentDataPath
 * makes both stale. A quit goes from RequestQuit, which may be vetoed, to Quit, which cannot; once
 * quitting, there is no way back.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/UrlCheck.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

#ifdef KORVO_DEVELOPMENT_BUILD
// Only the starting value: SetDevelopmentBuild can change the flag at run time.
constexpr bool DevelopmentBuildDefault = true;
#else
constexpr bool DevelopmentBuildDefault = false;
#endif

// An environment value, or empty when unset or blank.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    // The view points into the environment itself, so it is good only until the variable changes;
    // ResolveDataPath copies it into a path at once.
    return value ? std::string_view(value) : std::string_view();
}

// Ties a relative path to the working directory of this moment, so a later change of directory
// does not move the folder. On an error the path comes back as given.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
}

std::string Describe(int error) { return std::strerror(error); }

// Makes each missing folder of `path` with mode 0700; the error of the step that failed, or 0.
int MakeFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        // The path grows by one part a turn: /home/ann/data is tried as /, /home, /home/ann and
        // /home/ann/data.
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        // Saved before stat, which may overwrite errno.
        const int error = errno;
        if (error != EEXIST) return error;
        // EEXIST is also the answer for a plain file or a link. stat follows links, so a link to a
        // folder passes and anything else ends the walk.
        struct stat info {};
        if (::stat(made.c_str(), &info) != 0) return errno;
        if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    }
    return 0;
}

// Looks at an existing data folder, or makes a missing one.
DataFolderCheck CheckDataFolder(const fs::path& folder) {
    const std::string name = folder.string();
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        const int error = errno;
        // Only a missing folder is worth making; with another error, such as no permission on a
        // parent, creating would not help.
        if (error != ENOENT)
            return {DataFolderVerdict::Unusable, "the data folder " + name + " cannot be reached: " + Describe(error)};
        if (const int made = MakeFolders(folder); made != 0)
            return {DataFolderVerdict::Unusable, "the data folder " + name + " cannot be made: " + Describe(made)};
        // The failed stat left nothing to judge, so the new folder is looked at again and goes
        // through the same checks as an old one.
        if (::stat(folder.c_str(), &info) != 0)
            return {DataFolderVerdict::Unusable, "the data folder " + name + " cannot be reached: " + Describe(errno)};
    }
    // Refusals first: whatever else is wrong, a folder another user controls is not to be used.
    if (info.st_uid != ::geteuid())
        return {DataFolderVerdict::Refused, "the data folder " + name + " belongs to another user"};
    // Mode 0755 passes, while 0775 is refused for its group write bit.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {DataFolderVerdict::Refused, "others may write to the data folder " + name};
    if (!S_ISDIR(info.st_mode)) return {DataFolderVerdict::Unusable, name + " is not a folder"};
    // Saving needs both rights: write to add files to the folder, and search to reach the files in
    // it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return {DataFolderVerdict::Unusable, "the data folder " + name + " cannot be written to: " + Describe(errno)};
    return {};
}

} // namespace

const char* DataPathSourceName(DataPathSource source) {
    switch (source) {
    case DataPathSource::Explicit: return "set by the application";
    case DataPathSource::Environment: return Application::DataDirVariable;
    case DataPathSource::XdgDataHome: return "XDG_DATA_HOME";
    case DataPathSource::Home: return "HOME";
    case DataPathSource::None: return "nowhere";
    }
    // Reached only by a value outside the enum.
    return "?";
}

Application::Application() : Application(std::make_unique<DesktopUrlOpener>()) {}

Application::Application(std::unique_ptr<IUrlOpener> urlOpener)
    : _urlOpener(std::move(urlOpener)), _developmentBuild(DevelopmentBuildDefault) {}

Application::~Application() = default;

// ---- persistent data ----

const fs::path& Application::PersistentDataPath() const {
    // The result is a reference, so the empty path must outlive the call.
    static const fs::path none;
    // Once ready, the folder is not looked at again here until a new path is set or
    // CheckPersistentDataFolder finds it no longer ready.
    if (!_dataReady) {
        const DataFolderCheck check = PrepareDataFolder();
        if (check.verdict != DataFolderVerdict::Ready && check.reason != _toldReason) {
            Log::Error("Application: " + check.reason);
            _toldReason = check.reason;
        }
    }
    // An unusable folder's path is still returned; only a refusal hides it.
    return _dataCheck.verdict == DataFolderVerdict::Refused ? none : _dataPath;
}

// Needs the choice of path only, so it neither creates nor checks the folder.
DataPathSource Application::PersistentDataPathSource() const {
    if (!_dataResolved) ResolveDataPath();
    return _dataSource;
}

// Nothing is checked here; the next reader does it. A reference from PersistentDataPath refers to
// the member that is then rewritten, so copy the path to keep the old one.
void Application::SetPersistentDataPath(fs::path path) {
    _explicitDataPath = std::move(path);
    _dataResolved = false;
    _dataReady = false;
    // The same reason may apply to the new path and should be logged again.
    _toldReason.clear();
}

DataFolderCheck Application::CheckPersistentDataFolder() const {
    const DataFolderCheck check = PrepareDataFolder();
    // A ready folder has an empty reason, so this also clears the old one and a later failure is
    // logged.
    _toldReason = check.reason;
    return check;
}

// Reads the environment once per path setting; later changes to the variables go unseen until
// SetPersistentDataPath.
void Application::ResolveDataPath() const {
    _dataPath.clear();
    if (_explicitDataPath) {
        // An empty path stays empty for PrepareDataFolder to refuse, and the environment is not
        // tried instead.
        if (!_explicitDataPath->empty()) _dataPath = Absolute(*_explicitDataPath);
        _dataSource = DataPathSource::Explicit;
    } else if (const auto dir = Env(DataDirVariable); !dir.empty()) {
        // A relative value is accepted here and made absolute, unlike one in XDG_DATA_HOME.
        _dataPath = Absolute(fs::path(dir));
        _dataSource = DataPathSource::Environment;
    } else if (const auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        _dataPath = fs::path(xdg) / DataFolderName;
        _dataSource = DataPathSource::XdgDataHome;
    } else if (const auto home = Env("HOME"); !home.empty()) {
        // A relative XDG_DATA_HOME is to be ignored, and says nothing useful anyway.
        if (!xdg.empty()) Log::Warning("Application: XDG_DATA_HOME is not an absolute path; ignored");
        // With HOME at /home/ann this gives /home/ann/.local/share/korvo-football.
        _dataPath = Absolute(fs::path(home)) / ".local" / "share" / DataFolderName;
        _dataSource = DataPathSource::Home;
    } else {
        // No shared fallback: a folder anyone could have made first is not the player's.
        _dataSource = DataPathSource::None;
    }
    // Set even when no path was found, so the search and its warning are not repeated on each
    // call.
    _dataResolved = true;
    if (!_dataPath.empty())
        Log::Info("Application: persistent data folder " + _dataPath.string() + " (from " +
                  DataPathSourceName(_dataSource) + ")");
}

DataFolderCheck Application::PrepareDataFolder() const {
    if (!_dataResolved) ResolveDataPath();
    if (_dataPath.empty()) {
        // Both cases leave the path empty; the source tells an empty path that was set from having
        // no path at all.
        _dataCheck = _dataSource == DataPathSource::Explicit
                         ? DataFolderCheck{DataFolderVerdict::Refused, "the data folder given is empty"}
                         : DataFolderCheck{DataFolderVerdict::Refused,
                                           std::string("there is nowhere to keep saved data: neither ") +
                                               DataDirVariable + ", XDG_DATA_HOME nor HOME is set"};
    } else {
        _dataCheck = CheckDataFolder(_dataPath);
    }
    // Only Ready is remembered, so a folder put right while the game runs is picked up on the next
    // call.
    _dataReady = _dataCheck.verdict == DataFolderVerdict::Ready;
    return _dataCheck;
}

// ---- signals ----

void Application::NotifyFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    // Stored before raising, so a subscriber that reads HasFocus sees the new value, and a
    // repeated notice from within a callback is dropped.
    _hasFocus = hasFocus;
    FocusChanged.Raise(hasFocus);
}

void Application::NotifyPause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    PauseChanged.Raise(paused);
}

bool Application::RequestQuit() {
    // A request made once quitting has begun is granted without asking again.
    if (_quitting) return true;
    // A WantsToQuit callback that requests a quit would otherwise start the same round of
    // questions inside itself.
    if (_askingToQuit) {
        Log::Warning("Application: quit requested while the last request is still being asked; ignored");
        return false;
    }
    _askingToQuit = true;
    bool allowed = false;
    try {
        allowed = WantsToQuit.Ask();
    } catch (...) {
        // Left set, the flag would turn down every later request.
        _askingToQuit = false;
        throw;
    }
    _askingToQuit = false;
    if (!allowed) {
        Log::Info("Application: quit request vetoed");
        return false;
    }
    // Does nothing if a callback already called Quit while being asked.
    Quit();
    return true;
}

void Application::Quit() {
    if (_quitting) return;
    // Set first, so a Quitting subscriber that quits again does not raise it twice.
    _quitting = true;
    Log::Info("Application: quitting");
    Quitting.Raise();
}

// ---- links ----

bool Application::OpenURL(std::string_view url) {
    // An empty refusal means the link may be opened; otherwise it is the reason to log.
    if (const std::string_view why = UrlRefusal(url); !why.empty()) {
        Log::Error("OpenURL: refused " + UrlForLog(url) + ": " + std::string(why));
        return false;
    }
    if (!_urlOpener) {
        Log::Error("OpenURL: no URL opener is set; could not open " + UrlForLog(url));
        return false;
    }
    return _urlOpener->Open(std::string(url));
}

void Application::SetUrlOpener(std::unique_ptr<IUrlOpener> urlOpener) {
    // Removing the opener is allowed: OpenURL checks for it and answers false.
    if (!urlOpener) Log::Warning("Application: URL opener removed; OpenURL will refuse every link");
    _urlOpener = std::move(urlOpener);
}

} // namespace Engine
