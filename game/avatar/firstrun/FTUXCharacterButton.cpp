/*
 * Animates one character picture group between line-up, chosen and hidden. Show, Hide and Reset
 * each cancel what is running, read the present alphas and start new tweens, so one can break into
 * another without a jump. The alphas move by a value tween between 0 and 1 that is held against
 * the start values, while position and scale have tweens of their own. The order differs: Show
 * fades first and moves afterwards, Reset moves first and fades afterwards.
 */
#include "game/avatar/firstrun/FTUXCharacterButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTween.h"

#include <algorithm>
#include <memory>

namespace Zorvex::Project {

namespace {

// A missing picture counts as alpha 0; SetAlpha skips it later, so the number is never shown.
float AlphaOf(const Engine::Graphic* image) { return image ? image->GetAlpha() : 0.0f; }

// Only the alpha: each placeholder picture keeps its own colour (its tint is its art).
void SetAlpha(Engine::Graphic* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

void SetActive(Engine::Graphic* image, bool active) {
    if (image) image->GetSceneObject().SetActive(active);
}

} // namespace

void FTUXCharacterButton::SetImages(Engine::Graphic* character, Engine::Graphic* background, Engine::Graphic* shadow,
                                    Engine::Graphic* glow) {
    _character = character;
    _background = background;
    _shadow = shadow;
    _glow = glow;
}

FTUXCharacterButton::StartAlphas FTUXCharacterButton::ReadAlphas() const {
    return {AlphaOf(_glow.Get()), AlphaOf(_character.Get()), AlphaOf(_shadow.Get()), AlphaOf(_background.Get())};
}

void FTUXCharacterButton::CancelTweens() {
    // A new animation replaces the one under way; its completion (and what it was to call) is dropped.
    Engine::Tween::Cancel(*this);
    Engine::Tween::Cancel(GetSceneObject());
    Engine::Tween::Cancel(GetTransform());
}

void FTUXCharacterButton::Show(Callback onComplete) {
    CancelTweens();
    // The object may have been switched off by an earlier Hide, and the glow by an earlier Hide or
    // Reset.
    GetSceneObject().SetActive(true);
    SetActive(_glow.Get(), true);
    const StartAlphas start = ReadAlphas();
    Engine::Tween::Value(*this, 0.0f, 1.0f, _fadeTime,
                         [this, start](float v) {
                             // max keeps a picture from dipping when the fade starts: a glow at
                             // 0.3 stays there until v passes 0.3, then follows it to 1. The
                             // shadow runs to 0.625 instead, so v = 0.8 gives 0.5. The background
                             // goes the other way, with min and 1 - v, and ends at 0.
                             SetAlpha(_glow.Get(), std::max(v, start.glow));
                             SetAlpha(_character.Get(), std::max(v, start.character));
                             SetAlpha(_shadow.Get(), std::max(ShadowAlpha * v, start.shadow));
                             SetAlpha(_background.Get(), std::min(1.0f - v, start.background));
                         })
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
                Engine::RectTween::AnchoredMove(*rect, {ChosenX, ChosenY}, _animationTime).SetEase(Engine::Ease::InOutBack);
            Engine::Tween::Scale(GetSceneObject(), ChosenScale, _animationTime).SetEase(Engine::Ease::InOutBack);
            // At once, not after the move: the chosen one's face and the panels come while it moves.
            if (onComplete) onComplete();
        });
}

void FTUXCharacterButton::Hide(Callback onComplete) {
    CancelTweens();
    const StartAlphas start = ReadAlphas();
    Engine::Tween::Value(*this, 1.0f, 0.0f, _fadeTime,
                         [this, start](float v) {
                             // min only ever lowers: a picture that starts at 0.4 waits until v
                             // has fallen below 0.4, and one already at 0 stays invisible.
                             SetAlpha(_glow.Get(), std::min(v, start.glow));
                             SetAlpha(_character.Get(), std::min(v, start.character));
                             SetAlpha(_shadow.Get(), std::min(ShadowAlpha * v, start.shadow));
                             SetAlpha(_background.Get(), std::min(v, start.background));
                         })
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The callback runs before the object is switched off, so the next character's Show
            // begins while this one is still active.
            if (onComplete) onComplete();
            SetActive(_glow.Get(), false);
            GetSceneObject().SetActive(false);
        });
}

void FTUXCharacterButton::Reset(const glm::vec3& position, float animationTime) {
    CancelTweens();
    GetSceneObject().SetActive(true);
    // Set before the alphas are read, so the background starts from 0 and rises with v once the
    // move is over.
    SetAlpha(_background.Get(), 0.0f);
    SetActive(_glow.Get(), true);
    const float seconds = animationTime < 0.0f ? _animationTime : animationTime;
    const StartAlphas start = ReadAlphas();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        Engine::RectTween::AnchoredMove(*rect, {position.x, position.y}, seconds).SetEase(Engine::Ease::InOutBack);
    Engine::Tween::Scale(GetSceneObject(), 1.0f, seconds)
        .SetEase(Engine::Ease::InOutBack)
        .OnComplete([this, start] {
            Engine::Tween::Value(*this, 0.0f, 1.0f, _fadeTime,
                                 [this, start](float v) {
                                     SetAlpha(_glow.Get(), std::min(1.0f - v, start.glow));
                                     SetAlpha(_character.Get(), std::max(v, start.character));
                                     SetAlpha(_shadow.Get(), std::max(ShadowAlpha * v, start.shadow));
                                     SetAlpha(_background.Get(), std::max(v, start.background));
                                 })
                .OnComplete([this] { SetActive(_glow.Get(), false); });
        });
}

} // namespace Zorvex::Project
