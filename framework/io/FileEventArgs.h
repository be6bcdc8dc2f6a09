/*
 * Carries a finished action's file name, result and kind to event subscribers, with getters but no
 * setters.
 */
#pragma once

#include "framework/EventArgs.h"
#include "framework/io/FileActionType.h"
#include "framework/io/FileOperationResult.h"

#include <string>
#include <utility>

namespace Zorvex::Tandrel::IO {

// What the file service tells its subscribers about one finished action.
class FileEventArgs : public EventArgs {
public:
    // The name is taken by value and moved in, so the event owns its text and does not depend on
    // the action, which the queue destroys after its completion.
    FileEventArgs(std::string fileName, FileOperationResult result, FileActionType actionType)
        : _fileName(std::move(fileName)), _result(result), _actionType(actionType) {}

    const std::string& FileName() const { return _fileName; }
    FileOperationResult Result() const { return _result; }
    FileActionType ActionType() const { return _actionType; }

private:
    std::string _fileName;
    FileOperationResult _result;
    FileActionType _actionType;
};

} // namespace Zorvex::Tandrel::IO
