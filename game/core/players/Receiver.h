#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/players/Player.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
}

namespace Zorvex::Project {

class DiegeticScoreText;

// The pass catcher: catch and interference ranges by grade (fractions of the inner field's length),
// a catch icon coloured open or covered, the ball held at its attach point.
class Receiver : public Player {
public:
    static constexpr Engine::Color OPEN_COLOR{0.0f, 0.78f, 0.0f, 0.8f};
    static constexpr Engine::Color COVERED_COLOR{0.78f, 0.0f, 0.0f, 0.8f};

    void SetBallAttachPoint(Engine::SceneObject* attachPoint);
    Engine::SceneObject* BallAttachPoint() const;
    void SetCatchIcon(Engine::MeshRenderer* icon);
    Engine::MeshRenderer* CatchIcon() const;
    void SetScoreText(DiegeticScoreText* text);
    DiegeticScoreText* ScoreText() const;

    float catchingRange() const { return _catchingRange; }
    void SetCatchingRange(float range) { _catchingRange = range; }
    float interferanceRange() const { return _interferanceRange; }
    void SetInterferanceRange(float range) { _interferanceRange = range; }
    bool IsDefenderInterfering() const { return _isDefenderInterfering; }

    void StartInit() override;
    void LocalReset() override;
    void SetCharacterType(PlayerType characterType) override;
    void GiveBall(Engine::Component* ball) override;

    void SpinMove();
    void TriggerDiageticScoreText(int score);
    // Covered when not in a tutorial and the defender is closer than the interference range.
    void InterferenceCheck(float distanceToDefender, bool tutorial);
    bool IsAbleToCatchBall(float distanceToBall) const;

private:
    void ColourCatchIcon(const Engine::Color& color);

    Engine::Ref<Engine::SceneObject> _ballAttachPoint;
    Engine::Ref<Engine::MeshRenderer> _catchIcon;
    Engine::Ref<DiegeticScoreText> _scoreText;
    float _catchingRange = 0.025f;
    float _interferanceRange = 0.02f;
    bool _isDefenderInterfering = false;
};

} // namespace Zorvex::Project
