#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/powers/templates/PowersTemplates.h"

namespace Zorvex::Project {

// Sparks a pylon throws toward its partner; the pylon slows them when the partner stands closer
// than they would fly.
Engine::SceneObject& PowersTemplates::BuildBarrierSparks(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("BarrierSparks");
    root.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* sparks = root.AddComponent<Engine::ParticleSystem>();
    sparks->startColor = Engine::Color(0.7f, 0.9f, 1.0f, 1.0f);
    sparks->startSize = 0.2f;
    sparks->startSpeed = 12.0f;
    sparks->startLifetime = 0.5f;
    sparks->rateOverTime = Engine::ParticleCurve(30.0f);
    sparks->shapeRadius = 0.3f;
    sparks->maxParticles = 64;
    return root;
}

} // namespace Zorvex::Project
