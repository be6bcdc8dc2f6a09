/*
 * Lays glue on top of the shared run play in a cycle of waiting and active. While no patch is
 * active a timer gathers frame time; once it passes a random wait, the manager is asked for a
 * patch ahead of the runner and the timer stands still until the patch is removed. Play setup and
 * the end of a play both put the cycle back to waiting.
 */
#include "game/weekly/thefieldisglue/TheFieldIsGlueLogic.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/players/Runningback.h"
#include "game/weekly/thefieldisglue/GlueRunningBack.h"
#include "game/weekly/thefieldisglue/GlueZoneManager.h"

namespace Zorvex::Project {

void TheFieldIsGlueLogic::SetGlueManager(GlueZoneManager* manager) { _glueManager = manager; }
GlueZoneManager* TheFieldIsGlueLogic::GlueManager() const { return _glueManager.Get(); }
GlueRunningBack* TheFieldIsGlueLogic::GlueRunner() const { return _glueRunner.Get(); }

void TheFieldIsGlueLogic::OnPlayersDetermined() {
    // The formation's runner carries the glue runner's part.
    Runningback* back = GetRunningback();
    // Null when the runner has no glue part: patches are still laid, but button states and presses
    // lead nowhere.
    _glueRunner = back ? back->GetComponent<GlueRunningBack>() : nullptr;
    if (GlueZoneManager* manager = _glueManager.Get()) {
        manager->SpawnGlueZone();
        // Without this listener the active flag would stay set after a patch, and no other would
        // come until the next reset.
        manager->OnRemoveGlue.Add({this, &TheFieldIsGlueLogic::DeactivateGlue});
    }
    _randomGlueInterval = Engine::Random::Stream(GlueZoneManager::RANDOM_STREAM).Range(0.0f, GLUE_INTERVAL);
    if (GlueRunningBack* glue = _glueRunner.Get()) glue->EnableButton.Add({this, &TheFieldIsGlueLogic::ForwardButtonState});
}

void TheFieldIsGlueLogic::ResetGlue() {
    if (GlueZoneManager* manager = _glueManager.Get()) manager->Reset();
    // The random wait is not drawn again here, so a wait one play did not use up carries over to
    // the next.
    _glueTimer = 0.0f;
    _isGlueActive = false;
}

std::shared_ptr<RunningPlay> TheFieldIsGlueLogic::SetupPlay() {
    std::shared_ptr<RunningPlay> play = RunningPlayLogic::SetupPlay();
    ResetGlue();
    return play;
}

void TheFieldIsGlueLogic::UpdateInProgressState() {
    RunningPlayLogic::UpdateInProgressState();
    // The play may have ended in the step above (a touchdown): no patch after the end.
    if (state() != GameState::InProgress) return;
    // With a wait of 0.6 s and frames of 0.25 s the timer reads 0.25, 0.5 and 0.75, and the fourth
    // frame lays the patch.
    if (_glueTimer > _randomGlueInterval && !_isGlueActive) {
        _glueTimer = 0.0f;
        _randomGlueInterval = Engine::Random::Stream(GlueZoneManager::RANDOM_STREAM).Range(0.0f, GLUE_INTERVAL);
        _isGlueActive = true;
        GlueZoneManager* manager = _glueManager.Get();
        const Runningback* back = GetRunningback();
        if (manager && back) manager->SetupGlueInFrontOfPlayer(*back, field());
    } else if (!_isGlueActive) {
        _glueTimer += Engine::Time::DeltaTime();
    }
}

void TheFieldIsGlueLogic::OnRunningbackTackled() {
    if (GlueRunningBack* glue = _glueRunner.Get()) glue->SetTackledInGlue();
    RunningPlayLogic::OnRunningbackTackled();
}

void TheFieldIsGlueLogic::BeforeEndOfPlay() { ResetGlue(); }

void TheFieldIsGlueLogic::BreakFree() {
    if (GlueRunningBack* glue = _glueRunner.Get()) glue->AttemptFree();
}

} // namespace Zorvex::Project
