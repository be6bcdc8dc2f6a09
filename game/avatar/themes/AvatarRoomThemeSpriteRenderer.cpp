/*
 * Puts a theme's picture on a sprite renderer: either the thumbnail sprite the theme already
 * holds, or the room picture loaded by its path under IMAGE_FOLDER. A theme without the wanted
 * picture leaves the old sprite showing.
 */
#include "game/avatar/themes/AvatarRoomThemeSpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/avatar/themes/AvatarRoomTheme.h"

#include <fmt/format.h>

namespace Zorvex::Project {

void AvatarRoomThemeSpriteRenderer::SetRenderer(Engine::SpriteRenderer* renderer) { _renderer = renderer; }

Engine::SpriteRenderer* AvatarRoomThemeSpriteRenderer::TargetRenderer() const {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) return renderer;
    return GetComponent<Engine::SpriteRenderer>();
}

void AvatarRoomThemeSpriteRenderer::OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) {
    Engine::SpriteRenderer* renderer = TargetRenderer();
    if (!newTheme || !renderer) return;
    if (imageType == ImageType::Thumbnail) {
        if (newTheme->thumbnail) renderer->SetSprite(newTheme->thumbnail);
        return;
    }
    // RoomBG and TileBG both arrive here and share the main background. Without this check an
    // empty path would ask for the bare folder name.
    if (newTheme->mainBackgroundPath.empty()) return;
    renderer->SetSprite(
        Engine::Resources::Load<Engine::Sprite>(fmt::format("{0}{1}", IMAGE_FOLDER, newTheme->mainBackgroundPath)));
}

} // namespace Zorvex::Project
