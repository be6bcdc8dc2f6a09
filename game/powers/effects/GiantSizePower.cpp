#include "game/powers/effects/GiantSizePower.h"

#include "game/core/players/Player.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

size_t LevelIndex(SuperheroModeDifficulty level) {
    return static_cast<size_t>(std::clamp(static_cast<int>(level), 0, 3));
}

// The visible figure: the target's first child.
Engine::SceneObject* Figure(const Player& target) {
    const Engine::Transform& transform = target.GetTransform();
    return transform.ChildCount() > 0 ? &transform.GetChild(0)->GetSceneObject() : nullptr;
}

} // namespace

void GiantSizePower::Init() {
    Superpower::Init();
    _target = GetSceneObject().GetComponent<Player>();
}

Player* GiantSizePower::Target() const {
    return _target.Get();
}

// The player's own step writes his agent's turn rate from his angular velocity every frame, so the
// quicker turn goes through that property to last.
void GiantSizePower::SupersizeTarget(SuperheroModeDifficulty level) {
    Player* target = _target.Get();
    Engine::SceneObject* figure = target ? Figure(*target) : nullptr;
    if (!figure) return;
    const size_t i = LevelIndex(level);
    Engine::Tween::Cancel(*figure);
    Engine::Tween::Scale(*figure, DIFFICULTY_SIZES[i], SUPERSIZE_SECONDS);
    target->SetAngularVelocity(target->angularVelocity() * DIFFICULTY_RANGE_MODIFIERS[i]);
    target->SetRangeModifier(DIFFICULTY_RANGE_MODIFIERS[i]);
    if (Engine::NavAgent* agent = target->Agent()) agent->SetRadius(DIFFICULTY_RADII_MODIFIERS[i]);
}

void GiantSizePower::ShrinkTarget(SuperheroModeDifficulty level) {
    Player* target = _target.Get();
    Engine::SceneObject* figure = target ? Figure(*target) : nullptr;
    if (!figure) return;
    const size_t i = LevelIndex(level);
    Engine::Tween::Cancel(*figure);
    Engine::Tween::Scale(*figure, 1.0f, SHRINK_SECONDS);
    target->SetAngularVelocity(target->angularVelocity() / DIFFICULTY_RANGE_MODIFIERS[i]);
    target->SetRangeModifier(1.0f);
    if (Engine::NavAgent* agent = target->Agent()) agent->SetRadius(1.0f);
    target->SetSpeedModifier(1.0f);
}

} // namespace Zorvex::Project
