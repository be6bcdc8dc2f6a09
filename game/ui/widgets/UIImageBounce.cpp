/*
 * Moves an image back and forth with an endless tween. OnStart finds the components and starts the
 * motion, disabling cancels it, and a later enabling starts it anew. The Local flag picks between
 * a move along a local axis and an anchored move of the rect.
 */
#include "game/ui/widgets/UIImageBounce.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTween.h"

void UIImageBounce::OnStart() {
    _image = GetComponent<Engine::Image>();
    // Null when the object has a plain transform; the anchored branch then starts no tween.
    _rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    StartBounce();
}

// The first enabling comes before the first frame and finds no image yet.
void UIImageBounce::OnEnable() { StartBounce(); }

void UIImageBounce::OnDisable() { _tween.Cancel(); }

void UIImageBounce::StartBounce() {
    if (!_image) return;
    // An endless tween does not finish by itself, so the old one is cancelled before its handle is
    // overwritten.
    _tween.Cancel();
    if (Local) {
        const Engine::Tweens::Axis axis = onXAxis ? Engine::Tweens::Axis::X : Engine::Tweens::Axis::Y;
        const glm::vec3 from = GetTransform().LocalPosition();
        // The tween takes an end position, not a distance: from y 100 with offset 30 it runs to
        // 130.
        const float to = (onXAxis ? from.x : from.y) + offset;
        _tween = GetScene().Service<Engine::Tweens>().LocalMoveAxis(GetSceneObject(), axis, to, BounceSeconds);
    } else {
        Engine::RectTransform* rect = _rect.Get();
        if (!rect) return;
        const glm::vec3 world = GetTransform().Position();
        _tween = onXAxis ? Engine::RectTween::AnchoredMoveX(*rect, world.x + offset, BounceSeconds)
                         : Engine::RectTween::AnchoredMoveY(*rect, world.y + offset, BounceSeconds);
    }
    _tween.SetLoops(-1, Engine::LoopType::PingPong);
}
