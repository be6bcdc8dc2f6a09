/*
 * Puts an object and its whole subtree on one layer; the recursion goes as deep as the hierarchy
 * does.
 */
#include "framework/utils/SceneObjectExtensions.h"

namespace Zorvex::Tandrel {

void SceneObjectExtensions::SetLayerRecursively(Engine::SceneObject& sceneObject, int layer) {
    sceneObject.SetLayer(layer);
    for (Engine::Transform* child : sceneObject.GetTransform().Children())
        SetLayerRecursively(child->GetSceneObject(), layer);
}

} // namespace Zorvex::Tandrel
