#pragma once

#include <vector>

namespace Engine {

class Camera;

// The scene's enabled cameras in creation order (a scene service: scene.Service<CameraRegistry>()).
// Cameras add and remove themselves when enabled and disabled.
class CameraRegistry {
public:
    void Add(Camera& camera);
    void Remove(Camera& camera);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // The first active, enabled camera tagged "MainCamera", or null.
    Camera* Main() const;

private:
    std::vector<Camera*> _cameras;
};

} // namespace Engine
