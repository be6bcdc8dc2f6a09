/*
 * Shows a captured picture and plays the sequence around saving or dismissing it. SetDisplayImage
 * starts a chain in which the content pops in, then the buttons, and only then is input enabled.
 * Confirming raises OnSaveSelected and reads the answer as soon as the listeners return, which
 * decides between the flight to the tray and the failure message. Both outcomes and the cancel
 * button end in PopOverlay, where _popped guards against closing twice.
 */
#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayActions.h"

#include <glm/vec3.hpp>

namespace Zorvex::Project {

namespace {
// Scaled to nothing but left active, so a later scale tween to 1 is enough to bring the element
// in.
void ScaleToZero(Engine::Component* element) {
    if (element) element->GetTransform().SetLocalScale(glm::vec3(0.0f));
}
} // namespace

void AvatarScreenshotOverlay::SetParts(const Parts& parts) {
    _confirmButton = parts.confirmButton;
    _cancelButton = parts.cancelButton;
    _screenshotContainer = parts.screenshotContainer;
    _screenshot = parts.screenshot;
    _pictureSavedOverlay = parts.pictureSavedOverlay;
    _pictureSavedText = parts.pictureSavedText;
    _contentRect = parts.contentRect;
    _savedLabel = parts.savedLabel;
    // Cleared first, so a second call replaces the path. Null points are left out, which also
    // changes the count that MinimizeContentToTray uses to choose between a curve and a straight
    // line.
    _hideContentPath.clear();
    for (Engine::RectTransform* point : parts.hideContentPath)
        if (point) _hideContentPath.emplace_back(point);
}

void AvatarScreenshotOverlay::OnViewCreate() {
    // TweenAnimateIn reads back this time and ease; TweenAnimateOut shares the time but uses the
    // separate ease-out type.
    SetTweenTime(OPEN_TIME);
    SetEaseInType(Engine::Ease::OutBounce);
    if (Engine::Button* cancel = _cancelButton.Get()) cancel->OnClick().AddListener({this, &AvatarScreenshotOverlay::OnCancelPressed});
    if (Engine::Button* confirm = _confirmButton.Get())
        confirm->OnClick().AddListener({this, &AvatarScreenshotOverlay::OnConfirmPressed});
    // The content and the controls pop in once the picture is there.
    ScaleToZero(_contentRect.Get());
    ScaleToZero(_confirmButton.Get());
    ScaleToZero(_cancelButton.Get());
    ScaleToZero(_pictureSavedText.Get());
    // The saved panel is switched off, while its text is scaled to zero: confirming first
    // activates the panel and then pops the text.
    if (Engine::RectTransform* saved = _pictureSavedOverlay.Get()) saved->GetSceneObject().SetActive(false);
}

// Removes the same object and method pairs that OnViewCreate added.
void AvatarScreenshotOverlay::OnViewDestroy() {
    if (Engine::Button* cancel = _cancelButton.Get()) cancel->OnClick().RemoveListener({this, &AvatarScreenshotOverlay::OnCancelPressed});
    if (Engine::Button* confirm = _confirmButton.Get())
        confirm->OnClick().RemoveListener({this, &AvatarScreenshotOverlay::OnConfirmPressed});
}

// Gaining focus enables input at any stage, even after a confirm, which is why OnConfirmPressed
// also tests _confirmed.
void AvatarScreenshotOverlay::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

Engine::TweenHandle AvatarScreenshotOverlay::TweenAnimateIn() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetEase(EaseInType());
}

Engine::TweenHandle AvatarScreenshotOverlay::TweenAnimateOut() {
    return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
}

void AvatarScreenshotOverlay::SetDisplayImage(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) return;
    if (Engine::Image* image = _screenshot.Get()) {
        image->SetSprite(Engine::Sprite::CreateWhole(texture, {0.5f, 0.5f}));
        image->SetPreserveAspect(true);
    }
    // Counted from this call, the content starts to pop at 0.35 s and the buttons at 0.35 + 0.4 =
    // 0.75 s.
    Engine::Invoke(*this, "AnimateInContent", [this] { AnimateInContent(); }, CONTENT_DELAY);
}

void AvatarScreenshotOverlay::AnimateInContent() {
    Engine::RectTransform* content = _contentRect.Get();
    // Without a content element there is no tween whose completion could lead on to the buttons,
    // so they are started directly.
    if (!content) {
        AnimateInControls();
        return;
    }
    Engine::Tween::Scale(content->GetSceneObject(), 1.0f, POP_TIME)
        .SetEase(Engine::Ease::OutBounce)
        .OnComplete({this, &AvatarScreenshotOverlay::AnimateInControls});
}

