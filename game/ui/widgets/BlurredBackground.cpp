/*
 * Shows a blurred picture of the screen as a backdrop. Enabling starts a routine that hides the
 * backdrop, captures the frame, shrinks and blurs it and then shows the result; BeginBlurOut fades
 * it away and drops the picture. Opacity is set on both the canvas group and the image. A running
 * fade is cancelled before a new picture, a new fade or teardown, so an old tween does not go on
 * changing the alpha.
 */
#include "game/ui/widgets/BlurredBackground.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/image/TextureScale.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/BlurredThumbnailControl.h"
#include "game/ui/widgets/ImageBlur.h"

namespace Zorvex::Project::UI {

void BlurredBackground::OnCreate() {
    _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetSceneObject().AddComponent<Engine::CanvasGroup>();
}

void BlurredBackground::OnEnable() {
    if (_blurImage) Engine::StartRoutine(*this, ScreenShotView(), "ScreenShotView");
}

Engine::Routine BlurredBackground::ScreenShotView() {
    SetGroupAlpha(0.0f);
    co_await Engine::EndOfFrame();
    // The backdrop is hidden this frame, so the screen read is what lies behind it.
    std::shared_ptr<Engine::Texture2D> screen = GetScene().Service<Engine::ScreenCapture>().CaptureNow();
    const int width = BlurredThumbnailControl::BlurredWidthFor(screen->Width(), screen->Height());
    std::optional<Engine::Texture2D> small = Engine::TextureScale::Point(*screen, width, BlurredHeight);
    // The group alpha is still 0 here, so a failed read leaves the backdrop invisible.
    if (!small) {
        Engine::Log::Warning("[BlurredBackground] the screen could not be read; no backdrop shown");
        co_return;
    }
    _fade.Cancel();
    auto texture = std::make_shared<Engine::Texture2D>(std::move(*small));
    ImageBlur::Blur(*texture, BlurRadius, BlurFade);
    // Takes its own reference before the local one is moved on to the sprite; CompleteFadeOut
    // releases it.
    _texture = texture;
    SetBlurImage(std::move(texture));
    BeginBlur();
}

void BlurredBackground::SetBlurImage(std::shared_ptr<Engine::Texture2D> tex) {
    Engine::Image* image = _blurImage.Get();
    if (!image) return;
    image->SetSprite(Engine::Sprite::CreateWhole(std::move(tex), {0.0f, 0.0f}));
    // Fully transparent until BeginBlur sets the tint to white at full alpha.
    image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
}

void BlurredBackground::BeginBlur() {
    SetGroupAlpha(1.0f);
    SetBlurAlpha(1.0f);
}

void BlurredBackground::SetBlurAlpha(float alpha) {
    if (Engine::Image* image = _blurImage.Get()) image->SetColor({1.0f, 1.0f, 1.0f, alpha});
    SetGroupAlpha(alpha);
}

void BlurredBackground::BeginBlurOut() {
    // Without an image there is nothing to fade, but the texture reference still has to be
    // dropped.
    if (!_blurImage) {
        CompleteFadeOut();
        return;
    }
    // Fades out from wherever it is and then lets go of the picture.
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    // Begun at a group alpha of 0.4, the fade runs from 0.4 to 0 instead of jumping to 1 first;
    // without a group it starts at 1.
    const float from = group ? group->GetAlpha() : 1.0f;
    _fade.Cancel();
    _fade = GetScene().Service<Engine::Tweens>().Value(*this, from, 0.0f, FadeOutSeconds, {this, &BlurredBackground::SetBlurAlpha});
    _fade.OnComplete({this, &BlurredBackground::CompleteFadeOut});
}

void BlurredBackground::CompleteFadeOut() {
    if (Engine::Image* image = _blurImage.Get()) image->SetSprite(nullptr);
    _texture.reset();
}

void BlurredBackground::SetGroupAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void BlurredBackground::OnDestroy() {
    // Cancelled first, so the tween no longer drives SetBlurAlpha while the picture is taken away.
    _fade.Cancel();
    SetGroupAlpha(0.0f);
    CompleteFadeOut();
}

} // namespace Zorvex::Project::UI
