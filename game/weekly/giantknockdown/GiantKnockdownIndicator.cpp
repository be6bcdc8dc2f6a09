/*
 * Swings an arrow between the two ends of the field with a pair of tweens that start each other on
 * completion, so the swing goes on until it is paused. A routine started alongside reads the
 * arrow's world x once a frame and keeps Section, from which the game logic takes the lane of a
 * kick. Pausing stops only the tween: the routine goes on measuring the resting arrow.
 */
#include "game/weekly/giantknockdown/GiantKnockdownIndicator.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "framework/RoutineHandler.h"

namespace Zorvex::Project {

GiantKnockdownIndicator::GiantKnockdownIndicator() = default;
GiantKnockdownIndicator::~GiantKnockdownIndicator() = default;

void GiantKnockdownIndicator::SetArrow(Engine::SceneObject* arrow) { _arrow = arrow; }
Engine::SceneObject* GiantKnockdownIndicator::Arrow() const { return _arrow.Get(); }
bool GiantKnockdownIndicator::IsSwinging() const { return _movingTween.IsAlive() && !_movingTween.IsPaused(); }

void GiantKnockdownIndicator::OnCreate() {
    if (!_check) _check = std::make_unique<Tandrel::RoutineHandler>(*this);
}

// Both middle edges belong to the middle lane: 12 and -12 give MiddleField, 12.1 gives RightField,
// and 40 keeps the previous lane.
GiantKnockdownFieldSection GiantKnockdownIndicator::SectionAt(float x, GiantKnockdownFieldSection previous) {
    if (x >= LEFT_FIELD_POSITION && x < -MIDFIELD_OFFSET) return GiantKnockdownFieldSection::LeftField;
    if (x >= -MIDFIELD_OFFSET && x <= MIDFIELD_OFFSET) return GiantKnockdownFieldSection::MiddleField;
    if (x > MIDFIELD_OFFSET && x <= RIGHT_FIELD_POSITION) return GiantKnockdownFieldSection::RightField;
    return previous;
}

void GiantKnockdownIndicator::StartMovement() {
    // Makes the routine handler here when movement starts before OnCreate has run.
    if (!_check) OnCreate();
    _check->SetRoutine(CheckArrowSection());
    if (Engine::Random::Stream(RANDOM_STREAM).Range(0, 2) == 1) {
        MoveRight();
    } else {
        MoveLeft();
    }
}

void GiantKnockdownIndicator::MoveLeft() {
    Engine::SceneObject* arrow = _arrow.Get();
    if (!arrow) return;
    // A leg takes the same second whatever its length, so one begun at the centre averages half
    // the speed of a full one.
    _movingTween = Engine::Tween::MoveX(*arrow, LEFT_FIELD_POSITION, TIME_TO_MOVE_SIDES).OnComplete({this, &GiantKnockdownIndicator::MoveRight});
}

void GiantKnockdownIndicator::MoveRight() {
    Engine::SceneObject* arrow = _arrow.Get();
    if (!arrow) return;
    _movingTween = Engine::Tween::MoveX(*arrow, RIGHT_FIELD_POSITION, TIME_TO_MOVE_SIDES).OnComplete({this, &GiantKnockdownIndicator::MoveLeft});
}

void GiantKnockdownIndicator::Pause() { _movingTween.Pause(); }
void GiantKnockdownIndicator::Resume() { _movingTween.Resume(); }

Engine::Routine GiantKnockdownIndicator::CheckArrowSection() {
    while (true) {
        if (const Engine::SceneObject* arrow = _arrow.Get()) Section = SectionAt(arrow->GetTransform().Position().x, Section);
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project
