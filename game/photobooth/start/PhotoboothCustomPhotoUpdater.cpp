/*
 * Switches a photo card between a real picture and its placeholder, and sets the shared aspect
 * fitter to match the one shown.
 */
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/UIUtils.h"

namespace Zorvex::Project {

namespace {

// Width over height, so 1536 x 2048 gives 0.75; a sprite without height counts as square, which
// avoids a division by zero.
float RatioOf(const Engine::Sprite& sprite) {
    const glm::vec2 size = sprite.GetRect().size();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

} // namespace

void PhotoboothCustomPhotoUpdater::Init(std::shared_ptr<Engine::Sprite> sprite, bool bgEnabled, float ratio) {
    Engine::AspectRatioFitter* fitter = _fitter.Get();
    if (sprite) {
        if (Engine::SceneObject* placeholder = _defaultPhoto.Get()) placeholder->SetActive(false);
        Engine::Image* photo = _photoImage.Get();
        if (!photo) return;
        // Read before the sprite is moved into the image below, which leaves the pointer empty.
        const float own = RatioOf(*sprite);
        photo->GetSceneObject().SetActive(true);
        photo->SetSprite(std::move(sprite));
        if (fitter) fitter->SetAspectRatio(own);
        if (Engine::SceneObject* bg = _bg.Get()) bg->SetActive(bgEnabled);
        return;
    }

    if (Engine::SceneObject* placeholder = _defaultPhoto.Get()) {
        Engine::Image* image = placeholder->GetComponent<Engine::Image>();
        // A diagonal of exactly 6.5 inches still counts as a phone.
        const bool tablet = UI::UIUtils::DeviceDiagonalSizeInInches(GetScene()) > TabletDiagonalInches;
        const std::shared_ptr<Engine::Sprite>& wanted = tablet ? _tabletSprite : _mobileSprite;
        // Without a sprite for this device class the placeholder keeps the image it has.
        if (image && wanted) image->SetSprite(wanted);
        placeholder->SetActive(true);
        if (fitter) {
            // If neither a ratio nor a placeholder picture is there, the fitter keeps its last
            // aspect.
            if (ratio > -1.0f) {
                fitter->SetAspectRatio(ratio);
            } else if (image && image->GetSprite()) {
                fitter->SetAspectRatio(RatioOf(*image->GetSprite()));
            }
        }
    }
    if (Engine::Image* photo = _photoImage.Get()) photo->GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
