#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

// A one-shot effect taken from a pool: once its particles have played out it deactivates its
// object, which hands it back to the pool (otherwise a pool of explosions runs dry after one round).
class PooledEffect : public Engine::Component {
public:
    // The pool's next free effect shown at `position`: activated, its particles (and its
    // children's) stopped and cleared, then played from the start. None when the pool is missing
    // or every effect is in use.
    static Engine::SceneObject* PlayAt(Tandrel::PoolManager* pool, const glm::vec3& position);

    void OnEnable() override;
    void OnUpdate() override;

private:
    bool _played = false;
};

} // namespace Zorvex::Project
