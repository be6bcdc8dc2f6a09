#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IAlphaTarget.h"

namespace Engine {

class SceneObject;

// Settings shared by everything under an object: an alpha that multiplies theirs, whether its
// controls take input (interactable), and whether its elements take taps at all (blocks raycasts).
// Nested groups multiply their alphas and each can veto interaction and taps, up to a group that
// ignores the groups above it. A disabled group has no effect.
class CanvasGroup : public Component, public IAlphaTarget {
public:
    CanvasGroup() = default;

    float GetAlpha() const override { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) override;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // What the groups above (and on) an object allow.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Controls below re-check whether they are interactable.
    void NotifyControls();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
