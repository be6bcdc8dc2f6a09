/*
 * Switches an icon between a rest and a pressed position as pointer events arrive. Creation picks
 * the icon, records its rest position and turns the offset into a local position. Leaving the
 * button restores the icon but keeps the pressed flag, so sliding back in shows the pressed look
 * again.
 */
#include "game/ui/controls/UIButtonShifter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIButtonShifter::SetIcon(Engine::Transform* icon) { _icon = icon; }

void UIButtonShifter::OnCreate() {
    if (!_icon && GetTransform().ChildCount() > 0) _icon = GetTransform().GetChild(0);
    Engine::Transform* icon = _icon.Get();
    if (!icon) {
        SetEnabled(false);
        return;
    }
    _startingPos = icon->LocalPosition();
    _button = GetSceneObject().GetComponent<Engine::Button>();
    // An icon at (5, 20, 0) with the default offset (0, -10, 0) gets the pressed position (5, 10,
    // 0).
    if (useAsOffset) _localPositionToMoveTo = _startingPos + _localPositionToMoveTo;
}

// The template may have moved the icon after creation; the pressed position keeps its creation value.
void UIButtonShifter::OnStart() { UpdatePos(); }

void UIButtonShifter::UpdateIcon(const Engine::Image* img, const glm::vec3& moveToPos) {
    if (!img || !_icon) return;
    _localPositionToMoveTo = useAsOffset ? _startingPos + moveToPos : moveToPos;
    UpdatePos();
}

void UIButtonShifter::UpdatePos() {
    if (Engine::Transform* icon = _icon.Get()) _startingPos = icon->LocalPosition();
}

bool UIButtonShifter::ButtonTakesInput() const {
    const Engine::Button* button = _button.Get();
    return button && button->IsInteractable();
}

void UIButtonShifter::MoveIcon(const glm::vec3& position) {
    if (Engine::Transform* icon = _icon.Get()) icon->SetLocalPosition(position);
}

void UIButtonShifter::OnPointerDown(Engine::PointerEventData&) {
    if (!ButtonTakesInput() || !_icon) return;
    MoveIcon(_localPositionToMoveTo);
    _isPressed = true;
}

// Does not ask whether the button takes input, so one made non-interactable during a press still
// gets its icon back.
void UIButtonShifter::OnPointerUp(Engine::PointerEventData&) {
    if (!_icon) return;
    MoveIcon(_startingPos);
    _isPressed = false;
}

void UIButtonShifter::OnPointerExit(Engine::PointerEventData&) {
    if (_icon) MoveIcon(_startingPos);
}

void UIButtonShifter::OnPointerEnter(Engine::PointerEventData&) {
    if (ButtonTakesInput() && _icon && _isPressed) MoveIcon(_localPositionToMoveTo);
}
