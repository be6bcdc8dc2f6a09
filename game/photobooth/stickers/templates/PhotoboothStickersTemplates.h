#pragma once

#include "engine/core/Template.h"

#include <string_view>

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class PhotoboothStickersTemplates {
public:
    // The pieces the editor makes at run time (not registered: the editor's template holds them).
    static constexpr std::string_view StickerItemPath = "UI/Photobooth/PhotoboothStickerItem";
    static constexpr std::string_view StickerItemButtonPath = "UI/Photobooth/PhotoboothStickerItemButton";

    PhotoboothStickersTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    static Engine::SceneObject& BuildPhotoboothStickerScreen(Engine::Scene& scene);
    static Engine::SceneObject& BuildCheckForSaveOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildPhotoboothStickerItem(Engine::Scene& scene);
    static Engine::SceneObject& BuildPhotoboothStickerItemButton(Engine::Scene& scene);
};

} // namespace Zorvex::Project
