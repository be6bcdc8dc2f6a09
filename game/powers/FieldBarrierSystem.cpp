/*
 * Picks the barrier group for a difficulty level and passes commands on to the barriers in it.
 * Groups and effect templates have to be set before SetupForChallengeLevel, which collects the
 * barriers into the active list. Shock switching and position checks work on that list alone, so
 * they reach nothing until a setup has filled it. Refs that no longer resolve are skipped.
 */
#include "game/powers/FieldBarrierSystem.h"

#include "engine/core/SceneObject.h"
#include "game/powers/FieldBarrier.h"

namespace Zorvex::Project {

namespace {

// Maps a level to its array slot, or -1 outside 0 to 3, so that callers can test the result before
// indexing with it.
int LevelIndex(SuperheroModeDifficulty level) {
    const int index = static_cast<int>(level);
    return index >= 0 && index < FieldBarrierSystem::LEVELS ? index : -1;
}

} // namespace

void FieldBarrierSystem::SetLevelBarriers(SuperheroModeDifficulty level, Engine::SceneObject* group) {
    if (const int index = LevelIndex(level); index >= 0) _levelBarriers[static_cast<size_t>(index)] = group;
}

void FieldBarrierSystem::SetEffectTemplates(Engine::TemplatePtr beamTemplate, Engine::TemplatePtr particleTemplate) {
    _beamFXTemplate = std::move(beamTemplate);
    _particleFXTemplate = std::move(particleTemplate);
}

Engine::SceneObject* FieldBarrierSystem::LevelBarriers(SuperheroModeDifficulty level) const {
    const int index = LevelIndex(level);
    return index >= 0 ? _levelBarriers[static_cast<size_t>(index)].Get() : nullptr;
}

void FieldBarrierSystem::SetupForChallengeLevel(std::shared_ptr<Engine::Texture2D> teamTexture,
                                                std::shared_ptr<Engine::Texture2D> skinTexture,
                                                SuperheroModeDifficulty level) {
    if (Engine::SceneObject* group = LevelBarriers(level)) {
        group->SetActive(true);
        std::vector<FieldBarrier*> found;
        group->GetComponentsInChildren(found, true);
        // Replaces the earlier list instead of adding to it, so barriers of a previously chosen
        // level no longer receive commands. The search above includes inactive objects.
        _activeBarriers.assign(found.begin(), found.end());
    }
    for (const auto& barrier : _activeBarriers)
        if (FieldBarrier* b = barrier.Get()) b->Initialize(teamTexture, skinTexture, _beamFXTemplate, _particleFXTemplate);
}

void FieldBarrierSystem::SetBarriersWillShock(bool willShock) {
    for (const auto& barrier : _activeBarriers)
        if (FieldBarrier* b = barrier.Get()) b->willShockPlayers = willShock;
}

void FieldBarrierSystem::ValidateBarrierPositions(const glm::vec3& lineOfScrimmagePoint) {
    for (const auto& barrier : _activeBarriers)
        if (FieldBarrier* b = barrier.Get()) b->ShiftIfOverlapping(lineOfScrimmagePoint);
}

} // namespace Zorvex::Project
