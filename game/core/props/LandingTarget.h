#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
}

namespace Zorvex::Project {

// The zone a ball machine marks for each ball: a flat disc worth more the smaller it is and double
// while it moves, with an on-screen arrow pointing to it when it is off screen.
class LandingTarget : public Engine::Component {
public:
    enum class Size { Large = 0, Medium = 1, Small = 2 };

    static constexpr int LARGE_TARGET_POINTS = 25;
    static constexpr int MEDIUM_TARGET_POINTS = 50;
    static constexpr int SMALL_TARGET_POINTS = 100;
    static constexpr int MOVING_TARGET_MULTIPLIER = 2;
    static constexpr float TARGET_MOVEMENT_TIME = 1.0f;
    static constexpr float MOVING_TARGET_BONUS_WINDOW = 0.5f;

    // Set on the template.
    void SetArrowTemplate(Engine::TemplatePtr arrowTemplate) { _arrowTemplate = std::move(arrowTemplate); }
    void SetTargetMaterial(std::shared_ptr<Engine::Material> material) { _targetMaterial = std::move(material); }
    void SetMeshRenderer(Engine::MeshRenderer* renderer);

    // Sizes the target and shows its arrow; called again for each shot of a reused target, it
    // sizes from the scale the target had the first time, keeps its one arrow, and the target
    // starts still.
    void Initialize(Size size);
    Size size() const { return _size; }
    float maxDistance() const { return _maxDistance; }
    int GetPointValue() const;
    void StartMovement(const glm::vec3& targetPoint, float duration);
    void StopMovement();
    void SetColor(const Engine::Color& color);

    bool IsMoving() const { return _moving; }
    // The arrow made from the arrow template (none before Initialize or without a template).
    Engine::SceneObject* Arrow() const { return _arrow.Get(); }

    void OnStart() override;
    // The arrow comes and goes with the target (a pooled target is switched off between shots).
    void OnEnable() override;
    void OnDisable() override;
    // A switched-off arrow would never see its target go: it goes with the target.
    void OnDestroy() override;

private:
    Engine::Routine MoveToTarget(glm::vec3 targetPoint, float duration);
    Engine::SpriteRenderer* Sprite();
    void CreateArrow();
    void SetArrowColor(const Engine::Color& color);

    Engine::TemplatePtr _arrowTemplate;
    Engine::Ref<Engine::SceneObject> _arrow;
    std::shared_ptr<Engine::Material> _targetMaterial;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::RoutineHandle _movement;
    Size _size = Size::Large;
    float _maxDistance = 0;
    bool _moving = false;
    bool _hasBaseScale = false;
    glm::vec3 _baseScale{1.0f};
};

} // namespace Zorvex::Project
