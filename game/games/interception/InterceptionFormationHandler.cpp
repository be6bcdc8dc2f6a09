/*
 * Places the computer players for an interception play and sets them moving once the ball is
 * snapped. Initialize builds the tables once; a play then needs SetupFormation, BeginPlayMotion
 * and Reset in that order. SetupFormation records who stands where, BeginPlayMotion reads that
 * record to start each spot's behaviour and to choose the blockers' targets, and Reset empties it
 * so that the next formation can be recorded. Two kinds of routine run on the host component in
 * between: one per linebacker, and one that sends the right receiver to the landing point and
 * later gives both sides new targets.
 */
#include "game/games/interception/InterceptionFormationHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "game/core/field/Field.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Spot = InterceptionFormationHandler::DefensivePositions;
using Formation = InterceptionFormationHandler::DefensiveFormation;

// A formation's positions in order; a position named twice counts once (Centre names
// ScrimmageFarRight twice and so has six).
struct FormationSpots {
    // Centre fills six of the seven places; the seventh is zero-initialised, which reads as
    // LinebackerFarLeft, so a reader must stop at count.
    std::array<Spot, 7> spots;
    size_t count;
};

// Indexed by the DefensiveFormation value, so the rows must keep the enum's order: Default, Left,
// Right, Centre, Deep. The order within a row decides which defender gets which spot, and with six
// defenders the last spot of a seven-spot row stays empty.
constexpr std::array<FormationSpots, InterceptionFormationHandler::FormationCount> Formations{{
    {{Spot::LinebackerCentre, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageFarLeft, Spot::ScrimmageLeft,
      Spot::ScrimmageRight, Spot::ScrimmageFarRight},
     7},
    {{Spot::LinebackerCentre, Spot::LinebackerLeft, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageFarLeft,
      Spot::ScrimmageLeft, Spot::ScrimmageRight},
     7},
    {{Spot::LinebackerCentre, Spot::LinebackerRight, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageLeft,
      Spot::ScrimmageRight, Spot::ScrimmageFarRight},
     7},
    {{Spot::LinebackerFarLeft, Spot::ScrimmageFarRight, Spot::ScrimmageFarLeft, Spot::ScrimmageLeft, Spot::ScrimmageCentre,
      Spot::ScrimmageRight},
     6},
    {{Spot::LinebackerLeft, Spot::LinebackerCentre, Spot::LinebackerRight, Spot::CornerbackLeft, Spot::CornerbackRight,
      Spot::ScrimmageLeft, Spot::ScrimmageRight},
     7},
}};

// Relies on the linebackers being the lowest values, 0 to 4; a spot inserted before
// LinebackerFarRight would count as one.
bool IsLinebacker(Spot spot) { return static_cast<int>(spot) <= static_cast<int>(Spot::LinebackerFarRight); }
bool IsCornerback(Spot spot) { return spot == Spot::CornerbackLeft || spot == Spot::CornerbackRight; }

// Turns a figure to face a point, staying upright.
void FaceFlat(Player& player, const glm::vec3& point) {
    Engine::Transform& t = player.GetTransform();
    const glm::vec3 at = t.Position();
    if (glm::vec3(point.x - at.x, 0.0f, point.z - at.z) != glm::vec3(0.0f)) t.LookAt({point.x, at.y, point.z});
}

} // namespace

InterceptionFormationHandler::InterceptionFormationHandler() = default;
InterceptionFormationHandler::~InterceptionFormationHandler() = default;

std::span<const InterceptionFormationHandler::DefensivePositions> InterceptionFormationHandler::PositionsOf(
    DefensiveFormation formation) {
    const FormationSpots& f = Formations[static_cast<size_t>(formation)];
    return {f.spots.data(), f.count};
}

