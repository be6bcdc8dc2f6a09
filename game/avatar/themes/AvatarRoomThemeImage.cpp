/*
 * Applies a theme to an image: either its thumbnail or its main background, chosen by imageType.
 * It also records the theme's background colour in a service of the scene, which the static
 * getters read back. When a new background replaces one this element loaded, the old picture is
 * unloaded, provided no image or sprite renderer in the scene still shows it.
 */
#include "game/avatar/themes/AvatarRoomThemeImage.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/avatar/themes/AvatarRoomTheme.h"

#include <fmt/format.h>

#include <vector>

namespace Zorvex::Project {

namespace {

// The class-wide background colour, kept by the scene so a new scene starts transparent.
struct ThemeBackgroundColor {
    Engine::Color color = Engine::Color::Clear();
};

bool ShownElsewhere(Engine::Scene& scene, const std::shared_ptr<Engine::Sprite>& sprite) {
    std::vector<Engine::Image*> images;
    scene.FindObjectsOfType(images, true);
    // Override sprites count too, since an image may hold the picture there while its ordinary
    // sprite is another.
    for (const Engine::Image* image : images)
        if (image->GetSprite() == sprite || image->GetOverrideSprite() == sprite) return true;
    std::vector<Engine::SpriteRenderer*> renderers;
    scene.FindObjectsOfType(renderers, true);
    for (const Engine::SpriteRenderer* renderer : renderers)
        if (renderer->GetSprite() == sprite) return true;
    return false;
}

} // namespace

Engine::Color AvatarRoomThemeImage::BackgroundColor() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? BackgroundColor(*scene) : Engine::Color::Clear();
}

Engine::Color AvatarRoomThemeImage::BackgroundColor(Engine::Scene& scene) {
    return scene.Service<ThemeBackgroundColor>().color;
}

void AvatarRoomThemeImage::SetImage(Engine::Image* image) { _image = image; }

Engine::Image* AvatarRoomThemeImage::TargetImage() const {
    // An image set explicitly wins; otherwise the one on this object is looked up at each call.
    if (Engine::Image* image = _image.Get()) return image;
    return GetComponent<Engine::Image>();
}

void AvatarRoomThemeImage::OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) {
    if (!newTheme) return;
    // Stored before the image is looked up, so the colour changes even for an element that has no
    // image to show.
    GetScene().Service<ThemeBackgroundColor>().color = newTheme->avatarCamClearColor;
    Engine::Image* image = TargetImage();
    if (!image) return;
    if (imageType == ImageType::Thumbnail) {
        if (newTheme->thumbnail) image->SetSprite(newTheme->thumbnail);
        return;
    }
    if (newTheme->mainBackgroundPath.empty()) return;
    // This copy holds the old sprite after the image lets go of it, so it can still be compared
    // with what the scene shows.
    const std::shared_ptr<Engine::Sprite> previous = image->GetSprite();
    // Copied because the next line overwrites _loadedPath, and the old path is needed for the
    // unload.
    const std::string previousPath = _loadedPath;
    _loadedPath = fmt::format("{0}{1}", IMAGE_FOLDER, newTheme->mainBackgroundPath);
    image->SetSprite(Engine::Resources::Load<Engine::Sprite>(_loadedPath));
    // Must follow SetSprite: before it, this image would still show the old picture and block
    // every release.
    ReleaseUnlessShown(previous, previousPath);
}

void AvatarRoomThemeImage::ReleaseUnlessShown(const std::shared_ptr<Engine::Sprite>& previous,
                                              const std::string& path) const {
    // Only a picture this element loaded itself is released, and only once nothing in the scene
    // shows it any more (another room picture, a tile, this image's new picture when unchanged).
    if (!previous || path.empty()) return;
    if (ShownElsewhere(GetScene(), previous)) return;
    Engine::Resources::Unload(path);
}

} // namespace Zorvex::Project
