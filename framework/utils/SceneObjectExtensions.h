#pragma once

#include "engine/core/SceneObject.h"

namespace Zorvex::Tandrel {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // The object first, then its descendants depth first in child order.
    static void SetLayerRecursively(Engine::SceneObject& sceneObject, int layer);
};

} // namespace Zorvex::Tandrel
