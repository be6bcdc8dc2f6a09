#pragma once

namespace Engine {

class ResourceStore;

// Lets Resources::Load<AnimatorController>("Animators/Name") read "Animators/Name.json".
class AnimatorControllerLoader {
public:
    static bool Register(ResourceStore& store);
};

} // namespace Engine
