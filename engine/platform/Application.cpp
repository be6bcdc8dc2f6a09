#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/UrlCheck.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

#ifdef KORVO_DEVELOPMENT_BUILD
constexpr bool DevelopmentBuildDefault = true;
#else
constexpr bool DevelopmentBuildDefault = false;
#endif

// An environment value, or empty when unset or blank.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
}

} // namespace

const char* DataPathSourceName(DataPathSource source) {
    switch (source) {
    case DataPathSource::Explicit: return "set by the application";
    case DataPathSource::Environment: return Application::DataDirVariable;
    case DataPathSource::XdgDataHome: return "XDG_DATA_HOME";
    case DataPathSource::Home: return "HOME";
    case DataPathSource::Temporary: return "the temporary folder";
    }
    return "?";
}

Application::Application() : Application(std::make_unique<DesktopUrlOpener>()) {}

Application::Application(std::unique_ptr<IUrlOpener> urlOpener)
    : _urlOpener(std::move(urlOpener)), _developmentBuild(DevelopmentBuildDefault) {}

Application::~Application() = default;

// ---- persistent data ----

const fs::path& Application::PersistentDataPath() const {
    if (!_dataResolved) ResolveDataPath();
    if (!_dataCreated) EnsureDataFolder();
    return _dataPath;
}

DataPathSource Application::PersistentDataPathSource() const {
    if (!_dataResolved) ResolveDataPath();
    return _dataSource;
}

void Application::SetPersistentDataPath(fs::path path) {
    if (path.empty()) {
        Log::Warning("Application: empty persistent data path given; using the default one");
    }
    _explicitDataPath = std::move(path);
    _dataResolved = false;
    _dataCreated = false;
}

void Application::ResolveDataPath() const {
    if (!_explicitDataPath.empty()) {
        _dataPath = Absolute(_explicitDataPath);
        _dataSource = DataPathSource::Explicit;
    } else if (const auto dir = Env(DataDirVariable); !dir.empty()) {
        _dataPath = Absolute(fs::path(dir));
        _dataSource = DataPathSource::Environment;
    } else if (const auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        _dataPath = fs::path(xdg) / DataFolderName;
        _dataSource = DataPathSource::XdgDataHome;
    } else if (const auto home = Env("HOME"); !home.empty()) {
        // A relative XDG_DATA_HOME is to be ignored, and says nothing useful anyway.
        if (!xdg.empty()) Log::Warning("Application: XDG_DATA_HOME is not an absolute path; ignored");
        _dataPath = Absolute(fs::path(home)) / ".local" / "share" / DataFolderName;
        _dataSource = DataPathSource::Home;
    } else {
        std::error_code ec;
        _dataPath = fs::temp_directory_path(ec) / DataFolderName;
        _dataSource = DataPathSource::Temporary;
        Log::Warning("Application: neither " + std::string(DataDirVariable) +
                     ", XDG_DATA_HOME nor HOME is set; saved data goes to " + _dataPath.string() +
                     " and may not last");
    }
    _dataResolved = true;
    Log::Info("Application: persistent data folder " + _dataPath.string() + " (from " +
              DataPathSourceName(_dataSource) + ")");
}

void Application::EnsureDataFolder() const {
    std::error_code ec;
    fs::create_directories(_dataPath, ec);
    if (!ec && fs::is_directory(_dataPath, ec)) {
        _dataCreated = true;
        return;
    }
    Log::Error("Application: could not create the persistent data folder " + _dataPath.string() +
               (ec ? ": " + ec.message() : std::string(": something else is in the way")));
}

// ---- signals ----

void Application::NotifyFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    FocusChanged.Raise(hasFocus);
}

void Application::NotifyPause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    PauseChanged.Raise(paused);
}

bool Application::RequestQuit() {
    if (_quitting) return true;
    if (_askingToQuit) {
        Log::Warning("Application: quit requested while the last request is still being asked; ignored");
        return false;
    }
    _askingToQuit = true;
    bool allowed = false;
    try {
        allowed = WantsToQuit.Ask();
    } catch (...) {
        _askingToQuit = false;
        throw;
    }
    _askingToQuit = false;
    if (!allowed) {
        Log::Info("Application: quit request vetoed");
        return false;
    }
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
    if (!urlOpener) Log::Warning("Application: URL opener removed; OpenURL will refuse every link");
    _urlOpener = std::move(urlOpener);
}

} // namespace Engine
