#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

// Shows the frame rate, measured over half-second spans, in development builds only.
class FPSCounterUI : public Engine::Component {
public:
    static constexpr float SampleSeconds = 0.5f;

    double FrameRate() const { return _frameRate; }
    // Counts one frame of `deltaTime` seconds; the per-frame step feeds it the frame's time step.
    void CountFrame(float deltaTime);

    void OnCreate() override;
    void OnUpdate() override;

private:
    int _frameCount = 0;
    float _elapsedTime = 0.0f;
    double _frameRate = 0.0;
    Engine::Ref<Engine::Text> _text;
};
