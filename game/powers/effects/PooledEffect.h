#pragma once

#include "engine/core/Component.h"

namespace Zorvex::Project {

// A one-shot effect taken from a pool: once its particles have played out it deactivates its
// object, which hands it back to the pool (otherwise a pool of explosions runs dry after one round).
class PooledEffect : public Engine::Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool _played = false;
};

} // namespace Zorvex::Project
