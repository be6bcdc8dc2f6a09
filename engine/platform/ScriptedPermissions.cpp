/*
 * Queues permission requests and answers them with whatever is scripted when Deliver runs.
 */
#include "engine/platform/ScriptedPermissions.h"

#include <utility>

namespace Engine {

void ScriptedPermissions::Request(Permission permission, Answered answered) {
    _requested.push_back(permission);
    _pending.push_back({permission, std::move(answered)});
}

void ScriptedPermissions::Deliver() {
    std::vector<Pending> answering;
    answering.swap(_pending);
    for (Pending& request : answering) {
        const PermissionAnswer answer = _answers[Index(request.permission)];
        // Set before the callback, so IsGranted is already true inside it; other answers leave an
        // earlier grant in place.
        if (answer == PermissionAnswer::Granted) _granted[Index(request.permission)] = true;
        if (request.answered) request.answered(answer);
    }
}

} // namespace Engine
