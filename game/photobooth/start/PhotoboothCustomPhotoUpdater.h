#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

// The frame of one photo card: shows a creation at its own aspect, or, without one, the
// placeholder picture (the tablet one on screens above 6.5 inches, the phone one otherwise).
class PhotoboothCustomPhotoUpdater : public Engine::Component {
public:
    static constexpr float TabletDiagonalInches = 6.5f;

    // Template settings; any of them may be missing.
    void SetPhotoImage(Engine::Image* image) { _photoImage = image; }
    void SetBackground(Engine::SceneObject* bg) { _bg = bg; }
    void SetFitter(Engine::AspectRatioFitter* fitter) { _fitter = fitter; }
    // The placeholder object; its image shows the phone or tablet picture.
    void SetDefaultPhoto(Engine::SceneObject* placeholder) { _defaultPhoto = placeholder; }
    void SetPlaceholderSprites(std::shared_ptr<Engine::Sprite> mobile, std::shared_ptr<Engine::Sprite> tablet) {
        _mobileSprite = std::move(mobile);
        _tabletSprite = std::move(tablet);
    }

    Engine::Image* PhotoImage() const { return _photoImage.Get(); }
    Engine::SceneObject* Background() const { return _bg.Get(); }
    Engine::AspectRatioFitter* Fitter() const { return _fitter.Get(); }
    Engine::SceneObject* DefaultPhoto() const { return _defaultPhoto.Get(); }

    // With a sprite: shows it (the backing too when bgEnabled) at the sprite's aspect. Without:
    // shows the placeholder at `ratio` when above -1, else at the placeholder picture's own aspect;
    // the backing is left as it is.
    void Init(std::shared_ptr<Engine::Sprite> sprite, bool bgEnabled, float ratio);

private:
    Engine::Ref<Engine::Image> _photoImage;
    Engine::Ref<Engine::SceneObject> _bg;
    Engine::Ref<Engine::AspectRatioFitter> _fitter;
    Engine::Ref<Engine::SceneObject> _defaultPhoto;
    std::shared_ptr<Engine::Sprite> _mobileSprite;
    std::shared_ptr<Engine::Sprite> _tabletSprite;
};

} // namespace Zorvex::Project
