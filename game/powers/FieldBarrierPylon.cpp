/*
 * Turns a pylon toward its partner and fits its shadow, textures and particles to the barrier it
 * belongs to. The renderer and shadow are set from outside, with OnCreate searching the children
 * for a renderer if none was given. Init then does the rest, and each part is skipped on its own
 * when its object or resource is absent.
 */
#include "game/powers/FieldBarrierPylon.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/players/Player.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

void FieldBarrierPylon::SetRenderer(Engine::SkinnedMeshRenderer* renderer) { _renderer = renderer; }
void FieldBarrierPylon::SetShadow(Engine::SceneObject* shadow) { _shadow = shadow; }
Engine::SkinnedMeshRenderer* FieldBarrierPylon::Renderer() const { return _renderer.Get(); }
Engine::SceneObject* FieldBarrierPylon::Shadow() const { return _shadow.Get(); }
Engine::SceneObject* FieldBarrierPylon::Particles() const { return _particles.Get(); }

void FieldBarrierPylon::OnCreate() {
    if (!_renderer) _renderer = GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

void FieldBarrierPylon::Init(Engine::Transform& target, float height, std::shared_ptr<Engine::Texture2D> teamTexture,
                             std::shared_ptr<Engine::Texture2D> skinTexture, const Engine::TemplatePtr& particleTemplate) {
    Engine::Transform& self = GetTransform();
    self.LookAt(target);
    if (Engine::SceneObject* shadow = _shadow.Get()) {
        // The shadow's offset cancels the pylon's height: at height 15 it sits at local y -14.9,
        // which is 0.1 above the ground. Its scale there is 1.5, and the clamp holds it between
        // 0.3 and 2.
        shadow->GetTransform().SetLocalPosition({0.0f, SHADOW_GROUND_OFFSET - height, 0.0f});
        const float scale = std::clamp(height / SHADOW_HEIGHT_DIVISOR, SHADOW_MIN_SCALE, SHADOW_MAX_SCALE);
        shadow->GetTransform().SetLocalScale(glm::vec3(scale));
    }
    Engine::SkinnedMeshRenderer* body = _renderer.Get();
    // All or nothing: with either texture absent or fewer than three materials, the body keeps its
    // look, and the indexing below stays in range.
    if (teamTexture && skinTexture && body && body->MaterialCount() >= 3) {
        const auto& materials = body->GetMaterials();
        materials[0]->SetMainTexture(teamTexture);
        materials[1]->SetMainTexture(teamTexture);
        materials[2]->SetMainTexture(skinTexture);
    }
    if (particleTemplate) {
        if (Engine::SceneObject* particles = GetScene().Instantiate(particleTemplate, &self)) {
            _particles = particles;
            if (auto* system = particles->GetComponent<Engine::ParticleSystem>()) {
                // Measured after the pylon has its final place. With partners 10 apart, a start
                // speed of 20 drops to 9, while a speed of 10 or less is kept.
                const float distance = glm::distance(self.Position(), target.Position());
                if (distance < system->startSpeed) system->startSpeed = PARTICLE_SPEED_SHARE * distance;
            }
        }
    }
    if (auto* figure = GetComponent<Player>()) figure->SetAnimationState(Character::AnimState::Channelling);
}

} // namespace Zorvex::Project
