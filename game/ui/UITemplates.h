#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project::UI {

// Every screen, overlay and modal template of the game's UI, registered where nothing is yet.
class UITemplates {
public:
    UITemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project::UI
