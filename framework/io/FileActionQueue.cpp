/*
 * Runs queued actions in a loop and turns each completion into events for subscribers.
 * EnqueueAction starts ProcessNextAction when the queue was empty; RunFirstAction hooks
 * HandleActionCompleted onto the front action and executes it, and the completion takes the action
 * out of the queue, announces it and disposes it. The finished action is parked in _finished,
 * because its Execute may still be on the stack when it completes. The _processing flag turns
 * nested calls on the same thread back to the loop already running.
 */
#include "framework/io/FileActionQueue.h"

#include "engine/core/Log.h"
#include "framework/Errors.h"

#include <exception>
#include <utility>

namespace Zorvex::Tandrel::IO {

namespace {

// Clears the flag on an exception too; left set, it would make every later ProcessNextAction
// return at once.
struct ProcessingScope {
    explicit ProcessingScope(bool& flag) : processing(flag) { processing = true; }
    ~ProcessingScope() { processing = false; }
    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;
    bool& processing;
};

} // namespace

FileActionQueue::FileActionQueue() { _queue.reserve(INITIAL_CAPACITY); }

FileActionQueue::~FileActionQueue() { Dispose(); }

int FileActionQueue::Count() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_queue.size());
}

bool FileActionQueue::IsDisposed() const {
    std::lock_guard lock(_mutex);
    return _disposed;
}

void FileActionQueue::EnqueueAction(std::unique_ptr<FileAction> action) {
    if (!action) throw ArgumentNullError("action");
    std::lock_guard lock(_mutex);
    if (_disposed) return;
    _queue.push_back(std::move(action));
    if (_queue.size() == 1) ProcessNextAction();
}

void FileActionQueue::ProcessNextAction() {
    std::lock_guard lock(_mutex);
    // Re-entered from a completion on the processing thread: the running loop takes the next one.
    // Looping rather than recursing keeps the stack flat however long the queue grows.
    if (_processing) return;
    {
        // This scope ends before AllActionsCompleted is raised, so an action that a subscriber
        // enqueues there starts running instead of being turned back by the flag.
        ProcessingScope scope(_processing);
        while (!_disposed && !_queue.empty()) RunFirstAction();
    }
    if (!_disposed) RaiseAllActionsCompleted();
}

void FileActionQueue::RunFirstAction() {
    FileAction& action = *_queue.front();
    action.Completed += Engine::Delegate<void(FileAction&)>(this, &FileActionQueue::HandleActionCompleted);
    _running = &action;
    _runningCompleted = false;
    try {
        action.Execute();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[FileActionQueue] ProcessNextAction - \"" + action.FileName() + "\"");
    } catch (...) {
        Engine::Log::UnknownException("[FileActionQueue] ProcessNextAction - \"" + action.FileName() + "\"");
    }
    // An action that throws after completing is only logged and keeps its result. After a disposal
    // the completion cannot arrive, since the subscribers were dropped, and that is not treated as
    // a failure.
    if (!_runningCompleted && !_disposed) {
        Engine::Log::Error("[FileActionQueue] ProcessNextAction - \"" + action.FileName() +
                           "\" did not complete: finished as failed");
        action.MarkBrokenOff();
        HandleActionCompleted(action);
    }
    _running = nullptr;
    // Only now has Execute returned, so the parked actions can be destroyed.
    _finished.clear();
}

void FileActionQueue::HandleActionCompleted(FileAction& action) {
    std::unique_ptr<FileAction> finished;
    {
        std::lock_guard lock(_mutex);
        // A second completion of the same action ends here, as it is no longer at the front.
        if (_queue.empty() || _queue.front().get() != &action) {
            Engine::Log::Warning("[FileActionQueue] HandleActionCompleted - \"" + action.FileName() +
                                 "\" is not the running action: ignored");
            return;
        }
        finished = std::move(_queue.front());
        _queue.erase(_queue.begin());
        if (&action == _running) _runningCompleted = true;
    }
    action.Completed -= Engine::Delegate<void(FileAction&)>(this, &FileActionQueue::HandleActionCompleted);
    try {
        ActionCompleted.Raise(action);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[FileActionQueue] ActionCompleted subscriber");
    } catch (...) {
        Engine::Log::UnknownException("[FileActionQueue] ActionCompleted subscriber");
    }
    action.Dispose();
    std::lock_guard lock(_mutex);
    _finished.push_back(std::move(finished));
    // During processing the loop goes on by itself; this is for a completion reported from outside
    // it.
    if (!_processing) ProcessNextAction();
}

void FileActionQueue::Dispose() {
    std::lock_guard lock(_mutex);
    if (_disposed) return;
    _disposed = true;
    for (auto& action : _queue) action->Dispose();
    // The running action may still be inside its Execute: keep it alive until that returns.
    if (_processing) {
        for (auto& action : _queue) _finished.push_back(std::move(action));
    }
    _queue.clear();
}

void FileActionQueue::RaiseAllActionsCompleted() {
    try {
        AllActionsCompleted.Raise();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[FileActionQueue] AllActionsCompleted subscriber");
    } catch (...) {
        Engine::Log::UnknownException("[FileActionQueue] AllActionsCompleted subscriber");
    }
}

} // namespace Zorvex::Tandrel::IO
