#pragma once

#include "engine/core/Event.h"
#include "framework/io/FileActionType.h"
#include "framework/io/FileOperationResult.h"

#include <string>

namespace Zorvex::Tandrel::IO {

class FileActionQueue;

// One queued file operation. Execute does the work, records the result and raises Completed
// exactly once; the concrete actions catch every failure and map it to a result.
class FileAction {
public:
    virtual ~FileAction() = default;
    FileAction(const FileAction&) = delete;
    FileAction& operator=(const FileAction&) = delete;

    const std::string& FileName() const { return _fileName; }
    FileActionType Type() const { return _type; }
    FileOperationResult Result() const { return _result; }
    bool IsDisposed() const { return _disposed; }

    // Raised with the action when Execute ends.
    Engine::Event<void(FileAction&)> Completed;

    // Once: drops every Completed subscriber, then OnDispose.
    virtual void Dispose();
    virtual void Execute() = 0;

protected:
    FileAction(FileActionType type, std::string fileName);

    virtual void OnDispose() {}
    void SetResult(FileOperationResult result) { _result = result; }
    void TriggerCompleted() { Completed.Raise(*this); }

private:
    // The queue marks an action whose Execute broke off or never completed, so it is not
    // announced as a success.
    friend class FileActionQueue;
    void MarkBrokenOff() { _result = FileOperationResult::PermissionsDenied; }

    bool _disposed = false;
    FileActionType _type;
    std::string _fileName;
    FileOperationResult _result = FileOperationResult::Success;
};

} // namespace Zorvex::Tandrel::IO
