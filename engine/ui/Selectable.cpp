/*
 * Tracks whether a control is pressed, hovered or selected and shows the result as a tint or a
 * swapped sprite. Event handlers update a flag and then ask for an evaluation, which boils the
 * flags down to one state and repaints only if it differs from the state last shown. Setters that
 * alter the look force the repaint, since the state itself has not changed. While the control is
 * inactive, evaluations do nothing, and enabling it brings the look up to date.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

namespace {

Color Scaled(const Color& c, float multiplier) {
    return {std::min(c.r * multiplier, 1.0f), std::min(c.g * multiplier, 1.0f), std::min(c.b * multiplier, 1.0f),
            std::min(c.a * multiplier, 1.0f)};
}

} // namespace

Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    // Stored before the deselection below, so an evaluation made during it already finds the
    // control disabled.
    _interactable = interactable;
    if (!interactable) {
        // A control that stops taking input drops its selection and press.
        if (EventSystem* es = EventSystem::TryCurrent(GetScene()); es && es->CurrentSelectedObject() == &GetSceneObject())
            es->SetSelectedObject(nullptr);
        // Otherwise a control made interactable again before the button is released would appear
        // pressed.
        _pointerDown = false;
    }
    EvaluateAndTransition(true);
}

// Needs both the control's own flag and the consent of the canvas groups, so it can change without
// a call to SetInteractable; OnCanvasGroupChanged evaluates again for that reason.
bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = Ref<Graphic>(graphic);
    EvaluateAndTransition(true, true);
}

// Null when the target is missing or another kind of graphic; sprite swapping then does nothing.
Image* Selectable::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    EvaluateAndTransition(true, true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransition(true, true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    _spriteState = state;
    EvaluateAndTransition(true, true);
}

// The order of the checks is the precedence. A selected control under the pointer shows Selected,
// not Highlighted, and pressing it shows Pressed until release.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Needs the pointer inside as well, so dragging off the control ends the pressed look and coming
// back with the button still held restores it.
bool Selectable::IsPressed() const { return IsActiveAndEnabled() && _pointerDown && _pointerInside; }

bool Selectable::IsHighlighted() const { return IsActiveAndEnabled() && _pointerInside && !_pointerDown; }

void Selectable::Select() {
    EventSystem* es = EventSystem::TryCurrent(GetScene());
    // A selection change already in progress must not start another one inside it.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedObject(&GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Noted even when the control takes no input; the state is still Disabled, because that check
    // comes first.
    _pointerDown = true;
    if (IsInteractable()) {
        if (EventSystem* es = eventData.GetEventSystem(); es && !es->AlreadySelecting())
            es->SetSelectedObject(&GetSceneObject(), eventData);
    }
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransition(true); }

void Selectable::OnCreate() {
    // A graphic assigned earlier is kept; only an empty target falls back to the one found on the
    // component's object.
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    const EventSystem* es = EventSystem::TryCurrent(GetScene());
    // Read from the event system rather than remembered, since disabling cleared the flag and the
    // selection may have changed since.
    _hasSelection = es && es->CurrentSelectedObject() == &GetSceneObject();
    _pointerDown = false;
    // Forced because the state may equal the one in `_shown` although the graphic was never
    // painted with it.
    EvaluateAndTransition(true, true);
}

void Selectable::OnDisable() { ClearState(); }

void Selectable::ClearState() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    _shown = SelectionState::Normal;
    // Called directly, since EvaluateAndTransition returns early for an inactive control and would
    // leave the old look in place.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant, bool force) {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentSelectionState();
    if (state == _shown && !force) return;
    // Set before the transition runs, so an evaluation started from within it does not repeat the
    // same state.
    _shown = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    Graphic* target = _targetGraphic.Get();
    if (!target) return;
    if (_transition == Transition::ColorTint) {
        const Color* color = &_colors.normalColor;
        switch (state) {
        case SelectionState::Normal: color = &_colors.normalColor; break;
        case SelectionState::Highlighted: color = &_colors.highlightedColor; break;
        case SelectionState::Pressed: color = &_colors.pressedColor; break;
        case SelectionState::Selected: color = &_colors.selectedColor; break;
        case SelectionState::Disabled: color = &_colors.disabledColor; break;
        }
        target->SetTint(Scaled(*color, _colors.colorMultiplier));
    } else if (_transition == Transition::SpriteSwap) {
        Image* image = GetImage();
        if (!image) return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
        // Normal passes a null override, as does a state whose sprite was left unset.
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: sprite = _spriteState.highlightedSprite; break;
        case SelectionState::Pressed: sprite = _spriteState.pressedSprite; break;
        case SelectionState::Selected: sprite = _spriteState.selectedSprite; break;
        case SelectionState::Disabled: sprite = _spriteState.disabledSprite; break;
        }
        image->SetOverrideSprite(std::move(sprite));
    }
}

} // namespace Engine
