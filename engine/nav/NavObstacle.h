#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

// A box that carves a hole in the navigation mesh while it is active and enabled: centre and size
// in local space (scaled by the object), turned with the object about the vertical axis. Moving it,
// resizing it or switching it re-carves the tiles it covers at the next navigation step; agents
// whose paths crossed it plan again.
class NavObstacle : public Component {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return _size; }
    // Per axis; negative parts read as 0.
    void SetSize(const glm::vec3& size);
    // Whether the carving asked for is in the tile cache (not yet necessarily rebuilt).
    bool IsCarved() const { return _ref != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;

    uint32_t _ref = 0;  // tile cache obstacle; 0 when none
    uint64_t _seenRevision = 0;
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    bool _dirty = true;
};

} // namespace Engine
