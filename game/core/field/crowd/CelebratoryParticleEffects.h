#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Zorvex::Project {

// Two sets of confetti in the player's team colours and the ground fireworks; stopped until a
// game celebrates.
class CelebratoryParticleEffects final : public Engine::Component {
public:
    void SetEffects(std::vector<Engine::ParticleSystem*> primaryConfetti, std::vector<Engine::ParticleSystem*> secondaryConfetti,
                    std::vector<Engine::ParticleSystem*> groundFireworks);

    // Confetti start colours: the team's background colour and its accent; unknown team: nothing.
    void SetTeamColor(std::string_view teamAbbreviation);
    void StartCelebration();
    void StopCelebration();
    void DoConfettiBurst();
    bool IsCelebrating() const;

    const std::vector<Engine::Ref<Engine::ParticleSystem>>& PrimaryConfetti() const { return _primaryConfetti; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& SecondaryConfetti() const { return _secondaryConfetti; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& GroundFireworks() const { return _groundFireworks; }

    void OnStart() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _primaryConfetti;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _secondaryConfetti;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _groundFireworks;
};

} // namespace Zorvex::Project
