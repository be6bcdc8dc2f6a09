#pragma once

#include "engine/core/Ref.h"
#include "game/avatar/themes/AvatarRoomThemeElement.h"

#include <cstdint>
#include <memory>

namespace Engine {
class SpriteRenderer;
}

namespace Zorvex::Project {

// A 2D sprite in a 3D scene following the room theme: the room picture or the thumbnail, by its
// image type. It does not release the sprite it showed.
class AvatarRoomThemeSpriteRenderer final : public AvatarRoomThemeElement {
public:
    enum class ImageType : int32_t { RoomBG = 0, TileBG = 1, Thumbnail = 2 };

    ImageType imageType = ImageType::RoomBG;

    // The renderer it dresses; the one on its own object when not set.
    void SetRenderer(Engine::SpriteRenderer* renderer);

    void OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) override;

private:
    Engine::SpriteRenderer* TargetRenderer() const;

    Engine::Ref<Engine::SpriteRenderer> _renderer;
};

} // namespace Zorvex::Project
