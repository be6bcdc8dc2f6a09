/*
 * Hangs a particle glow on a defender and switches its start size between a full and a smaller
 * value. Initialize has to come first, since it finds the particle system that both size changes
 * write to; while there is none, they do nothing.
 */
#include "game/weekly/ghostrush/GhostRushBoostedPlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Project {

Engine::ParticleSystem* GhostRushBoostedPlayer::Particles() const { return _particles.Get(); }

void GhostRushBoostedPlayer::Initialize() {
    const Engine::TemplatePtr source = Engine::Resources::LoadTemplate(ParticlesTemplate);
    Engine::SceneObject* glow = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
    if (!glow) return;
    // The position is local to the defender, so the glow goes along with him, one unit up his y
    // axis.
    glow->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    _particles = glow->GetComponentInChildren<Engine::ParticleSystem>(true);
    SetStartSize(PARTICLE_START_SIZE);
}

void GhostRushBoostedPlayer::PlayStarted() { SetStartSize(PARTICLE_PLAY_STARTED_START_SIZE); }

void GhostRushBoostedPlayer::ResetParticles() { SetStartSize(PARTICLE_START_SIZE); }

void GhostRushBoostedPlayer::SetStartSize(float size) {
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->startSize = size;
}

} // namespace Zorvex::Project
