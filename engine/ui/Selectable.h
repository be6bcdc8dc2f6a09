#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Image;

// Tints of a control's target graphic per state.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

// Sprites an image target shows per state (none: the image's own sprite).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// Base of the controls that take input (buttons, toggles, fields, drop-downs). It follows the
// pointer (inside, held down) and the selection, and shows its state on its target graphic: a
// tint (the default) or a sprite swap. A control takes input while it is interactable and the
// canvas groups above allow it; otherwise it is Disabled.
//
// Subclasses customise the look by overriding DoStateTransition, and may override the pointer
// handlers (calling the base to keep the state right).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ~Selectable() override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state);

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // A canvas group above changed what it allows.
    void OnCanvasGroupChanged();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;

    // Shows a state: tints the target graphic or swaps its sprite. `instant` skips any fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and shows it when it differs from the one shown (or always, forced).
    void EvaluateAndTransition(bool instant = false, bool force = false);

private:
    void ClearState();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    SelectionState _shown = SelectionState::Normal;
};

} // namespace Engine
