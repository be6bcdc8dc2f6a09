/*
 * Builds the speed effect as two scene objects: a root that carries the trail and a child that
 * carries the spark particles, so the sparks follow the root. The root is returned; the particles
 * have playOnAwake off and are not started here.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/powers/templates/PowersTemplates.h"

namespace Zorvex::Project {

// A short blue streak behind the runner and a spray of sparks at his feet.
Engine::SceneObject& PowersTemplates::BuildSpeedTrail(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("SpeedTrail");
    auto* trail = root.AddComponent<Engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.9f;
    trail->endWidth = 0.0f;
    trail->startColor = Engine::Color(0.35f, 0.8f, 1.0f, 0.9f);
    // Same red, green and blue as the start colour with alpha 0, so the streak fades without
    // shifting hue.
    trail->endColor = Engine::Color(0.35f, 0.8f, 1.0f, 0.0f);
    Engine::SceneObject& sparks = scene.CreateObject("Sparks", &root.GetTransform());
    auto* particles = sparks.AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->startColor = Engine::Color(0.6f, 0.9f, 1.0f, 1.0f);
    particles->startSize = 0.25f;
    particles->startSpeed = 2.0f;
    particles->startLifetime = 0.4f;
    particles->rateOverTime = Engine::ParticleCurve(40.0f);
    particles->shapeRadius = 0.4f;
    // 40 sparks a second living 0.4 s each make about 16 alive at once, under this cap.
    particles->maxParticles = 64;
    return root;
}

} // namespace Zorvex::Project
