#pragma once

namespace Engine {

class ResourceStore;

// Lets Resources::Load<AnimatorController>("Animators/Name") read "Animators/Name.json", and
// Resources::Load<AnimationClip>(path) read a single clip file.
class AnimatorControllerLoader {
public:
    [[nodiscard]] static bool Register(ResourceStore& store);
};

} // namespace Engine
