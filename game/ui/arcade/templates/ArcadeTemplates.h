#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project::UI {

// Registers this folder's templates under their paths, each unless one is registered there already.
class ArcadeTemplates {
public:
    ArcadeTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project::UI
