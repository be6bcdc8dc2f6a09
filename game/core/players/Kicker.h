#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

class DiegeticScoreText;

// The field-goal kicker: raises OnKickingMotion when the kick animation's foot meets the ball.
class Kicker : public Player {
public:
    Engine::Event<void()> OnKickingMotion;

    void SetScoreText(DiegeticScoreText* text);
    DiegeticScoreText* ScoreText() const;

    // Raises OnKickingMotion; the animation state is left as it is.
    void ANIM_KickingBall() override;
    void TriggerDiageticScoreText(int score);

private:
    Engine::Ref<DiegeticScoreText> _scoreText;
};

} // namespace Zorvex::Project
