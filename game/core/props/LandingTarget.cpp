/*
 * Sizes a scoring target, moves it, colours it and keeps one screen arrow in step with it.
 * Initialize comes first for each use: it sets the scale, measures the hit radius from the result
 * and makes or revives the arrow. StartMovement then runs MoveToTarget as a routine, whose _moving
 * flag doubles what GetPointValue returns. The arrow lives under the UI container, not under the
 * target, so the enable, disable and destroy handlers pass each change on to it.
 */
#include "game/core/props/LandingTarget.h"

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routines.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/hud/UIArrow.h"
#include "game/shell/GameController.h"

#include <glm/geometric.hpp>

namespace Zorvex::Project {

void LandingTarget::SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }

Engine::SpriteRenderer* LandingTarget::Sprite() {
    // Looked up on first need and kept, so SetColor works even before OnStart has run.
    if (!_spriteRenderer) _spriteRenderer = GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    return _spriteRenderer.Get();
}

void LandingTarget::OnStart() { Sprite(); }

void LandingTarget::OnEnable() {
    if (Engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void LandingTarget::OnDisable() {
    if (Engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void LandingTarget::OnDestroy() {
    if (Engine::SceneObject* arrow = _arrow.Get()) GetScene().Destroy(arrow);
}

void LandingTarget::Initialize(Size size) {
    _size = size;
    _moving = false;
    Engine::Transform& transform = GetTransform();
    // Later sizes start from this first scale; without it a reused Medium target would halve again
    // at each Initialize.
    if (!_hasBaseScale) {
        _baseScale = transform.LocalScale();
        _hasBaseScale = true;
    }
    const glm::vec3 scale = _baseScale;
    transform.SetLocalScale(scale);
    if (size == Size::Medium) transform.SetLocalScale(glm::vec3(scale.x * 0.5f, scale.y * 0.5f, 10.0f));
    if (size == Size::Small) transform.SetLocalScale(glm::vec3(scale.x * 0.25f, scale.y * 0.25f, 10.0f));
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) {
        // Measured after the scale is set, so the radius follows the size: world bounds of 4 by 0
        // by 4 have a diagonal of about 5.66 and give a radius of about 1.98.
        _maxDistance = glm::length(renderer->WorldBounds().Size()) * 0.35f;
    } else {
        Engine::Log::Warning("[LandingTarget]Initialize- No renderer to size the hit radius from");
        _maxDistance = 0;
    }
    CreateArrow();
}

int LandingTarget::GetPointValue() const {
    int points = LARGE_TARGET_POINTS;
    if (_size == Size::Medium) points = MEDIUM_TARGET_POINTS;
    if (_size == Size::Small) points = SMALL_TARGET_POINTS;
    // A Small target is worth 100 still and 200 while moving.
    return _moving ? points * MOVING_TARGET_MULTIPLIER : points;
}

void LandingTarget::StartMovement(const glm::vec3& targetPoint, float duration) {
    // Ends an earlier move first, as two routines would both write the position.
    StopMovement();
    _movement = Engine::StartRoutine(*this, MoveToTarget(targetPoint, duration), "MoveToTarget");
}

void LandingTarget::StopMovement() {
    if (!_movement.IsEmpty()) Engine::StopRoutine(_movement);
    _movement = {};
}

Engine::Routine LandingTarget::MoveToTarget(glm::vec3 targetPoint, float duration) {
    _moving = true;
    float progress = 0;
    Engine::Transform& transform = GetTransform();
    while (progress < 1.0f) {
        progress += duration > 0.0f ? Engine::Time::DeltaTime() / duration : 1.0f;
        const float t = progress < 1.0f ? progress : 1.0f;
        // Each step covers a share of the way still left, not of the whole way, so the target
        // arrives sooner than at an even pace. With four steps of a quarter of the duration it has
        // covered 0.25, 0.625, about 0.91 and then 1 of the way; the last share is 1, so it ends
        // exactly on the point. A duration of zero or less gets there in one step.
        transform.SetPosition(transform.Position() + (targetPoint - transform.Position()) * t);
        // Leaves before the wait, so the flag drops in the same step that arrives.
        if (progress >= 1.0f) break;
        co_await Engine::EndOfFrame();
    }
    _moving = false;
    _movement = {};
}

void LandingTarget::SetColor(const Engine::Color& color) {
    if (Engine::SpriteRenderer* sprite = Sprite()) sprite->SetColor(color);
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) {
        const auto& materials = renderer->GetMaterials();
        // The team colour goes to the third material slot; a renderer with fewer materials is left
        // alone.
        if (materials.size() > 2 && materials[2]) materials[2]->SetColor("_TeamColor", color);
    }
    if (_targetMaterial) _targetMaterial->SetColor(Engine::Material::MAIN_COLOR, color);
    // Reaches the arrow only once Initialize has made it, so a colour set earlier does not show on
    // it.
    SetArrowColor(color);
}

} // namespace Zorvex::Project

namespace Zorvex::Project {

void LandingTarget::CreateArrow() {
    // A reused target moves and shows the arrow it has; instantiating here would add another for
    // each shot.
    if (Engine::SceneObject* arrow = _arrow.Get()) {
        arrow->GetTransform().SetPosition(GetTransform().Position());
        arrow->SetActive(true);
        return;
    }
    if (!_arrowTemplate) return;
    auto* controller = GameController::Instance();
    Tandrel::ViewStackManager* views = controller ? controller->ViewManager() : nullptr;
    Engine::RectTransform* container = views ? views->Container() : nullptr;
    // No arrow is stored on this path, so the next Initialize tries again.
    if (!container) {
        Engine::Log::Warning("[LandingTarget]Initialize- No UI container for the arrow");
        return;
    }
    Engine::SceneObject* arrow = GetScene().Instantiate(_arrowTemplate, container);
    if (!arrow) return;
    arrow->GetTransform().SetPosition(GetTransform().Position());
    _arrow = arrow;
    // The arrow removes itself once the target is gone.
    if (auto* edgeArrow = arrow->GetComponent<UIArrow>()) edgeArrow->Initialize(&GetTransform());
}

void LandingTarget::SetArrowColor(const Engine::Color& color) {
    Engine::SceneObject* arrow = _arrow.Get();
    if (auto* edgeArrow = arrow ? arrow->GetComponent<UIArrow>() : nullptr) edgeArrow->SetColor(color);
}

} // namespace Zorvex::Project
