/*
 * Decides whether a receiver is open and whether he can reach the ball, and shows the first on his
 * catch icon. The grade sets two ranges; InterferenceCheck compares the defender's distance with
 * one and stores the result, which IsAbleToCatchBall reads along with the other. The check
 * therefore has to run before the catch is asked about. Icon, score text and attach point may each
 * be absent, and the step that needs them is then skipped.
 */
#include "game/core/players/Receiver.h"

#include "engine/core/SceneObject.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Runningback.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvex::Project {

void Receiver::SetBallAttachPoint(Engine::SceneObject* attachPoint) { _ballAttachPoint = attachPoint; }
Engine::SceneObject* Receiver::BallAttachPoint() const { return _ballAttachPoint.Get(); }
void Receiver::SetCatchIcon(Engine::MeshRenderer* icon) { _catchIcon = icon; }
Engine::MeshRenderer* Receiver::CatchIcon() const { return _catchIcon.Get(); }
void Receiver::SetScoreText(DiegeticScoreText* text) { _scoreText = text; }
DiegeticScoreText* Receiver::ScoreText() const { return _scoreText.Get(); }

void Receiver::StartInit() {
    Player::StartInit();
    const Engine::Delegate<void()> spin(this, &Receiver::SpinMove);
    // Removing before adding leaves one subscription however often StartInit runs; otherwise a
    // single dodge would trigger the text several times.
    OnDodgedTackle.RemoveAll(spin);
    OnDodgedTackle.Add(spin);
}

void Receiver::LocalReset() {
    Player::LocalReset();
    if (Engine::MeshRenderer* icon = _catchIcon.Get(); icon && icon->GetSharedMaterial())
        icon->GetMaterial()->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(0, 1, 0, 1));
}

void Receiver::SetCharacterType(PlayerType characterType) {
    Player::SetCharacterType(characterType);
    // A better grade catches from farther away and is covered only from nearer. With a defender at
    // 0.022, a Bad receiver is covered (below 0.025) while an Average one is open (not below
    // 0.02).
    switch (characterType) {
    case PlayerType::Bad:
        _catchingRange = 0.015f;
        _interferanceRange = 0.025f;
        break;
    case PlayerType::Average:
        _catchingRange = 0.025f;
        _interferanceRange = 0.02f;
        break;
    case PlayerType::Star:
        _catchingRange = 0.035f;
        _interferanceRange = 0.01f;
        break;
    // Keeps the ranges already set, which on a new receiver are the Average ones.
    case PlayerType::SuperHuman: break;
    }
}

void Receiver::GiveBall(Engine::Component* ball) {
    Player::GiveBall(ball);
    Engine::SceneObject* attach = _ballAttachPoint.Get();
    if (!ball || !attach) return;
    Engine::Transform& b = ball->GetTransform();
    b.SetParent(&attach->GetTransform(), true);
    b.SetPosition(attach->GetTransform().Position());
    b.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Receiver::SpinMove() {
    if (DiegeticScoreText* text = _scoreText.Get())
        text->TriggerDiegeticScoreText(std::string(Runningback::BROKEN_TACKLE_TEXT), DiegeticScoreText::Animator_Play);
}

void Receiver::TriggerDiageticScoreText(int score) {
    if (DiegeticScoreText* text = _scoreText.Get()) text->TriggerDiegeticScoreText(score);
}

void Receiver::ColourCatchIcon(const Engine::Color& color) {
    Engine::MeshRenderer* icon = _catchIcon.Get();
    if (!icon || !icon->GetSharedMaterial()) return;
    const auto& material = icon->GetMaterial();
    for (const char* property : {"_Color", "_XRayRimColor", "_EmissionColor"}) material->SetColor(property, color);
}

void Receiver::InterferenceCheck(float distanceToDefender, bool tutorial) {
    // The comparison is strict, so a defender exactly at the range leaves him open. The flag holds
    // until the next call.
    _isDefenderInterfering = !tutorial && distanceToDefender < _interferanceRange;
    ColourCatchIcon(_isDefenderInterfering ? COVERED_COLOR : OPEN_COLOR);
}

bool Receiver::IsAbleToCatchBall(float distanceToBall) const {
    // An Average receiver with the ball at 0.02 can catch it, as 0.02 is below 0.025, unless he is
    // zapped, falling or covered.
    return animState() != AnimState::Zapped && animState() != AnimState::Fall && !_isDefenderInterfering &&
           distanceToBall < _catchingRange;
}

} // namespace Zorvex::Project
