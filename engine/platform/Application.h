#pragma once

#include "engine/core/Event.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/VetoEvent.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

// Where the persistent data folder came from, in order of precedence.
enum class DataPathSource { Explicit, Environment, XdgDataHome, Home, Temporary };

// The running application as the platform sees it: its data folder, focus / pause / quit signals,
// the development-build flag and opening links. The backends and tests drive it through the
// Notify / Request entry points; game code reads the state and subscribes to the signals.
class Application {
public:
    static constexpr const char* DataDirVariable = "KORVO_DATA_DIR";
    static constexpr const char* DataFolderName = "korvo-football";

    Application();  // opens links with DesktopUrlOpener
    explicit Application(std::unique_ptr<IUrlOpener> urlOpener);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The folder for saved data: the path set here (e.g. from --data-dir), else $KORVO_DATA_DIR,
    // else $XDG_DATA_HOME/korvo-football, else $HOME/.local/share/korvo-football. Worked out and
    // created on first use; a folder that cannot be created is logged as an error (and tried
    // again on the next call).
    const std::filesystem::path& PersistentDataPath() const;
    DataPathSource PersistentDataPathSource() const;
    void SetPersistentDataPath(std::filesystem::path path);

    bool IsDevelopmentBuild() const { return _developmentBuild; }
    void SetDevelopmentBuild(bool development) { _developmentBuild = development; }

    // Raised only on a change.
    Event<void(bool)> FocusChanged;
    Event<void(bool)> PauseChanged;
    // Asked by RequestQuit: any callback answering false keeps the application running.
    VetoEvent WantsToQuit;
    // Raised once, when the application is about to quit.
    Event<void()> Quitting;

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // Asks WantsToQuit; unless vetoed, raises Quitting (once) and answers true.
    bool RequestQuit();
    // Quits whatever WantsToQuit would say.
    void Quit();

    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    bool IsQuitting() const { return _quitting; }

    // Opens an http(s) link; anything else is refused and logged. True when it was handed over.
    bool OpenURL(std::string_view url);
    void SetUrlOpener(std::unique_ptr<IUrlOpener> urlOpener);

private:
    void ResolveDataPath() const;
    void EnsureDataFolder() const;

    // Worked out on first use, hence mutable behind a const reader.
    mutable std::filesystem::path _dataPath;
    mutable DataPathSource _dataSource = DataPathSource::Explicit;
    mutable bool _dataResolved = false;
    mutable bool _dataCreated = false;
    std::filesystem::path _explicitDataPath;

    std::unique_ptr<IUrlOpener> _urlOpener;
    bool _developmentBuild;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
    bool _askingToQuit = false;
};

const char* DataPathSourceName(DataPathSource source);

} // namespace Engine
