/*
 * Turns file requests into queued actions and reports each finished one to subscribers. The read,
 * write and delete calls check the name, build an action and pass it to the queue in the active
 * scene's State; on completion, HandleActionCompleted wraps the outcome in event arguments, calls
 * the observer and disposes of the action. Reads and writes find their folder when they run, while
 * both delete calls fix the full path before queuing. The folders are set explicitly or taken from
 * the scene's Application when first needed.
 */
#include "framework/io/FileService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "framework/Errors.h"
#include "framework/io/DeleteFileAction.h"
#include "framework/io/DeleteFileEventArgs.h"
#include "framework/io/FileActionQueue.h"
#include "framework/io/FileNameGuard.h"
#include "framework/io/ReadFileAction.h"
#include "framework/io/ReadFileEventArgs.h"
#include "framework/io/WriteFileAction.h"
#include "framework/io/WriteFileEventArgs.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

namespace {

// A variable that is unset, empty or relative is passed over. With no XDG_CACHE_HOME and HOME as
// "/home/u", the result is "/home/u/.cache/" plus the folder name. The path is only composed here,
// not created.
fs::path CacheFolderFor(const char* folderName) {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && fs::path(cacheHome).is_absolute()) return fs::path(cacheHome) / folderName;
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".cache" / folderName;
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : temp) / folderName;
}

} // namespace

// One per scene. The queue's handlers are static and find the State again through GetState, so
// they hold no pointer to it.
struct FileService::State {
    State() {
        queue.ActionCompleted += &FileService::HandleActionCompleted;
        queue.AllActionsCompleted += &FileService::HandleAllActionsCompleted;
    }

    FileActionQueue queue;
    EventObserverArg1<const FileEventArgs&> observer;
    // Both folders are none until SetFolders fills them together, so one being set means the other
    // is too.
    std::optional<fs::path> temporaryFolder;
    std::optional<fs::path> permanentFolder;
};

// Looked up on each call and not cached, so a change of active scene switches queue, subscribers
// and folders together.
FileService::State& FileService::GetState() { return Engine::Scene::Active().Service<State>(); }

void FileService::Install(Engine::Scene& scene) { scene.Service<State>(); }

bool FileService::Subscribe(const Handler& handler) {
    State& s = GetState();
    return s.observer.Subscribe(handler);
}

bool FileService::SubscribeOnce(const Handler& handler) {
    State& s = GetState();
    return s.observer.SubscribeOnce(handler);
}

bool FileService::Unsubscribe(const Handler& handler) {
    State& s = GetState();
    return s.observer.Unsubscribe(handler);
}

void FileService::UnsubscribeAll() {
    State& s = GetState();
    s.observer.Clear();
}

bool FileService::ReadFile(std::string_view fileName) {
    if (fileName.empty()) return false;
    if (!FileNameGuard::IsAcceptableName(fileName)) {
        Engine::Log::Warning("[FileService] ReadFile - refused the file name \"" + std::string(fileName) + "\"");
        return false;
    }
    // Only the name has been checked: true means queued, and a missing file shows up later as a
    // FileNotFound event.
    Enqueue(std::make_unique<ReadFileAction>(std::string(fileName)));
    return true;
}

bool FileService::WriteToFile(std::string_view fileName, std::span<const std::uint8_t> bytes, FileLocation location) {
    if (fileName.empty()) return false;
    if (!FileNameGuard::IsAcceptableName(fileName)) {
        Engine::Log::Warning("[FileService] WriteToFile - refused the file name \"" + std::string(fileName) + "\"");
        return false;
    }
    // The location is not checked here; an unknown one is queued and the action then ends in
    // PermissionsDenied.
    Enqueue(std::make_unique<WriteFileAction>(std::string(fileName), bytes, location));
    return true;
}

bool FileService::DeleteFile(std::string_view fileName) {
    if (fileName.empty()) return false;
    // The file must exist now. Passing on the full path fixes which folder's file is meant,
    // whatever appears in the temporary folder before the action runs.
    const auto path = GetFullPath(fileName);
    if (!path) return false;
    Enqueue(std::make_unique<DeleteFileAction>(path->string()));
    return true;
}

