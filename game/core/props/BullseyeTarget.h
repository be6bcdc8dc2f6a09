#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace Engine {
class MeshRenderer;
class NavAgent;
class SceneObject;
}

namespace Zorvex::Project {

class ObjectTrajectory;
class Player;

// A throwing-accuracy target: a figure carrying a flat ring that lives a few seconds, its ring
// turning from green to yellow to red, then removes itself. Smaller targets score more and walk
// faster; a moving one scores double.
class BullseyeTarget : public Engine::Component {
public:
    enum class TargetSize { Small = 0, Medium = 1, Large = 2 };

    static constexpr float TARGET_LIFETIME = 8.0f;
    static constexpr int SMALL_TARGET_POINTS = 100;
    static constexpr int MEDIUM_TARGET_POINTS = 50;
    static constexpr int LARGE_TARGET_POINTS = 25;
    static constexpr float SMALL_TARGET_SPEED = 9.0f;
    static constexpr float MEDIUM_TARGET_SPEED = 6.0f;
    static constexpr float LARGE_TARGET_SPEED = 3.0f;

    // Set on the template.
    void SetRing(Engine::SceneObject* ring) { _ring = ring; }
    Engine::SceneObject* Ring() const { return _ring.Get(); }
    void SetFigure(Player* figure);
    Player* Figure() const;
    void SetNavAgent(Engine::NavAgent* agent);

    // Also readies a target used before (its factory spawns it again): full-size ring, full
    // lifetime, no removal pending.
    void Initialize(TargetSize size, bool stationary);
    void StopMotion();
    // Raises OnTargetDestroyed after `seconds`, then destroys the target unless a listener kept it
    // (deactivated it for later). A new removal replaces a waiting one: a hit in a target's last
    // second counts as the hit.
    void BeginRemoval(float seconds, bool timedOut);
    Engine::Routine DelayedDestroy(float seconds, bool timedOut);
    // Hit and on its way off the field: it scores no second time.
    bool IsHit() const { return _hit; }
    static Engine::Color HexToRGB(std::string_view text);

    // Not used by the games: a target that follows a flight path's ground track.
    void SetTrajectory(std::shared_ptr<ObjectTrajectory> path);
    void StartMotion();
    void UpdateColor();

    float _maxDistance() const { return _hitRadius; }
    void Set_maxDistance(float radius) { _hitRadius = radius; }
    int _maxScore() const { return _score; }
    void Set_maxScore(int score) { _score = score; }

    TargetSize Size() const { return _size; }
    bool IsStationary() const { return _stationary; }
    bool IsInitialized() const { return _initialized; }
    float Lifetime() const { return _lifetime; }
    float RemainingLifetime() const { return _remaining; }
    // The ring colour shown now.
    const Engine::Color& CurrentColor() const { return _currentColor; }
    Engine::MeshRenderer* RingRenderer() const;

    // Raised with the target's object and whether its lifetime ran out.
    Engine::Event<void(Engine::SceneObject*, bool)> OnTargetDestroyed;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnPathMoved(glm::vec3 position);
    void ApplyRingColor(const Engine::Color& color);

    TargetSize _size = TargetSize::Large;
    bool _stationary = true;
    float _lifetime = 15.0f;
    float _remaining = 0;
    Engine::Color _green;
    Engine::Color _yellow;
    Engine::Color _red;
    Engine::Color _currentColor;
    std::shared_ptr<ObjectTrajectory> _trajectory;
    Engine::Ref<Player> _figure;
    mutable Engine::Ref<Engine::MeshRenderer> _ringRenderer;
    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Engine::SceneObject> _ring;
    bool _initialized = false;
    bool _removing = false;
    bool _hit = false;
    // The ring's scale and the agent's radius as built, which each size scales from.
    glm::vec3 _ringScale{1.0f};
    float _agentRadius = 0.0f;
    bool _baseKept = false;
    Engine::RoutineHandle _removal;
    float _hitRadius = 0;
    int _score = 0;
};

} // namespace Zorvex::Project