void InterceptionFormationHandler::Initialize(Engine::Component& host, Field* field) {
    _behaviour = &host;
    _field = field;
    _linebackerRoutines.clear();
    _runningLinebackers = 0;
    _updateGoForRunner = std::make_unique<Tandrel::RoutineHandler>(host);
    _formationOptions = {Formation::Default, Formation::Left, Formation::Right, Formation::Centre, Formation::Deep};
    _currentPositionsToPlayer = {};
    _takenOrder.clear();
    _takenOrder.reserve(DefensivePositionCount);
    _offense = {_offenseFarLeft, _offenseLeft, _offenseLeftReceiver, _offenseRight, _offenseFarRight, _quarterback,
                _offenseRightReceiver};
    for (int i = 0; i < DefensivePositionCount; ++i) {
        const Spot spot = static_cast<Spot>(i);
        DefensivePositionDetails& details = _defensivePositionMap[static_cast<size_t>(i)];
        details.location = markers[static_cast<size_t>(i)];
        details.MotionStartBehaviour = IsLinebacker(spot)   ? &InterceptionFormationHandler::LinebackerSpot
                                       : IsCornerback(spot) ? &InterceptionFormationHandler::CornerbackSpot
                                                            : &InterceptionFormationHandler::ScrimmageSpot;
    }
    using S = Spot;
    // Tiers run from first choice to last, and a later one counts only when no spot of the earlier
    // ones is taken. The quarterback and the right receiver have no entry, so neither gets a
    // target from this table.
    _offensePriorities = {
        {_offenseFarLeft, {{S::ScrimmageFarLeft}, {S::CornerbackLeft, S::LinebackerFarLeft, S::LinebackerLeft}, {S::LinebackerCentre, S::ScrimmageLeft}}},
        {_offenseLeft,
         {{S::ScrimmageLeft}, {S::LinebackerLeft, S::LinebackerCentre, S::ScrimmageFarLeft, S::ScrimmageCentre}, {S::LinebackerFarLeft, S::CornerbackLeft}}},
        {_offenseLeftReceiver, {{S::CornerbackLeft}, {S::CornerbackLeft, S::ScrimmageLeft, S::ScrimmageRight}, {S::LinebackerLeft, S::LinebackerRight}}},
        {_offenseRight, {{S::ScrimmageRight}, {S::LinebackerCentre, S::LinebackerRight, S::ScrimmageFarRight}, {S::LinebackerFarRight, S::CornerbackRight}}},
        {_offenseFarRight,
         {{S::ScrimmageFarRight}, {S::CornerbackRight, S::LinebackerRight, S::LinebackerFarRight}, {S::LinebackerCentre, S::ScrimmageRight}}},
    };
    _candidates.reserve(DefensivePositionCount);
    if (_defense.size() != static_cast<size_t>(REQUIRED_DEFENDER_REFERENCES))
        Engine::Log::Warning(fmt::format("InterceptionFormationHandler: {} defenders of the {} a formation places", _defense.size(),
                                         REQUIRED_DEFENDER_REFERENCES));
}

Player* InterceptionFormationHandler::Occupant(DefensivePositions spot) const {
    return _currentPositionsToPlayer[static_cast<size_t>(spot)].Get();
}

Player* InterceptionFormationHandler::DefenderOn(DefensivePositions spot) const { return Occupant(spot); }

// Moves the figures and records who holds which spot for BeginPlayMotion. Calling it again without
// a Reset moves them but keeps the spots already recorded.
void InterceptionFormationHandler::SetupFormation(DefensiveFormation selectedFormation) {
    const std::span<const Spot> spots = PositionsOf(selectedFormation);
    // As many as there are of both: a template with fewer defenders, or a formation with fewer
    // positions, leaves the rest out rather than reading past either.
    const size_t count = std::min(_defense.size(), spots.size());
    for (size_t i = 0; i < count; ++i) {
        Player* defender = _defense[i].Get();
        if (!defender) continue;
        const Spot spot = spots[i];
        if (Engine::SceneObject* marker = _defensivePositionMap[static_cast<size_t>(spot)].location.Get())
            defender->GetTransform().SetPosition(marker->GetTransform().Position());
        const bool mapped = std::any_of(_currentPositionsToPlayer.begin(), _currentPositionsToPlayer.end(),
                                        [defender](const Engine::Ref<Player>& p) { return p.Get() == defender; });
        // One defender holds at most one spot and one spot at most one defender; _takenOrder grows
        // only along with the map, so the two stay in step.
        if (mapped || Occupant(spot)) continue;
        _currentPositionsToPlayer[static_cast<size_t>(spot)] = defender;
        _takenOrder.push_back(spot);
    }
}

