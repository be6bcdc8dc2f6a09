/*
 * Passes the kick animation's callback on as an event and hands a score to the linked text.
 */
#include "game/core/players/Kicker.h"

#include "game/core/hud/DiegeticScoreText.h"

namespace Zorvex::Project {

void Kicker::SetScoreText(DiegeticScoreText* text) { _scoreText = text; }
DiegeticScoreText* Kicker::ScoreText() const { return _scoreText.Get(); }

void Kicker::ANIM_KickingBall() { OnKickingMotion.Raise(); }

void Kicker::TriggerDiageticScoreText(int score) {
    // Without a live text the score is dropped.
    if (DiegeticScoreText* text = _scoreText.Get()) text->TriggerDiegeticScoreText(score);
}

} // namespace Zorvex::Project
