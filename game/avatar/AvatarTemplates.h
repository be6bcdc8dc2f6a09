#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

// Every template of the avatar, its room and the first run, each registered where nothing is yet.
class AvatarTemplates {
public:
    AvatarTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