void InterceptionFormationHandler::BeginPlayMotion(const glm::vec3& throwLocation) {
    // Stored first because GoForTheRunner, started at the end, reads it as the receiver's
    // destination.
    _targetLocation = throwLocation;
    for (const Engine::Ref<Player>& ref : _defense)
        if (Player* p = ref.Get()) p->SetCharacterType(Player::PlayerType::Average);
    for (const Engine::Ref<Player>& ref : _offense)
        if (Player* p = ref.Get()) p->SetCharacterType(Player::PlayerType::Average);

    // With nothing recorded, as after a Reset without a new SetupFormation, no defender's
    // behaviour starts.
    const size_t behaviours = std::min(_defense.size(), _takenOrder.size());
    for (size_t i = 0; i < behaviours; ++i) {
        Player* defender = _defense[i].Get();
        if (!defender) continue;
        const Spot spot = _takenOrder[i];
        (this->*_defensivePositionMap[static_cast<size_t>(spot)].MotionStartBehaviour)(*defender, spot);
    }

    Engine::Random& random = Engine::Random::Stream(RandomStream);
    // Example in Centre: the left receiver's first tier is only CornerbackLeft, which is empty;
    // the second finds ScrimmageLeft and ScrimmageRight, so Range(0, 2) picks index 0 or 1. Two
    // blockers may choose the same defender.
    for (const OffensivePriorities& entry : _offensePriorities) {
        Player* blocker = entry.player.Get();
        if (!blocker) continue;
        _candidates.clear();
        for (const std::vector<Spot>& tier : entry.priorities) {
            for (const Spot spot : tier)
                if (Player* d = Occupant(spot)) _candidates.push_back(d);
            if (!_candidates.empty()) break;
        }
        if (_candidates.empty()) continue;
        blocker->SetImpedeTarget(_candidates[static_cast<size_t>(random.Range(0, static_cast<int>(_candidates.size())))]);
    }
    if (_updateGoForRunner) _updateGoForRunner->SetRoutine(GoForTheRunner());
}

void InterceptionFormationHandler::Reset() {
    // Stopped before the players are idled, so the routine cannot hand out new targets afterwards.
    if (_updateGoForRunner) _updateGoForRunner->SetRoutine(nullptr);
    for (int i = 0; i < _runningLinebackers; ++i) _linebackerRoutines[static_cast<size_t>(i)]->SetRoutine(nullptr);
    _runningLinebackers = 0;
    const auto idle = [](Player* player) {
        if (!player) return;
        Engine::StopAllRoutines(*player);
        player->SetAnimationState(Character::AnimState::Idle);
    };
    for (const Engine::Ref<Player>& ref : _defense) idle(ref.Get());
    for (const Engine::Ref<Player>& ref : _offense) idle(ref.Get());
    idle(_cornerBack.Get());
    // Without this, SetupFormation would find each defender still mapped and record nothing for
    // the next play.
    _currentPositionsToPlayer = {};
    _takenOrder.clear();
}

// ---- the spots' behaviours ----

void InterceptionFormationHandler::LinebackerSpot(Player& defender, DefensivePositions /*spot*/) {
    Engine::Component* host = _behaviour.Get();
    if (!host) return;
    // Grows only when every handler is busy: the first linebacker of the first play finds size 0
    // and count 0, so one is made; after Reset the count is 0 again but the size 1, and that
    // handler serves the next play.
    if (_runningLinebackers == static_cast<int>(_linebackerRoutines.size()))
        _linebackerRoutines.push_back(std::make_unique<Tandrel::RoutineHandler>(*host));
    _linebackerRoutines[static_cast<size_t>(_runningLinebackers++)]->SetRoutine(UpdateLinebacker(&defender));
}

void InterceptionFormationHandler::CornerbackSpot(Player& defender, DefensivePositions spot) {
    // The sides cross here, left cornerback to right receiver, whereas ScrimmageSpot pairs left
    // with left.
    Player* receiver = spot == Spot::CornerbackLeft ? _offenseRightReceiver.Get() : _offenseLeftReceiver.Get();
    if (receiver) defender.SetTackleTarget(receiver, false);
}

void InterceptionFormationHandler::ScrimmageSpot(Player& defender, DefensivePositions spot) {
    Player* target = nullptr;
    switch (spot) {
    case Spot::ScrimmageFarLeft: target = _offenseFarLeft.Get(); break;
    case Spot::ScrimmageLeft: target = _offenseLeft.Get(); break;
    case Spot::ScrimmageCentre: target = _quarterback.Get(); break;
    case Spot::ScrimmageRight: target = _offenseRight.Get(); break;
    case Spot::ScrimmageFarRight: target = _offenseFarRight.Get(); break;
    default: break;
    }
    if (target) defender.SetImpedeTarget(target);
}

// ---- routines ----

