#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

// Every template of the photo booth, each registered where nothing is yet.
class PhotoboothTemplates {
public:
    PhotoboothTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