bool FileService::DeleteFile(std::string_view fileName, FileLocation location) {
    if (fileName.empty()) throw ArgumentNullError("fileName");
    // An enum class can hold other values through a cast, and FolderPath would treat any of them
    // as Permanent.
    if (location != FileLocation::Temporary && location != FileLocation::Permanent) return false;
    const auto path = PathIn(location, fileName);
    if (!path) return false;
    Enqueue(std::make_unique<DeleteFileAction>(path->string()));
    return true;
}

std::optional<fs::path> FileService::GetFullPath(std::string_view fileName) {
    if (fileName.empty()) throw ArgumentNullError("fileName");
    for (const FileLocation location : {FileLocation::Temporary, FileLocation::Permanent}) {
        const auto path = PathIn(location, fileName);
        if (!path) return std::nullopt;
        std::error_code ec;
        // The error-code form gives false instead of throwing, so a missing file, or a folder of
        // that name, moves the search on to the permanent folder.
        if (fs::is_regular_file(*path, ec)) return path;
    }
    return std::nullopt;
}

void FileService::SetFolders(fs::path temporaryFolder, fs::path permanentFolder) {
    State& s = GetState();
    s.temporaryFolder = std::move(temporaryFolder);
    s.permanentFolder = std::move(permanentFolder);
}

void FileService::UseApplicationFolders(const Engine::Application& application) {
    SetFolders(CacheFolderFor(Engine::Application::DataFolderName), application.PersistentDataPath());
}

std::optional<fs::path> FileService::FolderPath(FileLocation location) {
    State& s = GetState();
    {
            const auto& folder = location == FileLocation::Temporary ? s.temporaryFolder : s.permanentFolder;
        // An empty path still counts as set and is returned; FileNameGuard::Join is what refuses
        // it.
        if (folder) return folder;
    }
    Engine::Scene* scene = Engine::Scene::TryActive();
    const Engine::Application* application = scene ? scene->FindService<Engine::Application>() : nullptr;
    if (!application) {
        Engine::Log::Error("[FileService] FolderPath - no folders set and no application to take them from");
        return std::nullopt;
    }
    // This sets both folders, so the call below returns from the check above and the recursion
    // ends after one level.
    UseApplicationFolders(*application);
    return FolderPath(location);
}

int FileService::QueuedActionCount() { return GetState().queue.Count(); }

void FileService::Enqueue(std::unique_ptr<FileAction> action) { GetState().queue.EnqueueAction(std::move(action)); }

std::optional<fs::path> FileService::PathIn(FileLocation location, std::string_view fileName) {
    const auto folder = FolderPath(location);
    if (!folder) return std::nullopt;
    return FileNameGuard::Join(*folder, fileName);
}

// Exceptions from subscribers are logged and stopped here, so they do not keep the action from
// being disposed of.
void FileService::HandleActionCompleted(FileAction& action) {
    State& s = GetState();
    try {
            switch (action.Type()) {
        case FileActionType::Read: {
            // The cast throws std::bad_cast if the type tag and the class disagree, which the
            // handler below logs.
            const auto& read = dynamic_cast<const ReadFileAction&>(action);
            // The bytes are copied into the event arguments, which are a temporary: a handler must
            // copy whatever it wants to keep after it returns.
            s.observer.Call(ReadFileEventArgs(read.FileName(), read.Result(), read.Contents()));
            break;
        }
        case FileActionType::Write: {
            const auto& write = dynamic_cast<const WriteFileAction&>(action);
            // The action still holds its bytes after a failure, so the size is chosen by result:
            // 500 bytes report 500 when written and 0 when not.
            const bool written = write.Result() == FileOperationResult::Success;
            s.observer.Call(WriteFileEventArgs(write.FileName(), write.Result(), written ? write.ContentLength() : 0));
            break;
        }
        case FileActionType::Delete: s.observer.Call(DeleteFileEventArgs(action.FileName(), action.Result())); break;
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[FileService] HandleActionCompleted - \"" + action.FileName() + "\"");
    } catch (...) {
        Engine::Log::UnknownException("[FileService] HandleActionCompleted - \"" + action.FileName() + "\"");
    }
    // Comes last because the event arguments above are built from the action's own data.
    action.Dispose();
}

} // namespace Zorvex::Tandrel::IO
