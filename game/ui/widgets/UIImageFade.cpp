/*
 * Animates an image's alpha with a tween that feeds UpdateAlpha. OnStart starts the fade, so
 * Configure has to be called before it for its values to count.
 */
#include "game/ui/widgets/UIImageFade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void UIImageFade::OnStart() {
    _image = GetComponent<Engine::Image>();
    StartFade();
}

void UIImageFade::OnDisable() { _tween.Cancel(); }

void UIImageFade::StartFade() {
    if (!_image) return;
    // Applied at once, so the image does not show its own alpha during the delay.
    UpdateAlpha(_startValue);
    _tween = GetScene().Service<Engine::Tweens>().Value(*this, _startValue, _endValue, _duration, {this, &UIImageFade::UpdateAlpha});
    _tween.SetDelay(_delay);
}

void UIImageFade::UpdateAlpha(float alpha) {
    Engine::Image* image = _image.Get();
    if (!image) return;
    Engine::Color colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}
