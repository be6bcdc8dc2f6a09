/*
 * Turns one finger's position into a stick offset and two input axis values. A press claims the
 * pointer id, and from then on that pointer's drags run Follow, which clamps the offset, moves the
 * stick graphic and writes the axes. Lifting the finger, calling Release or disabling the
 * component while held ends in Rest, which frees the id and zeroes the axes.
 */
#include "engine/ui/OnScreenJoystick.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

RectTransform* RectOf(Component* c) {
    return c ? dynamic_cast<RectTransform*>(&c->GetTransform()) : nullptr;
}

} // namespace

void OnScreenJoystick::SetGraphics(Image* base, Image* stick) {
    _base = Ref<Image>(base);
    _stick = Ref<Image>(stick);
    // The rest place is read only here, so the stick must be standing at rest; a call while it is
    // displaced would make the displaced place the new rest.
    if (RectTransform* rect = RectOf(stick)) _stickRest = rect->AnchoredPosition();
    SetHitTag(_hitTag);
}

void OnScreenJoystick::SetBaseColor(const Color& color) {
    if (Image* base = _base.Get()) base->SetColor(color);
}

void OnScreenJoystick::SetStickColor(const Color& color) {
    if (Image* stick = _stick.Get()) stick->SetColor(color);
}

void OnScreenJoystick::SetHitTag(std::string tag) {
    _hitTag = std::move(tag);
    GetSceneObject().SetTag(_hitTag);
    if (Image* base = _base.Get()) base->GetSceneObject().SetTag(_hitTag);
    if (Image* stick = _stick.Get()) stick->GetSceneObject().SetTag(_hitTag);
}

float OnScreenJoystick::Radius() const {
    if (_radius > 0.0f) return _radius;
    const RectTransform* rect = _base ? RectOf(_base.Get()) : RectOf(const_cast<OnScreenJoystick*>(this));
    if (!rect) return 1.0f;
    const glm::vec2 size = rect->RectSize();
    // A 200 x 120 base gives a radius of 60. The floor of 1 keeps the division in Follow away from
    // zero when the rectangle is empty.
    return std::max(std::min(size.x, size.y) * 0.5f, 1.0f);
}

void OnScreenJoystick::SetAxisNames(std::string horizontal, std::string vertical) {
    _horizontal = std::move(horizontal);
    _vertical = std::move(vertical);
}

void OnScreenJoystick::Show() { GetSceneObject().SetActive(true); }

void OnScreenJoystick::Hide() { GetSceneObject().SetActive(false); }

void OnScreenJoystick::SetScale(float scale) { GetTransform().SetLocalScale(glm::vec3(scale)); }

Input& OnScreenJoystick::InputOf() const { return Input::Of(GetScene()); }

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) {
    if (IsTouched()) return;  // one finger steers; a second one is ignored
    _pointerId = eventData.pointerId;
    _moved = false;
    // Runs before the event so that listeners of Pressed already read the new stick position.
    Follow(eventData);
    _pressed.Raise();
}

void OnScreenJoystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The stick follows from the first pixel, not from the drag threshold on.
    if (eventData.pointerId == _pointerId) eventData.useDragThreshold = false;
}

void OnScreenJoystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    Follow(eventData);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;  // released already, or another finger
    Rest();
    _released.Raise();
}

void OnScreenJoystick::Release() {
    if (!IsTouched()) return;
    Rest();
}

// Keeps the pointer id and _moved, so a finger still holding the stick moves it again with its
// next drag.
void OnScreenJoystick::ResetAxes() {
    _value = glm::vec2(0.0f);
    if (RectTransform* rect = RectOf(_stick.Get())) rect->SetAnchoredPosition(_stickRest);
    WriteAxes();
}

void OnScreenJoystick::OnDisable() { Release(); }

void OnScreenJoystick::Follow(const PointerEventData& eventData) {
    RectTransform* rect = _base ? RectOf(_base.Get()) : RectOf(this);
    glm::vec2 local;
    // When the point can't be mapped, the last value and stick place stay as they were.
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                          eventData.pressEventCamera.Get(), local))
        return;
    // The local point is measured from the pivot; subtracting the rectangle's centre makes the
    // result independent of where the pivot sits.
    glm::vec2 offset = local - rect->GetRect().center();
    const float radius = Radius();
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with radius 50, (60, 80) has length 100 and
    // becomes (30, 40), giving the value (0.6, 0.8).
    if (length > radius) offset *= radius / length;
    _value = offset / radius;
    // Stays set until Rest, so bringing the stick back to the centre still counts as dragged.
    if (_value != glm::vec2(0.0f)) _moved = true;
    if (RectTransform* stick = RectOf(_stick.Get())) stick->SetAnchoredPosition(_stickRest + offset);
    WriteAxes();
}

void OnScreenJoystick::Rest() {
    _pointerId = NoPointer;
    _moved = false;
    ResetAxes();
}

void OnScreenJoystick::WriteAxes() {
    Input& input = InputOf();
    input.SetAxis(_horizontal, _value.x);
    input.SetAxis(_vertical, _value.y);
}

} // namespace Engine
