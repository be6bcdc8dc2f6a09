/*
 * Runs the runner's knock-down cycle as two routines, one after the other. Stunned starts the
 * first, which lets him fall and get up and then hands over through DisableStun to the second,
 * which blinks his materials and ends in ResetPlayer. _canBeStunned is cleared at the start of the
 * cycle and set again only in ResetPlayer, so hits during the stun and the blinking are ignored.
 * OnCreate makes both routine handlers, so it has to run before the first hit.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "framework/RoutineHandler.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/frame/MaterialSwap.h"

#include <vector>

namespace Zorvex::Project {

FlamingFootballPlayer::FlamingFootballPlayer() = default;
FlamingFootballPlayer::~FlamingFootballPlayer() = default;

void FlamingFootballPlayer::SetScoreText(DiegeticScoreText* text) { _diegeticScoreText = text; }
DiegeticScoreText* FlamingFootballPlayer::ScoreText() const { return _diegeticScoreText.Get(); }

void FlamingFootballPlayer::OnCreate() {
    Player::OnCreate();
    if (!_stun) _stun = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_invincibility) _invincibility = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_alphaMaterial) {
        _alphaMaterial = std::make_unique<MaterialSwap>(*this);
        _alphaMaterial->SetOther(
            Engine::Resources::Load<Engine::Material>(AssetPaths::Game::FlamingFootballMayhem::FlamingFootballInvincibilityFrames));
    }
}

void FlamingFootballPlayer::StartInit() {
    Player::StartInit();
    SetBaseSpeed(BASE_SPEED);
    SetBaseAcceleration(BASE_ACCELERATION);
    SetAngularVelocity(TURN_RATE);
}

void FlamingFootballPlayer::Stunned() {
    // Fire calls this on every physics step he stays in it; without the check each step would
    // restart the fall and the timeline.
    if (!_canBeStunned) return;
    StopNavigation();
    Fall();
    IsStunned = true;
    _canBeStunned = false;
    _stun->SetRoutine(StunTimeline());
    // Raised last, so listeners find him already marked as stunned and his timeline set.
    OnPlayerHit.Raise(this);
}

Engine::Routine FlamingFootballPlayer::StunTimeline() {
    co_await Engine::WaitSeconds(GET_UP_TIME);
    GetUp();
    // The rest of the stun: 1.0 - 0.5 = 0.5 s, so control passes on 1 s after the fall.
    co_await Engine::WaitSeconds(STUN_TIME - GET_UP_TIME);
    _stun->SetRoutine(nullptr);
    DisableStun();
}

// Written straight into the animator: going through the player's state change would count the
// fall as a tackle, and a tackle ends the game.
void FlamingFootballPlayer::Fall() {
    SetAnimState(AnimState::Fall);
    WriteAnimatorState(static_cast<int>(AnimState::Fall));
}

void FlamingFootballPlayer::GetUp() {
    SetAnimState(AnimState::GetUp);
    WriteAnimatorState(static_cast<int>(AnimState::GetUp));
}

void FlamingFootballPlayer::DisableStun() {
    GetUp();
    IsStunned = false;
    _invincibility->SetRoutine(InvincibilityFrames(INVINCIBLITY_TIME));
}

Engine::Routine FlamingFootballPlayer::InvincibilityFrames(float duration) {
    float elapsed = 0.0f;
    float step = FLICKER_SPEED;
    float increment = FLICKER_INCREMENT;
    bool flicker = false;
    while (elapsed < duration) {
        if (step <= 0.0f) {
            flicker = !flicker;
            step = FLICKER_SPEED;
            SwitchMaterialsOnTarget(flicker);
            increment *= 2.0f;
        } else {
            // The increment comes off once per frame on top of the frame time and doubles at each
            // flip, so the flips draw closer together. At 60 frames a second the first 0.2 is used
            // up in 8 frames of about 0.027, the next in 6 of about 0.037.
            step -= Engine::Time::DeltaTime() + increment;
        }
        co_await Engine::EndOfFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    _invincibility->SetRoutine(nullptr);
    // The time can run out with the see-through look on; the reset brings his own look back
    // whatever the last flip was.
    ResetPlayer();
}

void FlamingFootballPlayer::ResetPlayer() {
    SwitchMaterialsOnTarget(false);
    _canBeStunned = true;
}

void FlamingFootballPlayer::SwitchMaterialsOnTarget(bool flicker) {
    _flickerOn = flicker;
    if (!_alphaMaterial) return;
    if (!_materialsCaptured && flicker) {
        _materialsCaptured = true;
        std::vector<Engine::Renderer*> renderers;
        if (Engine::SceneObject* model = VisualMesh()) model->GetComponentsInChildren(renderers, true);
        _alphaMaterial->Capture(renderers);
    }
    // A reset before the first blink has captured nothing, so there is nothing to put back.
    if (_materialsCaptured) _alphaMaterial->Show(flicker);
}

void FlamingFootballPlayer::TriggerDiageticScoreText(int score) {
    if (DiegeticScoreText* text = _diegeticScoreText.Get()) text->TriggerDiegeticScoreText(score);
}

} // namespace Zorvex::Project
