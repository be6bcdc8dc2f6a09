#include "game/ui/flow/TransitionOverlay.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <string>

namespace Zorvex::Project::UI {

namespace {

// Whether the first curtain of the run has been shown; belongs to the scene, not to a curtain.
struct FirstCurtainShown {
    bool shown = false;
};

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

Engine::SceneObject* LoaderImageObject() {
    const GameController* root = GameController::Instance();
    Engine::Image* image = root ? root->FirstTimeLoaderImage() : nullptr;
    return image ? &image->GetSceneObject() : nullptr;
}

} // namespace

void TransitionOverlay::BeginTransitionIn(bool tutorial) {
    if (Engine::Text* caption = _loadingText.Get()) caption->SetText(std::string(CaptionFor(tutorial)));
    GetSceneObject().SetActive(true);
    UiSound::Play(AppearSound);
}

void TransitionOverlay::BeginTransitionOut() {
    // Frees what the old screen or game left behind while nothing is shown. (There is no garbage
    // collector to run: released handles free their resources at once.)
    Engine::Resources::UnloadUnused();
    Close(false);
    UiSound::Play(DisappearSound);
}

void TransitionOverlay::OnViewStart() {
    FirstCurtainShown& first = GetScene().Service<FirstCurtainShown>();
    if (first.shown) {
        // The stack activates and opens the curtain later this frame.
        GetSceneObject().SetActive(false);
        return;
    }
    first.shown = true;
    SetActive(_background.Get(), true);
    SetActive(LoaderImageObject(), true);
}

Engine::TweenHandle TransitionOverlay::TweenAnimateIn() {
    const float d = _delay;
    if (Engine::SceneObject* right = _rightImage.Get()) {
        right->GetTransform().SetLocalPosition(RIGHT_IMAGE_START_POSITION);
        right->GetTransform().SetLocalScale(IMAGE_START_SCALE);
        Engine::Tween::LocalMoveX(*right, RIGHT_IMAGE_END_POSITION.x, d).SetIgnoreTimeScale();
        _rightTween = Engine::Tween::Scale(*right, IMAGE_END_SCALE, ZOOM_SECONDS).SetDelay(d).SetIgnoreTimeScale();
    }
    if (Engine::SceneObject* left = _leftImage.Get()) {
        left->GetTransform().SetLocalPosition(LEFT_IMAGE_START_POSITION);
        left->GetTransform().SetLocalScale(IMAGE_START_SCALE);
        Engine::Tween::LocalMoveX(*left, LEFT_IMAGE_END_POSITION.x, d).SetIgnoreTimeScale();
        _leftTween = Engine::Tween::Scale(*left, IMAGE_END_SCALE, ZOOM_SECONDS).SetDelay(d).SetIgnoreTimeScale();
    }
    // The screen counts as covered when the halves have met and settled, with or without a left half.
    _coverTimer = Timer(d + COVERED_DELAY)
                      .OnComplete(Engine::TweenHandle::Callback::Owned(this, [this] { NotifyScreenCovered(); }));
    if (Engine::SceneObject* logo = _logo.Get()) {
        logo->GetTransform().SetLocalScale(START_SCALE);
        Engine::Tween::Scale(*logo, END_SCALE, _time).SetDelay(d + 0.1f).SetEase(Engine::Ease::OutBack).SetIgnoreTimeScale();
    }
    if (Engine::Text* caption = _loadingText.Get()) {
        caption->GetTransform().SetLocalScale(START_SCALE);
        Engine::Tween::Scale(caption->GetSceneObject(), END_SCALE, _time)
            .SetDelay(d + 0.2f)
            .SetEase(Engine::Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    // The opening ends when the caption has popped up, caption or not.
    return Timer(d + 0.2f + _time);
}

Engine::TweenHandle TransitionOverlay::TweenAnimateOut() {
    SetActive(_background.Get(), false);
    SetActive(LoaderImageObject(), false);
    if (Engine::SceneObject* logo = _logo.Get())
        Engine::Tween::Scale(*logo, START_SCALE, _time).SetEase(Engine::Ease::InBack).SetIgnoreTimeScale();
    if (Engine::Text* caption = _loadingText.Get())
        Engine::Tween::Scale(caption->GetSceneObject(), START_SCALE, _time).SetEase(Engine::Ease::InBack).SetIgnoreTimeScale();
    _leftTween.Cancel();
    _rightTween.Cancel();
    if (Engine::SceneObject* left = _leftImage.Get())
        Engine::Tween::LocalMoveX(*left, LEFT_IMAGE_START_POSITION.x, _delay).SetDelay(_time).SetIgnoreTimeScale();
    if (Engine::SceneObject* right = _rightImage.Get())
        Engine::Tween::LocalMoveX(*right, RIGHT_IMAGE_START_POSITION.x, _delay).SetDelay(_time).SetIgnoreTimeScale();
    // Closing ends when the halves are away, right half or not.
    return Timer(_time + _delay);
}

void TransitionOverlay::OnClosed() {
    TransitionOut.Raise();
    GetSceneObject().SetActive(false);
}

void TransitionOverlay::OnViewDestroy() {
    _coverTimer.Cancel();
    TransitionIn.Clear();
    TransitionOut.Clear();
}

Engine::TweenHandle TransitionOverlay::Timer(float seconds) {
    return Engine::Tween::Value(*this, 0.0f, 1.0f, seconds, Engine::Delegate<void(float)>::Owned(this, [](float) {}))
        .SetIgnoreTimeScale();
}

} // namespace Zorvex::Project::UI
