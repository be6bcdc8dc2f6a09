/*
 * Holds three lists of particle systems, two of confetti and one of ground fireworks, and starts,
 * stops or tints each list as a group. SetEffects has to fill the lists first, since the other
 * methods just walk them and do nothing on empty ones. Team colours are looked up through the
 * running GameController's data manager, and nothing is remembered about a celebration: whether
 * one is on is asked of the systems themselves.
 */
#include "game/core/field/crowd/CelebratoryParticleEffects.h"

#include "engine/render/ParticleSystem.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project {

namespace {

std::vector<Engine::Ref<Engine::ParticleSystem>> Refs(const std::vector<Engine::ParticleSystem*>& systems) {
    std::vector<Engine::Ref<Engine::ParticleSystem>> refs;
    refs.reserve(systems.size());
    for (Engine::ParticleSystem* system : systems) refs.emplace_back(system);
    return refs;
}

// A reference that no longer yields a system is skipped, so callers need no null checks and a list
// may outlive some of its systems.
template <class F>
void ForEach(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems, F&& action) {
    for (const auto& ref : systems)
        if (Engine::ParticleSystem* system = ref.Get()) action(*system);
}

} // namespace

// Replaces the earlier lists without stopping them; a system left out of the new lists is out of
// StopCelebration's reach.
void CelebratoryParticleEffects::SetEffects(std::vector<Engine::ParticleSystem*> primaryConfetti,
                                            std::vector<Engine::ParticleSystem*> secondaryConfetti,
                                            std::vector<Engine::ParticleSystem*> groundFireworks) {
    _primaryConfetti = Refs(primaryConfetti);
    _secondaryConfetti = Refs(secondaryConfetti);
    _groundFireworks = Refs(groundFireworks);
}

void CelebratoryParticleEffects::OnStart() { StopCelebration(); }

void CelebratoryParticleEffects::SetTeamColor(std::string_view teamAbbreviation) {
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetTeamData(teamAbbreviation) : nullptr;
    if (!team) return;
    const Engine::Color primary = team->BackgroundColor.ToColor();
    const Engine::Color secondary = team->AccentColor.ToColor();
    // The confetti alone is tinted; the ground fireworks keep the colour they were set up with.
    ForEach(_primaryConfetti, [&](Engine::ParticleSystem& p) { p.startColor = primary; });
    ForEach(_secondaryConfetti, [&](Engine::ParticleSystem& p) { p.startColor = secondary; });
}

void CelebratoryParticleEffects::StartCelebration() {
    DoConfettiBurst();
    ForEach(_groundFireworks, [](Engine::ParticleSystem& p) { p.Play(); });
}

void CelebratoryParticleEffects::StopCelebration() {
    for (const auto* list : {&_primaryConfetti, &_secondaryConfetti, &_groundFireworks})
        ForEach(*list, [](Engine::ParticleSystem& p) { p.Stop(); });
}

void CelebratoryParticleEffects::DoConfettiBurst() {
    ForEach(_primaryConfetti, [](Engine::ParticleSystem& p) { p.Play(); });
    ForEach(_secondaryConfetti, [](Engine::ParticleSystem& p) { p.Play(); });
}

// One emitting system in any list is enough, so a lone DoConfettiBurst counts as celebrating too.
bool CelebratoryParticleEffects::IsCelebrating() const {
    bool playing = false;
    for (const auto* list : {&_primaryConfetti, &_secondaryConfetti, &_groundFireworks})
        ForEach(*list, [&](const Engine::ParticleSystem& p) { playing = playing || p.IsEmitting(); });
    return playing;
}

} // namespace Zorvex::Project
