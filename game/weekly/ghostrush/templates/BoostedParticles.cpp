/*
 * Builds the glow as a single object with one particle system, which starts by itself and begins
 * at the same full size that the boosted defender's mark goes back to after a play.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/weekly/ghostrush/GhostRushBoostedPlayer.h"
#include "game/weekly/ghostrush/templates/GhostRushTemplates.h"

namespace Zorvex::Project {

// A hot red-orange glow rising around the figure's legs: the defender to watch out for.
Engine::SceneObject& GhostRushTemplates::BuildBoostedParticles(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("BoostedParticles");
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = true;
    particles->startColor = Engine::Color(1.0f, 0.35f, 0.1f, 0.7f);
    particles->startSize = GhostRushBoostedPlayer::PARTICLE_START_SIZE;
    particles->startSpeed = 1.2f;
    particles->startLifetime = 0.8f;
    particles->rateOverTime = Engine::ParticleCurve(24.0f);
    particles->shapeRadius = 0.7f;
    // At 24 particles a second living 0.8 s, about 19 are alive at once, so this cap isn't
    // reached; raising the rate or lifetime could reach it.
    particles->maxParticles = 32;
    return root;
}

} // namespace Zorvex::Project
