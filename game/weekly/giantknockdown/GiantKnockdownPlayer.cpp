#include "game/weekly/giantknockdown/GiantKnockdownPlayer.h"

namespace Zorvex::Project {

void GiantKnockdownPlayer::StartInit() {
    Player::StartInit();
    // Tweens carry the giant: his agent stays out of the crowd's way.
    SetUseExternalMovement(true);
}

void GiantKnockdownPlayer::Show(AnimState state) {
    SetAnimState(state);
    WriteAnimatorState(static_cast<int>(state));
}

void GiantKnockdownPlayer::Fall() { Show(AnimState::Fall); }
void GiantKnockdownPlayer::GetUp() { Show(AnimState::GetUp); }
void GiantKnockdownPlayer::SetRunning() { Show(AnimState::Run); }

} // namespace Zorvex::Project
