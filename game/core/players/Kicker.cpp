#include "game/core/players/Kicker.h"

namespace Zorvex::Project {

void Kicker::SetScoreText(DiegeticScoreText* /*text*/) {}
DiegeticScoreText* Kicker::ScoreText() const { return nullptr; }

void Kicker::ANIM_KickingBall() { OnKickingMotion.Raise(); }

void Kicker::TriggerDiageticScoreText(int /*score*/) {}

} // namespace Zorvex::Project
