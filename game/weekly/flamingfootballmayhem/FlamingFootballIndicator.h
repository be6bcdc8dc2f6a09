#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class FlamingFootball;

// The warning marker on the ground where a flaming football will land: as wide as its explosion,
// pulsing 5 % bigger and smaller every quarter second and turning from its starting to its
// finishing colour over the 3 s until the football lands.
class FlamingFootballIndicator : public Engine::Component {
public:
    static constexpr float SCALE_TO_RADIUS_RATIO = 0.2f;
    static constexpr float ANIMATED_SCALE_OFFSET = 0.05f;
    static constexpr float ANIMATED_SCALE_TIME = 0.25f;
    static constexpr float COLOR_LERP_TIME = 3.0f;
    static constexpr float MARKER_HEIGHT = 1.0f;
    static constexpr glm::vec3 RESET_SCALE{10.0f, 10.0f, 10.0f};

    FlamingFootballIndicator();
    ~FlamingFootballIndicator() override;

    // Template parts: the marker picture lying on the ground and its two colours.
    void SetIndicatorImage(Engine::Renderer* image) { _indicatorImage = image; }
    void SetColors(const Engine::Color& starting, const Engine::Color& finishing) {
        _startingColor = starting;
        _finishingColor = finishing;
    }
    Engine::Renderer* IndicatorImage() const { return _indicatorImage.Get(); }

    void Initialize(const FlamingFootball& football);
    void ScaleUp();
    void ScaleDown();
    // Pulse stopped, picture back to its base scale, inactive.
    void Reset();

    Engine::Color CurrentColor() const { return _currentColor; }
    const glm::vec3& ScaledUp() const { return _scaledUp; }
    const glm::vec3& ScaledDown() const { return _scaledDown; }

    void OnCreate() override;

private:
    Engine::Routine LerpColor(float duration);
    void ApplyColor(const Engine::Color& color);

    Engine::Ref<Engine::Renderer> _indicatorImage;
    Engine::Color _startingColor = Engine::Color(1.0f, 0.85f, 0.1f, 0.8f);
    Engine::Color _finishingColor = Engine::Color(1.0f, 0.1f, 0.0f, 0.9f);
    Engine::Color _currentColor = _startingColor;
    glm::vec3 _scaledUp{1.0f};
    glm::vec3 _scaledDown{1.0f};
    Engine::TweenHandle _scaleUpTween;
    Engine::TweenHandle _scaleDownTween;
    std::unique_ptr<Tandrel::RoutineHandler> _lerp;
};

} // namespace Zorvex::Project
