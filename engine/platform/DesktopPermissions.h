#pragma once

#include "engine/platform/IPermissions.h"

#include <utility>
#include <vector>

namespace Engine {

// The desktop asks nobody: every permission is granted. A request is answered at the next frame's
// input step, so callers see the same order as on a device.
class DesktopPermissions final : public IPermissions {
public:
    // Steps in the scene's input step: install it as the scene's IPermissions service.
    explicit DesktopPermissions(Scene& scene);

    bool IsGranted(Permission) const override { return true; }
    void Request(Permission permission, Answered answered) override;

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Answered> _pending;
    std::vector<Answered> _answering;
};

} // namespace Engine
