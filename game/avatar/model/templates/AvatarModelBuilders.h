#pragma once

#include <string_view>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "3D/Avatars/AvatarCustom": an empty root with the avatar component; the costume comes with Rebuild.
Engine::SceneObject& BuildAvatarCustom(Engine::Scene& scene);

// "3D/Avatars/<Template>_<Boy|Girl>/<Template>_<Boy|Girl>": the root with its animator and the figure's
// motion, and the children "Skin", "Hair", "Outfit" (its trims and logo below it) and "Face", every
// renderer with a material of its own taking the avatar's properties.
Engine::SceneObject& BuildAvatarCostume(Engine::Scene& scene, std::string_view outfitTemplate, bool girl);

} // namespace Zorvex::Project::Templates