void AvatarScreenshotOverlay::AnimateInControls() {
    for (Engine::Button* button : {_confirmButton.Get(), _cancelButton.Get()})
        if (button) Engine::Tween::Scale(button->GetSceneObject(), 1.0f, POP_TIME).SetEase(Engine::Ease::OutBounce);
    // Input opens as the buttons begin to grow, not when they have finished.
    SetInputEnabled(true);
}

void AvatarScreenshotOverlay::OnCancelPressed() {
    if (!InputEnabled()) return;
    // Switched off before closing, so a second tap during the closing animation is ignored.
    SetInputEnabled(false);
    PopOverlay();
}

// Has to be called while OnSaveSelected is being raised: OnConfirmPressed resets the value just
// before and reads it straight after.
void AvatarScreenshotOverlay::ShowSaveResult(bool written) { _saveResult = written; }

void AvatarScreenshotOverlay::OnConfirmPressed() {
    if (!InputEnabled() || _confirmed) return;
    SetInputEnabled(false);
    _confirmed = true;
    _saveResult = false;  // only a listener that wrote the file says otherwise
    OnSaveSelected.Raise(*this);
    // Listeners are dropped after the one raise; a confirm cannot happen twice on the same
    // overlay.
    OnSaveSelected.Clear();

    if (!_saveResult) {
        // Nothing was written: say so, and leave without pretending the picture went to the tray.
        if (Engine::Text* label = _savedLabel.Get()) label->SetText(NotSavedText);
        if (Engine::RectTransform* saved = _pictureSavedOverlay.Get()) saved->GetSceneObject().SetActive(true);
        if (Engine::RectTransform* text = _pictureSavedText.Get())
            Engine::Tween::Scale(text->GetSceneObject(), 1.0f, POP_TIME).SetEase(Engine::Ease::OutBounce);
        // No flight on this path: the message stays up for 1.1 s and then the overlay closes.
        Engine::Invoke(*this, "OnSaveFinished", [this] { OnSaveFinished(); }, SAVE_FINISHED_DELAY);
        return;
    }
    if (Engine::Text* label = _savedLabel.Get()) label->SetText(SavedText);
    if (Engine::RectTransform* saved = _pictureSavedOverlay.Get()) saved->GetSceneObject().SetActive(true);
    if (Engine::RectTransform* text = _pictureSavedText.Get()) {
        // The flight waits for the text to finish popping. From the confirm that makes 0.4 s for
        // the text and 1.1 s until closing, 1.5 s in all.
        Engine::Tween::Scale(text->GetSceneObject(), 1.0f, POP_TIME)
            .SetEase(Engine::Ease::OutBounce)
            .OnComplete({this, &AvatarScreenshotOverlay::MinimizeContentToTray});
    } else {
        MinimizeContentToTray();
    }
}

// Moves, turns and shrinks the framed picture at the same time. If the container or the path is
// missing, the flight is skipped, but closing is still scheduled, so the overlay does not stay
// open.
void AvatarScreenshotOverlay::MinimizeContentToTray() {
    Engine::Image* container = _screenshotContainer.Get();
    if (container && !_hideContentPath.empty()) {
        std::vector<glm::vec3> points;
        points.reserve(_hideContentPath.size() + 1);
        // The curve starts where the picture is now. Three path points make 4 = 1 + 3 and give a
        // curve; two make 3, so the picture flies straight to the second.
        points.push_back(container->GetTransform().LocalPosition());
        for (const auto& point : _hideContentPath)
            if (Engine::RectTransform* rect = point.Get()) points.push_back(rect->GetTransform().LocalPosition());
        Engine::SceneObject& object = container->GetSceneObject();
        // The path points are the curve's control points after the start (1 + 3n in all); any
        // other count flies straight to the last one.
        if (Engine::BezierPath::IsValidPointCount(points.size()))
            Engine::Tween::LocalPath(object, points, TRAY_TIME).SetEase(Engine::Ease::InOutCubic);
        else
            Engine::Tween::LocalMove(object, points.back(), TRAY_TIME).SetEase(Engine::Ease::InOutCubic);
        Engine::Tween::RotateBy(object, {0.0f, 0.0f, 1.0f}, TRAY_TURN_DEGREES, TRAY_TIME).SetEase(Engine::Ease::InOutCubic);
        Engine::Tween::Scale(object, 0.0f, TRAY_TIME).SetEase(Engine::Ease::InOutCubic);
    }
    // The tweens take 1.0 s, so closing at 1.1 s leaves a tenth of a second after the picture has
    // vanished.
    Engine::Invoke(*this, "OnSaveFinished", [this] { OnSaveFinished(); }, SAVE_FINISHED_DELAY);
}

void AvatarScreenshotOverlay::OnSaveFinished() { PopOverlay(); }

void AvatarScreenshotOverlay::PopOverlay() {
    if (_popped) return;
    // Takes the result of the attempt, so if PopOwnView returns false a later call can try again.
    _popped = UI::OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project
