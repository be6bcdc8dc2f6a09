#pragma once

#include "engine/core/Event.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/VetoEvent.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the persistent data folder came from, in order of precedence; None when nothing said.
enum class DataPathSource { Explicit, Environment, XdgDataHome, Home, None };

// Whether the data folder may be used.
enum class DataFolderVerdict {
    Ready,     // a folder of the player's own that only the player may write to
    Unusable,  // it cannot be made or written: the game can run, but nothing it saves will last
    Refused,   // it must not be used at all; nothing was created or written
};

struct DataFolderCheck {
    DataFolderVerdict verdict = DataFolderVerdict::Ready;
    std::string reason;  // one line saying why, naming the folder; empty when ready
};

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
    // else $XDG_DATA_HOME/korvo-football, else $HOME/.local/share/korvo-football. Worked out,
    // created and checked (see CheckPersistentDataFolder) on first use; a folder that is not
    // ready is logged as an error, once per reason, unless CheckPersistentDataFolder already gave
    // that reason to a caller, and looked at again on the next call. Empty when refused.
    const std::filesystem::path& PersistentDataPath() const;
    DataPathSource PersistentDataPathSource() const;
    // An empty path is not "the default": the folder is then refused.
    void SetPersistentDataPath(std::filesystem::path path);

    // Works the data folder out and makes it ready: creates what is missing of it, each folder
    // with mode 0700. Refused when no folder can be worked out, an empty path was set, or the
    // folder belongs to another user or others may write to it; unusable when it cannot be made,
    // is not a folder or cannot be written to. Not logged: the caller tells the player.
    DataFolderCheck CheckPersistentDataFolder() const;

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
    DataFolderCheck PrepareDataFolder() const;

    // Worked out on first use, hence mutable behind a const reader.
    mutable std::filesystem::path _dataPath;
    mutable DataPathSource _dataSource = DataPathSource::Explicit;
    mutable bool _dataResolved = false;
    mutable DataFolderCheck _dataCheck;
    mutable bool _dataReady = false;
    // The last reason a caller or the log was given, so that it is not repeated.
    mutable std::string _toldReason;
    std::optional<std::filesystem::path> _explicitDataPath;

    std::unique_ptr<IUrlOpener> _urlOpener;
    bool _developmentBuild;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
    bool _askingToQuit = false;
};

const char* DataPathSourceName(DataPathSource source);

} // namespace Engine
