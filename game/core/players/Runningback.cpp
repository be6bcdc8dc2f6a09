/*
 * Gives a player figure what it needs to carry the ball: speeds by grade, a ball fixed to an
 * attach point and a count of dodged tackles. StartInit hooks SpinMove to the dodge event, so a
 * dodge raises the count and pops up the score text. The attach point and the text are set from
 * outside and may be absent, so they are checked before use.
 */
#include "game/core/players/Runningback.h"

#include "engine/core/SceneObject.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "engine/core/Transform.h"

namespace Zorvex::Project {

void Runningback::SetBallAttachPoint(Engine::SceneObject* attachPoint) { _ballAttachPoint = attachPoint; }
Engine::SceneObject* Runningback::BallAttachPoint() const { return _ballAttachPoint.Get(); }
void Runningback::SetScoreText(DiegeticScoreText* text) { _scoreText = text; }
DiegeticScoreText* Runningback::ScoreText() const { return _scoreText.Get(); }

void Runningback::StartInit() {
    Player::StartInit();
    BrokenTackles = 0;
    const Engine::Delegate<void()> spin(this, &Runningback::SpinMove);
    // Removing the delegate before adding it leaves one subscription when StartInit runs again;
    // two would count each dodge twice.
    OnDodgedTackle.RemoveAll(spin);
    OnDodgedTackle.Add(spin);
}

void Runningback::SetCharacterType(PlayerType characterType) {
    switch (characterType) {
    case PlayerType::Bad:
        SetBaseSpeed(7.5f);
        SetBaseAcceleration(25.0f);
        break;
    case PlayerType::Average:
        SetBaseSpeed(10.0f);
        SetBaseAcceleration(50.0f);
        break;
    case PlayerType::Star:
        SetBaseSpeed(12.5f);
        SetBaseAcceleration(25.0f);
        break;
    // SuperHuman keeps the speed and acceleration already set; only the angular velocity below
    // applies to it.
    case PlayerType::SuperHuman: break;
    }
    SetAngularVelocity(10000.0f);
}

void Runningback::GiveBall(Engine::Component* ball) {
    Player::GiveBall(ball);
    Engine::SceneObject* attach = _ballAttachPoint.Get();
    if (!ball || !attach) return;
    Engine::Transform& b = ball->GetTransform();
    b.SetParent(&attach->GetTransform(), true);
    // Set after the parenting, so the ball ends on the attach point wherever it was before, and
    // the identity rotation lines it up with that point.
    b.SetPosition(attach->GetTransform().Position());
    b.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Runningback::SpinMove() {
    ++BrokenTackles;
    if (DiegeticScoreText* text = _scoreText.Get())
        text->TriggerDiegeticScoreText(std::string(BROKEN_TACKLE_TEXT), DiegeticScoreText::Animator_Play);
}

void Runningback::TriggerDiageticScoreText(int score) {
    if (DiegeticScoreText* text = _scoreText.Get()) text->TriggerDiegeticScoreText(score);
}

void Runningback::TriggerDiageticScoreText(std::string_view text) {
    if (DiegeticScoreText* score = _scoreText.Get()) score->TriggerDiegeticScoreText(std::string(text), DiegeticScoreText::Animator_PlayGreen);
}

} // namespace Zorvex::Project
