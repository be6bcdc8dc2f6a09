/*
 * Moves an instruction dialog sideways between an on-screen point and a place beyond its resting
 * position, reporting back when the move ends. Init stores the resting position, and TransitionOut
 * measures from it, so Init must run while the dialog is at rest. Both transitions share Slide,
 * which replaces a running move.
 */
#include "game/games/tutorials/TutorialSubScreen.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTween.h"

namespace Zorvex::Project {

void TutorialSubScreen::SetElements(const Elements& e) {
    _objectsToHide.clear();
    for (Engine::SceneObject* object : e.objectsToHide) _objectsToHide.emplace_back(object);
    _direction = e.direction;
    _dialog = e.dialog;
    _rightPoint = e.rightPoint;
    _leftPoint = e.leftPoint;
    Init();
}

void TutorialSubScreen::OnCreate() { Init(); }

void TutorialSubScreen::Init(glm::vec2 /*position*/) {
    if (Engine::RectTransform* dialog = _dialog.Get()) _startingPos = dialog->AnchoredPosition();
}

void TutorialSubScreen::TransitionIn(Engine::Delegate<void()> callback) {
    const Engine::RectTransform* point = _direction == Direction::Right ? _rightPoint.Get() : _leftPoint.Get();
    // A missing point on the chosen side also counts as nothing to slide: the dialog stays put,
    // yet the callback still runs, so a waiting sequence goes on.
    if (!_dialog || !point) {
        if (callback) callback();
        return;
    }
    Slide(point->AnchoredPosition().x, std::move(callback));
}

void TutorialSubScreen::TransitionOut(Engine::Delegate<void()> callback) {
    if (!_dialog) {
        if (callback) callback();
        return;
    }
    // Added to the stored resting x, not the current one, so a slide cut short ends in the same
    // place: from rest at 40, right gives 340 and left -260.
    const float offset = _direction == Direction::Right ? SLIDE_OUT_DISTANCE : -SLIDE_OUT_DISTANCE;
    Slide(_startingPos.x + offset, std::move(callback));
}

void TutorialSubScreen::Slide(float toX, Engine::Delegate<void()> callback) {
    Engine::RectTransform& dialog = *_dialog.Get();
    // A slide still running (in, then at once out) gives way to the new one.
    Engine::Tween::Cancel(dialog);
    Engine::TweenHandle slide = Engine::RectTween::AnchoredMoveX(dialog, toX, SLIDE_SECONDS);
    slide.SetEase(Engine::Ease::InOutQuad);
    if (callback) slide.OnComplete(std::move(callback));
}

void TutorialSubScreen::HideObjects() {
    // Records the call itself, so it turns true even with an empty list.
    _objectsHidden = true;
    for (const Engine::Ref<Engine::SceneObject>& ref : _objectsToHide)
        if (Engine::SceneObject* object = ref.Get()) object->SetActive(false);
}

} // namespace Zorvex::Project
