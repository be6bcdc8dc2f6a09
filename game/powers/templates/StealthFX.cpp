/*
 * Builds the stealth effect as a root with a looping sound and a child with the motes, and returns
 * it silent and hidden. The root is inactive, the volume is zero and the particles do not play on
 * awake, so whoever uses the effect has to switch it on, raise the volume and start the particles.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/templates/PowersTemplates.h"

namespace Zorvex::Project {

// A slow swirl of pale motes around the ghost, with a shimmering loop that fades in and out.
Engine::SceneObject& PowersTemplates::BuildStealthFX(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("StealthFX");
    root.SetActive(false);
    auto* sound = root.AddComponent<Engine::AudioSource>();
    sound->SetClip(Engine::Resources::Load<Engine::AudioClip>(AssetPaths::Audio::SuperPowers::InvisibileSFXLoop));
    sound->SetLoop(true);
    sound->SetVolume(0.0f);
    Engine::SceneObject& motes = scene.CreateObject("Motes", &root.GetTransform());
    // Lifted one unit above the root, so the swirl is centred higher than the root's own origin.
    motes.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* particles = motes.AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->startColor = Engine::Color(0.7f, 0.85f, 1.0f, 0.6f);
    particles->startSize = 0.3f;
    particles->startSpeed = 0.6f;
    particles->startLifetime = 2.0f;
    particles->rateOverTime = Engine::ParticleCurve(20.0f);
    particles->shapeRadius = 0.8f;
    // 20 motes a second living 2 s each make about 40 alive at once, under this cap.
    particles->maxParticles = 64;
    return root;
}

} // namespace Zorvex::Project
