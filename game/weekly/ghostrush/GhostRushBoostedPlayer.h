#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/constants/AssetPaths.h"

#include <string_view>

namespace Engine {
class ParticleSystem;
}

namespace Zorvex::Project {

// The mark of ghost rush's boosted defender: a glow under him that shrinks while a play runs and
// swells again once the runner is tackled.
class GhostRushBoostedPlayer : public Engine::Component {
public:
    static constexpr std::string_view ParticlesTemplate = AssetPaths::Game::GhostRush::Particles;
    static constexpr float PARTICLE_START_SIZE = 1.75f;
    static constexpr float PARTICLE_PLAY_STARTED_START_SIZE = 1.0f;

    // The glow from its template under the defender, at its full size; nothing without it.
    void Initialize();
    // At every snap.
    void PlayStarted();
    // When the runner is tackled.
    void ResetParticles();

    Engine::ParticleSystem* Particles() const;

private:
    void SetStartSize(float size);

    Engine::Ref<Engine::ParticleSystem> _particles;
};

} // namespace Zorvex::Project
