#pragma once

#include "engine/core/Ref.h"
#include "game/core/players/Player.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class DiegeticScoreText;

// The ball carrier of run plays: its own grade table, the ball held at its attach point, a count of
// broken tackles and the floating score text over it.
class Runningback : public Player {
public:
    static constexpr std::string_view BROKEN_TACKLE_TEXT = "Broken Tackle!";

    int BrokenTackles = 0;

    void SetBallAttachPoint(Engine::SceneObject* attachPoint);
    Engine::SceneObject* BallAttachPoint() const;
    void SetScoreText(DiegeticScoreText* text);
    DiegeticScoreText* ScoreText() const;

    void StartInit() override;
    void SetCharacterType(PlayerType characterType) override;
    void GiveBall(Engine::Component* ball) override;

    // Counts the dodge and shows "Broken Tackle!".
    void SpinMove();
    // "+12" in green above 0, otherwise the bare number in red.
    void TriggerDiageticScoreText(int score);
    void TriggerDiageticScoreText(std::string_view text);

private:
    Engine::Ref<Engine::SceneObject> _ballAttachPoint;
    Engine::Ref<DiegeticScoreText> _scoreText;
};

} // namespace Zorvex::Project
