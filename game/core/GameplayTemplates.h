#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

// Every template of the football play the games stand on: field, figures, props, HUD, powers and
// power modes, each registered where nothing is yet. The games register their own.
class GameplayTemplates {
public:
    GameplayTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
