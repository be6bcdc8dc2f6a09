#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class VirtualCamera;

// The scene's live virtual cameras (a scene service). Virtual cameras add themselves when enabled.
class VirtualCameraRegistry {
public:
    // Answers the live order number of the camera.
    uint64_t Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    const std::vector<VirtualCamera*>& Live() const { return _live; }
    // Highest priority, then the one made live last; null when none is live.
    VirtualCamera* Best() const;

private:
    std::vector<VirtualCamera*> _live;
    uint64_t _counter = 0;
};

} // namespace Engine
