/*
 * Creates the bare avatar root, with no costume or renderer yet, and returns a reference to the
 * new scene object.
 */
#include "game/avatar/model/templates/AvatarModelBuilders.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/avatar/model/AvatarCustom.h"

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildAvatarCustom(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("AvatarCustom");
    root.AddComponent<AvatarCustom>();
    return root;
}

} // namespace Zorvex::Project::Templates
