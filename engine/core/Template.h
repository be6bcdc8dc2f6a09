#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Scene;
class SceneObject;

// A saved tree of scene objects, kept as the C++ function that builds it. Instantiating runs the
// builder inside a build scope: creation hooks run once the whole tree is built and wired.
struct Template {
    using Builder = std::function<SceneObject&(Scene&)>;

    std::string path;
    Builder build;
};

using TemplatePtr = std::shared_ptr<const Template>;

} // namespace Engine
