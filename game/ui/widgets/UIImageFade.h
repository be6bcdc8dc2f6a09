#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
}

// Fades its image's alpha once, from a start to an end value after a delay, starting just before
// its first frame. Disabling the object stops the fade for good.
class UIImageFade : public Engine::Component {
public:
    void Configure(float startValue, float endValue, float duration, float delay) {
        _startValue = startValue;
        _endValue = endValue;
        _duration = duration;
        _delay = delay;
    }

    void StartFade();
    // Keeps the image colour's red, green and blue and replaces its alpha.
    void UpdateAlpha(float alpha);

    void OnStart() override;
    void OnDisable() override;

private:
    float _startValue = 1.0f;
    float _endValue = 0.0f;
    float _duration = 1.0f;
    float _delay = 0.0f;
    Engine::Ref<Engine::Image> _image;
    Engine::TweenHandle _tween;
};
