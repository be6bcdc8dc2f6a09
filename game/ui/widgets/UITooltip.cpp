/*
 * Scales a tooltip up from nothing when presented and back down when tapped, then deactivates its
 * object.
 */
#include "game/ui/widgets/UITooltip.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void UITooltip::PresentTooltip() {
    // Set before activation, so the tooltip does not flash at its old size.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    GetSceneObject().SetActive(true);
    GetScene().Service<Engine::Tweens>().Scale(GetSceneObject(), glm::vec3(1.0f), PopSeconds).SetEase(Engine::Ease::OutBack);
}

void UITooltip::OnTooltipPressed() {
    GetScene()
        .Service<Engine::Tweens>()
        .Scale(GetSceneObject(), glm::vec3(0.0f), PopSeconds)
        .SetEase(Engine::Ease::InBack)
        .OnComplete({this, &UITooltip::OnHideComplete});
    if (OnPressedCallout) OnPressedCallout();
}

// Runs from the shrink tween's completion, since deactivating earlier would cut the animation off
// from view.
void UITooltip::OnHideComplete() { GetSceneObject().SetActive(false); }
