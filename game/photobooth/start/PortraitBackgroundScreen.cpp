/*
 * Puts a picture on the backdrop's image, either stretched over its parent or held at a given
 * ratio by the fitter.
 */
#include "game/photobooth/start/PortraitBackgroundScreen.h"

#include "engine/image/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zorvex::Project {

std::shared_ptr<Engine::Sprite> PortraitBackgroundScreen::Sprite() const {
    const Engine::Image* bg = _bg.Get();
    return bg ? bg->GetSprite() : nullptr;
}

void PortraitBackgroundScreen::Init(std::shared_ptr<Engine::Sprite> sprite, float ratio) {
    Engine::Image* bg = _bg.Get();
    if (!bg) return;
    bg->SetSprite(std::move(sprite));
    if (Engine::RectTransform* rect = bg->GetRectTransform()) {
        // With the anchors on the parent's corners, zero offsets make the image exactly as large
        // as its parent.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (Engine::AspectRatioFitter* fitter = _fitter.Get()) {
        if (ratio > 0.0f) {
            fitter->SetAspectRatio(ratio);
            fitter->SetEnabled(true);
            fitter->Apply();
        } else {
            // Switched off explicitly, so a ratio from an earlier Init does not go on shaping the
            // new picture.
            fitter->SetEnabled(false);
        }
    }
}

} // namespace Zorvex::Project
