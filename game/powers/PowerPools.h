#pragma once

#include <string_view>

namespace Engine {
class Scene;
class Transform;
}

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

// The pools the powers keep their fireballs, explosions, players and effects in.
class PowerPools {
public:
    PowerPools() = delete;

    // A new object `name` under `parent` holding `size` inactive copies of the template at `path`;
    // none, with a warning naming `owner`, when the template is missing.
    static Tandrel::PoolManager* Make(Engine::Scene& scene, Engine::Transform* parent, std::string_view name,
                                      std::string_view path, int size, std::string_view owner);
};

} // namespace Zorvex::Project
