#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/avatar/themes/AvatarRoomThemeElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Scene;
class Sprite;
}

namespace Zorvex::Project {

// A UI image following the room theme: the room picture (RoomBG, TileBG) or the thumbnail, by its
// image type; every image element also sets the scene-wide avatar background colour. When it
// changes the room picture it releases the one it showed, unless another image still shows it.
class AvatarRoomThemeImage final : public AvatarRoomThemeElement {
public:
    enum class ImageType : int32_t { RoomBG = 0, TileBG = 1, Thumbnail = 2 };

    ImageType imageType = ImageType::RoomBG;

    // The image it dresses; the image on its own object when not set.
    void SetImage(Engine::Image* image);

    // The active theme's avatar render colour once any image element has followed a theme;
    // transparent black before. Kept per scene.
    static Engine::Color BackgroundColor();
    static Engine::Color BackgroundColor(Engine::Scene& scene);

    void OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) override;

    // The room picture path this element loaded last (empty when none).
    const std::string& LoadedPath() const { return _loadedPath; }

private:
    Engine::Image* TargetImage() const;
    void ReleaseUnlessShown(const std::shared_ptr<Engine::Sprite>& previous, const std::string& path) const;

    Engine::Ref<Engine::Image> _image;
    std::string _loadedPath;
};

} // namespace Zorvex::Project
