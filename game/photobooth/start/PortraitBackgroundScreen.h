#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

// The photo booth's full-screen backdrop on "Background": the start screen's picture at first, then
// the accepted photo, which carries the picture from the camera screen to the sticker editor.
class PortraitBackgroundScreen : public Tandrel::View {
public:
    // Template settings.
    void SetParts(Engine::Image* bg, Engine::AspectRatioFitter* fitter) {
        _bg = bg;
        _fitter = fitter;
    }
    Engine::Image* Background() const { return _bg.Get(); }
    Engine::AspectRatioFitter* Fitter() const { return _fitter.Get(); }
    // The picture shown; none before Init or without an image.
    std::shared_ptr<Engine::Sprite> Sprite() const;

    // Shows the sprite stretched over the screen; a ratio above 0 keeps it at that width-to-height
    // ratio instead, none leaves the image's own fit.
    void Init(std::shared_ptr<Engine::Sprite> sprite, float ratio);

    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::AspectRatioFitter> _fitter;
};

} // namespace Zorvex::Project
