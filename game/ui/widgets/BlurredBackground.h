#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class Texture2D;
}

namespace Zorvex::Project::UI {

// A full-screen backdrop behind a view: when enabled it hides, reads the drawn screen at the end of
// the frame, blurs a small copy of it and shows that through its canvas group. Dismissing fades it
// out and releases the picture.
class BlurredBackground : public Engine::Component {
public:
    // The screen is blurred at this fraction of its size: cheap, and stretched back it looks the same.
    static constexpr int BlurredHeight = 192;
    static constexpr int BlurRadius = 2;
    static constexpr float BlurFade = 0.7f;
    static constexpr float FadeOutSeconds = 0.25f;

    void SetBlurImageTarget(Engine::Image* image) { _blurImage = image; }
    Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    const std::shared_ptr<Engine::Texture2D>& BackdropTexture() const { return _texture; }

    virtual void BeginBlur();
    virtual void BeginBlurOut();
    void SetBlurImage(std::shared_ptr<Engine::Texture2D> tex);
    void SetBlurAlpha(float alpha);
    void CompleteFadeOut();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine ScreenShotView();
    void SetGroupAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _blurImage;
    std::shared_ptr<Engine::Texture2D> _texture;
    Engine::TweenHandle _fade;
};

} // namespace Zorvex::Project::UI
