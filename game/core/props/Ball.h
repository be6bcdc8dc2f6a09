#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/props/TrailColor.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace Engine {
class ParticleSystem;
}
namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class ObjectTrajectory;

// A football in flight: flies its flight path (which moves the ball's own object) and spins while
// it does, shows one of five coloured trails, flashes a coloured burst, and can bounce on once.
class Ball : public Engine::Component {
public:
    static constexpr float _ballRotationSpeed = 1440.0f;  // degrees per second
    static constexpr int TrailCount = 5;

    Ball();
    ~Ball() override;

    // The template's effects, in TrailColor order (blue, gold, red, yellow, green), and the burst.
    void SetParticleTrail(TrailColor color, Engine::ParticleSystem* trail);
    Engine::ParticleSystem* ParticleTrail(TrailColor color) const;
    void SetBurstEffect(Engine::ParticleSystem* burst);
    Engine::ParticleSystem* BurstEffect() const;

    const std::shared_ptr<ObjectTrajectory>& Trajectory() const { return _trajectory; }
    void SetTrajectory(std::shared_ptr<ObjectTrajectory> trajectory) { _trajectory = std::move(trajectory); }
    const std::shared_ptr<ObjectTrajectory>& BouncePath() const { return _bounce; }

    TrailColor CurrentTrailColor() const { return _currentTrailColor; }
    void SetCurrentTrailColor(TrailColor color) { _currentTrailColor = color; }

    void StartMotion();
    void StopMotion();
    void DeactivateParticleTrails(Engine::SceneObject* ball = nullptr);
    // That trail on and the others off; Burst puts every trail off (the burst plays by itself).
    void ToggleParticleTrail(TrailColor color);
    void ToggleBlueParticleTrail();
    void ToggleGoldParticleTrail();
    void ToggleBurstColors(const Engine::Color& color);
    // The trails drawn `scale` times as wide as built (sparks and ribbons), for a game whose ball
    // is watched from far off; 1 puts them back.
    void SetTrailWidthScale(float scale);
    float TrailWidthScale() const { return _trailWidthScale; }
    void RemoveAllListeners();
    void DestroyBall();
    void OnTrajectoryChanged(glm::vec3 position);
    void Bounce();

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRotation();
    Engine::ParticleSystem* Trail(int index) const;
    void OnBounceLanded(Engine::SceneObject* ball);

    std::array<Engine::Ref<Engine::ParticleSystem>, TrailCount> _trails;
    Engine::Ref<Engine::ParticleSystem> _burst;
    std::shared_ptr<ObjectTrajectory> _trajectory;
    std::shared_ptr<ObjectTrajectory> _bounce;
    std::unique_ptr<Tandrel::RoutineHandler> _spin;
    TrailColor _currentTrailColor = TrailColor::Blue;
    // The trails' widths as built: spark size and ribbon width, in TrailColor order.
    std::array<float, TrailCount> _sparkSizes{};
    std::array<float, TrailCount> _ribbonWidths{};
    bool _widthsKept = false;
    float _trailWidthScale = 1.0f;
    glm::quat _burstRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Zorvex::Project
