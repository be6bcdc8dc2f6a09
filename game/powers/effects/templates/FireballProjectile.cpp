#include "game/powers/effects/Fireball.h"
#include "game/powers/effects/templates/EffectsBuild.h"
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/TrailRenderer.h"

namespace Zorvex::Project {

Engine::SceneObject& EffectsTemplates::BuildFireballProjectile(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FireballProjectile");
    // Fired from a figure's feet, it flies and hits at his chest height.
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    collider->SetRadius(0.75f);
    collider->SetCenter({0.0f, 1.0f, 0.0f});
    collider->SetTrigger(true);

    Engine::SceneObject& ball = scene.CreateObject("Ball", &root.GetTransform());
    ball.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EffectsBuild::AddMesh(ball, Engine::MeshPrimitives::Sphere(0.6f, 16),
                          EffectsBuild::Glow("Fireball", Engine::Color(1.0f, 0.55f, 0.1f)));
    Engine::SceneObject& core = scene.CreateObject("Core", &ball.GetTransform());
    EffectsBuild::AddMesh(core, Engine::MeshPrimitives::Sphere(0.35f, 12),
                          EffectsBuild::Glow("FireballCore", Engine::Color(1.0f, 0.95f, 0.6f)));

    Engine::SceneObject& trailObject = scene.CreateObject("Trail", &root.GetTransform());
    trailObject.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* trail = trailObject.AddComponent<Engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 1.0f;
    trail->endWidth = 0.1f;
    trail->startColor = Engine::Color(1.0f, 0.6f, 0.1f, 0.9f);
    trail->endColor = Engine::Color(0.9f, 0.1f, 0.0f, 0.0f);
    trail->SetSharedMaterial(EffectsBuild::Glow("FireTrail", Engine::Color(1.0f, 0.5f, 0.1f, 0.8f)));

    Engine::SceneObject& flames = scene.CreateObject("Flames", &root.GetTransform());
    flames.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EffectsBuild::AddParticles(flames, Engine::Color(1.0f, 0.4f, 0.05f, 0.9f), 0.3f, 1.5f, 0.6f, 40.0f, true, 1.0f);

    auto* fireball = root.AddComponent<Fireball>();
    fireball->SetTrailRenderer(trail);
    return root;
}

} // namespace Zorvex::Project
