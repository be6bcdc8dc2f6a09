/*
 * Turns the player on its object into a giant and back. SupersizeTarget records the figure's
 * scale, turn rate, reach and navigation radius, then applies the level's values. Restore undoes
 * this at once from the record, while ShrinkTarget eases the figure to scale 1 and does not use
 * the record. Both clear _supersized, so a Restore after a shrink, such as the one in OnDestroy,
 * changes nothing.
 */
#include "game/powers/effects/GiantSizePower.h"

#include "game/core/players/Player.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

// Clamped so that a level outside the enum still indexes the four-entry tables.
size_t LevelIndex(SuperheroModeDifficulty level) {
    return static_cast<size_t>(std::clamp(static_cast<int>(level), 0, 3));
}

// The visible figure: the target's first child.
Engine::SceneObject* Figure(const Player& target) {
    const Engine::Transform& transform = target.GetTransform();
    return transform.ChildCount() > 0 ? &transform.GetChild(0)->GetSceneObject() : nullptr;
}

// What a value was before the giant: the one kept, unless someone has set another since.
float Before(float now, bool supersized, float before, float given) {
    // With a turn rate of 100, level index 0 gives 125; made again at index 3, now equals given,
    // so 100 is the base and 200 the result, not 250. Had someone set 80 meanwhile, 80 would be
    // the base.
    return supersized && now == given ? before : now;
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
    // Read only the first time: later the scale is already the giant's or partway there.
    if (!_supersized) _figureScale = figure->GetTransform().LocalScale();
    Engine::NavAgent* agent = target->Agent();
    // These reads come before _supersized is set and given is overwritten, since Before depends on
    // both.
    _turnRate.before = Before(target->angularVelocity(), _supersized, _turnRate.before, _turnRate.given);
    _reach.before = Before(target->rangeModifier(), _supersized, _reach.before, _reach.given);
    if (agent) _radius.before = Before(agent->Radius(), _supersized, _radius.before, _radius.given);
    _supersized = true;

    Engine::Tween::Cancel(*figure);
    Engine::Tween::Scale(*figure, DIFFICULTY_SIZES[i], SUPERSIZE_SECONDS);
    _turnRate.given = _turnRate.before * DIFFICULTY_RANGE_MODIFIERS[i];
    target->SetAngularVelocity(_turnRate.given);
    _reach.given = DIFFICULTY_RANGE_MODIFIERS[i];
    target->SetRangeModifier(_reach.given);
    _radius.given = DIFFICULTY_RADII_MODIFIERS[i];
    if (agent) agent->SetRadius(_radius.given);
}

void GiantSizePower::Restore() {
    Player* target = _target.Get();
    if (!_supersized || !target) return;
    _supersized = false;
    if (Engine::SceneObject* figure = Figure(*target)) {
        Engine::Tween::Cancel(*figure);
        figure->GetTransform().SetLocalScale(_figureScale);
    }
    // The exact comparison tells whether the value is still the one this power wrote.
    if (target->angularVelocity() == _turnRate.given) target->SetAngularVelocity(_turnRate.before);
    if (target->rangeModifier() == _reach.given) target->SetRangeModifier(_reach.before);
    if (Engine::NavAgent* agent = target->Agent(); agent && agent->Radius() == _radius.given) agent->SetRadius(_radius.before);
}

void GiantSizePower::OnDestroy() {
    Restore();
    Superpower::OnDestroy();
}

void GiantSizePower::ShrinkTarget(SuperheroModeDifficulty level) {
    Player* target = _target.Get();
    Engine::SceneObject* figure = target ? Figure(*target) : nullptr;
    if (!figure) return;
    const size_t i = LevelIndex(level);
    _supersized = false;
    Engine::Tween::Cancel(*figure);
    Engine::Tween::Scale(*figure, 1.0f, SHRINK_SECONDS);
    // The level must be the one the giant was made with: 125 divided by 1.25 is 100 again, while
    // another level's factor would leave a different rate.
    target->SetAngularVelocity(target->angularVelocity() / DIFFICULTY_RANGE_MODIFIERS[i]);
    target->SetRangeModifier(1.0f);
    if (Engine::NavAgent* agent = target->Agent()) agent->SetRadius(1.0f);
    target->SetSpeedModifier(1.0f);
}

} // namespace Zorvex::Project
