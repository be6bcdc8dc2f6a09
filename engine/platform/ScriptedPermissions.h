#pragma once

#include "engine/platform/IPermissions.h"

#include <array>
#include <vector>

namespace Engine {

// For tests: permissions as the test scripts them. Requests wait until Deliver(), then get the
// answer set for their permission; a Granted answer grants the permission.
class ScriptedPermissions final : public IPermissions {
public:
    bool IsGranted(Permission permission) const override { return _granted[Index(permission)]; }
    void Request(Permission permission, Answered answered) override;

    void SetGranted(Permission permission, bool granted) { _granted[Index(permission)] = granted; }
    // Denied unless set.
    void SetAnswer(Permission permission, PermissionAnswer answer) { _answers[Index(permission)] = answer; }
    // Answers the requests made so far, in order; requests made while answering wait for the next call.
    void Deliver();

    // Every permission asked for, in order.
    const std::vector<Permission>& Requested() const { return _requested; }
    size_t PendingCount() const { return _pending.size(); }

private:
    struct Pending {
        Permission permission;
        Answered answered;
    };
    static size_t Index(Permission permission) { return static_cast<size_t>(permission); }

    std::array<bool, 2> _granted{};
    std::array<PermissionAnswer, 2> _answers{PermissionAnswer::Denied, PermissionAnswer::Denied};
    std::vector<Permission> _requested;
    std::vector<Pending> _pending;
};

} // namespace Engine
