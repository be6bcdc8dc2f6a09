#pragma once

#include "framework/EventObserverArg1.h"
#include "framework/io/FileEventArgs.h"
#include "framework/io/FileLocation.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {
class Application;
class Scene;
}

namespace Zorvex::Tandrel::IO {

class FileAction;

// Reads, writes and deletes the app's files in its temporary (cache) and permanent (data)
// folders as queued actions, and tells subscribers how each one went. Names are relative to
// the folder; names that could leave it are refused (see FileNameGuard).
//
// The folders are those set with SetFolders or UseApplicationFolders. When none are set, the
// first use takes them from the active scene's Application: its persistent data folder, and a
// cache folder under $XDG_CACHE_HOME (else ~/.cache, else the system temp folder).
//
// Its queue, subscribers and folders belong to the active scene (a scene service), so it is used
// from the thread that steps that scene; the queue itself may still be fed from other threads.
class FileService {
public:
    using Handler = EventObserverArg1<const FileEventArgs&>::Handler;

    static bool Subscribe(const Handler& handler);
    static bool SubscribeOnce(const Handler& handler);
    static bool Unsubscribe(const Handler& handler);
    static void UnsubscribeAll();

    // False (nothing queued) for an empty or refused name.
    [[nodiscard]] static bool ReadFile(std::string_view fileName);
    [[nodiscard]] static bool WriteToFile(std::string_view fileName, std::span<const std::uint8_t> bytes, FileLocation location);
    // Also false when GetFullPath finds no such file.
    [[nodiscard]] static bool DeleteFile(std::string_view fileName);
    // An empty name throws ArgumentNullError("fileName"); a refused name or an unknown location
    // gives false. A missing file is queued and reported as FileNotFound.
    [[nodiscard]] static bool DeleteFile(std::string_view fileName, FileLocation location);
    // The temporary folder's file when it exists, else the permanent folder's, else none (also
    // for a refused name). An empty name throws ArgumentNullError("fileName").
    static std::optional<std::filesystem::path> GetFullPath(std::string_view fileName);

    // Makes `scene`'s queue, subscribers and folders; the first use does so otherwise.
    static void Install(Engine::Scene& scene);
    static void SetFolders(std::filesystem::path temporaryFolder, std::filesystem::path permanentFolder);
    static void UseApplicationFolders(const Engine::Application& application);
    // None (logged) when no folder is set and there is no application to ask.
    static std::optional<std::filesystem::path> FolderPath(FileLocation location);
    // The number of actions waiting or running.
    static int QueuedActionCount();

private:
    struct State;
    static State& GetState();
    static void Enqueue(std::unique_ptr<FileAction> action);
    static std::optional<std::filesystem::path> PathIn(FileLocation location, std::string_view fileName);
    static void HandleActionCompleted(FileAction& action);
    static void HandleAllActionsCompleted() {}
};

} // namespace Zorvex::Tandrel::IO
