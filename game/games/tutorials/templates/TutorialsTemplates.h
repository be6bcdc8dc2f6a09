#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class TutorialsTemplates {
public:
    TutorialsTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
