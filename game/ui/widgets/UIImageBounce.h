#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class RectTransform;
}

// Bounces its image back and forth by `offset` (vertically, or horizontally with onXAxis), every
// half second, while the object is enabled.
class UIImageBounce : public Engine::Component {
public:
    static constexpr float BounceSeconds = 0.5f;

    bool Local = false;
    bool onXAxis = false;
    float offset = 30.0f;

    void StartBounce();
    bool IsBouncing() const { return _tween.IsAlive(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _image;
    Engine::TweenHandle _tween;
    Engine::Ref<Engine::RectTransform> _rect;
};
