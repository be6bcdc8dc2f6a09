#pragma once

#include "engine/core/Event.h"
#include "framework/io/FileAction.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Zorvex::Tandrel::IO {

// Runs file actions one after another, in enqueue order, on the thread whose enqueue found the
// queue empty. Every queue operation holds one recursive lock: the processing thread holds it
// while an action executes, and completion handlers on that thread take it again. Actions
// enqueued from other threads wait for it. An action that throws or never completes is
// marked failed and finished by the queue, so no action can stall the ones behind it.
// Subscribe to the events before the queue is used from several threads.
class FileActionQueue {
public:
    static constexpr int INITIAL_CAPACITY = 8;

    FileActionQueue();
    ~FileActionQueue();
    FileActionQueue(const FileActionQueue&) = delete;
    FileActionQueue& operator=(const FileActionQueue&) = delete;

    int Count() const;
    bool IsDisposed() const;

    // Ignored once disposed; starts processing when the action is the only one queued.
    void EnqueueAction(std::unique_ptr<FileAction> action);
    // Runs the queued actions, then raises AllActionsCompleted; with none queued raises it at once.
    void ProcessNextAction();
    // The first action's completion: takes it out, raises ActionCompleted, disposes it, goes on.
    void HandleActionCompleted(FileAction& action);
    // Once: disposes every queued action and empties the queue.
    void Dispose();

    Engine::Event<void(FileAction&)> ActionCompleted;
    Engine::Event<void()> AllActionsCompleted;

private:
    void RunFirstAction();
    void RaiseAllActionsCompleted();

    std::vector<std::unique_ptr<FileAction>> _queue;
    mutable std::recursive_mutex _mutex;
    bool _disposed = false;
    bool _processing = false;
    const FileAction* _running = nullptr;
    bool _runningCompleted = false;
    // Finished actions live on until their Execute has returned to the queue.
    std::vector<std::unique_ptr<FileAction>> _finished;
};

} // namespace Zorvex::Tandrel::IO
