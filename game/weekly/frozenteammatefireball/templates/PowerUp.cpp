/*
 * Builds the fireball pickup: a trigger sphere on the root, with a glowing orb, a ring and sparks
 * as its children. The pickup component goes on the root beside the collider.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPowerPickUp.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "game/powers/effects/templates/EffectsBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& FrozenTeammateFireballTemplates::BuildPowerUp(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("PowerUp");
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    // Twice the orb's radius of 0.8, so a runner collects it without having to touch the orb
    // itself.
    collider->SetRadius(1.6f);
    // As a trigger it reports contact without blocking the runner.
    collider->SetTrigger(true);
    // A fire orb with flame lumps round it, so its turning shows, above a glowing ring on the grass.
    Engine::SceneObject& orb = scene.CreateObject("Orb", &root.GetTransform());
    EffectsBuild::AddMesh(orb, Engine::MeshPrimitives::Sphere(0.8f, 20), EffectsBuild::Glow("PowerUpOrb", Engine::Color(1.0f, 0.45f, 0.05f)));
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject& lump = scene.CreateObject("Flame" + std::to_string(i), &orb.GetTransform());
        // The four lumps sit crosswise at distance 0.75: i = 0 and 1 at x 0.75 and -0.75, i = 2
        // and 3 at z 0.75 and -0.75.
        const float x = (i % 2 == 0 ? 1.0f : -1.0f) * (i < 2 ? 0.75f : 0.0f);
        const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (i < 2 ? 0.0f : 0.75f);
        lump.GetTransform().SetLocalPosition({x, 0.1f, z});
        EffectsBuild::AddMesh(lump, Engine::MeshPrimitives::Sphere(0.32f, 12), EffectsBuild::Glow("PowerUpFlame", Engine::Color(1.0f, 0.85f, 0.2f)));
    }
    Engine::SceneObject& ring = scene.CreateObject("Ring", &root.GetTransform());
    // With the root at the logic's POWERUP_HEIGHT of 1.5, the ring ends up 0.05 above the ground,
    // clear of the grass.
    ring.GetTransform().SetLocalPosition({0.0f, -1.45f, 0.0f});
    EffectsBuild::AddMesh(ring, Engine::MeshPrimitives::Cylinder(1.5f, 0.03f, 32), EffectsBuild::Glow("PowerUpRing", Engine::Color(1.0f, 0.6f, 0.1f, 0.5f)));
    Engine::SceneObject& sparks = scene.CreateObject("Sparks", &root.GetTransform());
    EffectsBuild::AddParticles(sparks, Engine::Color(1.0f, 0.7f, 0.2f, 0.9f), 0.6f, 1.5f, 0.35f, 20.0f, true, 1.0f);
    root.AddComponent<FrozenTeammateFireballPowerPickUp>();
    return root;
}

} // namespace Zorvex::Project
