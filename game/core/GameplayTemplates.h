#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

// Every template of the football play: field, figures, props, HUD, powers and the games' formations,
// each registered where nothing is yet.
class GameplayTemplates {
public:
    GameplayTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