Engine::Routine InterceptionFormationHandler::GoForTheRunner() {
    Player* runner = _offenseRightReceiver.Get();
    if (runner) {
        runner->SetFixedDestination(_targetLocation);
        // Emptied first because the routine runs once per play and the handlers would otherwise
        // pile up.
        runner->OnDestinationReached.Clear();
        if (Engine::Component* host = _behaviour.Get())
            runner->OnDestinationReached.Add(Engine::Delegate<void()>::Owned(host, [this] { ReceiverArrived(); }));
        // The cornerback shadows the receiver until the logic gives him a fixed destination at the
        // top of the arc.
        if (Cornerback* corner = _cornerBack.Get()) corner->SetFollowTarget(runner);
    }
    co_await Engine::WaitSeconds(RUNNER_CHASE_DELAY);
    // Past the delay, these targets are given to defenders whatever their spot started them on,
    // linebackers and cornerbacks included. A Reset before then stops the routine at the wait, and
    // none of this happens.
    for (const Engine::Ref<Player>& ref : _defense)
        if (Player* d = ref.Get())
            if (Player* nearest = Nearest(*d, _offense)) d->SetImpedeTarget(nearest);
    for (const Engine::Ref<Player>& ref : _offense)
        if (Player* o = ref.Get())
            if (Player* nearest = Nearest(*o, _defense)) o->SetImpedeTarget(nearest);
}

void InterceptionFormationHandler::ReceiverArrived() {
    Player* runner = _offenseRightReceiver.Get();
    const Quarterback* qb = _quarterback.Get();
    if (runner && qb) FaceFlat(*runner, qb->GetTransform().Position());
}

// The reference is taken by value because the coroutine outlives the call and must keep its own
// copy across frames.
Engine::Routine InterceptionFormationHandler::UpdateLinebacker(Engine::Ref<Player> linebacker) {
    const Field* field = _field.Get();
    Player* start = linebacker.Get();
    if (!start) co_return;
    const float x0 = start->GetTransform().Position().x;
    const float left = field ? field->fullFieldTopLeft().x : 0.0f;
    const float right = field ? field->fullFieldBottomRight().x : 0.0f;
    const float halfWidth = std::abs(left - right) * 0.5f;
    // Weighs the sideways shift by how central the linebacker starts. On a field from -35 to 35
    // with x0 at 21, the nearer sideline is 14 away, the ratio 14 / 35 = 0.4 and the square 0.16;
    // a quarterback 10 past the middle in x then moves the goal by 1.6, to 22.6. From the middle
    // the shift is full, at a sideline nothing.
    const float shorter = std::min(std::abs(left - x0), std::abs(right - x0));
    const float ratio = halfWidth > 0.0f ? shorter / halfWidth : 0.0f;
    const float squared = ratio * ratio;
    for (;;) {
        // Read again on each pass, since either may have gone during the wait.
        Player* self = linebacker.Get();
        Quarterback* qb = _quarterback.Get();
        if (!self || !qb) co_return;
        const glm::vec3 at = self->GetTransform().Position();
        const glm::vec3 qbAt = qb->GetTransform().Position();
        // He holds his depth while the quarterback's yard line exceeds his by more than the
        // threshold; otherwise he follows him and the routine ends. Without a field both yard
        // lines are 0, so he follows at once.
        if (YardLine(qbAt) - YardLine(at) > LINEBACKER_CHASE_YARDAGE_THRESHOLD) {
            const float middle = field ? field->fullFieldMiddle().x : 0.0f;
            self->SetFixedDestination({x0 + squared * (qbAt.x - middle), at.y, at.z});
            co_await Engine::NextFrame();
            continue;
        }
        self->SetFollowTarget(qb);
        co_return;
    }
}

float InterceptionFormationHandler::YardLine(const glm::vec3& position) const {
    const Field* field = _field.Get();
    return field ? field->InnerWorldToFieldLongitudePosition(position.z) : 0.0f;
}

// Straight-line distance, height included. On a tie the earlier in the list stays, and an empty
// list or one of unset references gives null.
Player* InterceptionFormationHandler::Nearest(const Player& to, const std::vector<Engine::Ref<Player>>& among) {
    Player* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 at = to.GetTransform().Position();
    for (const Engine::Ref<Player>& ref : among) {
        Player* p = ref.Get();
        if (!p) continue;
        const float distance = glm::distance(p->GetTransform().Position(), at);
        if (!nearest || distance < best) {
            nearest = p;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Zorvex::Project
