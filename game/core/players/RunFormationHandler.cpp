/*
 * Puts defenders on marked spots, remembers who stands where, and turns that record into tackle
 * and block targets when the play starts. Initialize copies the offence and marker references into
 * tables, so those have to be filled in first. SetupFormation then writes the spot-to-defender map
 * and the order of spots; BeginPlayMotion reads both, starts the linebacker routines and one
 * delayed routine that hands out new targets. Reset stops the routines and empties the record for
 * the next setup.
 */
#include "game/core/players/RunFormationHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/plays/RunningPlay.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Spot = RunFormationHandler::DefensivePositions;
using Formation = RunFormationHandler::DefensiveFormation;
using Spots = std::array<Spot, RunFormationHandler::REQUIRED_DEFENDER_REFERENCES>;

// Rows are looked up by the number of the DefensiveFormation value, so they have to stay in the
// enum's order. The order inside a row matters too: the defender at index i is sent to the spot at
// index i.
constexpr std::array<Spots, RunFormationHandler::FormationCount> FormationSpots{{
    {Spot::LinebackerCentre, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageFarLeft, Spot::ScrimmageLeft,
     Spot::ScrimmageRight, Spot::ScrimmageFarRight},
    {Spot::LinebackerCentre, Spot::LinebackerLeft, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageFarLeft,
     Spot::ScrimmageLeft, Spot::ScrimmageRight},
    {Spot::LinebackerCentre, Spot::LinebackerRight, Spot::CornerbackLeft, Spot::CornerbackRight, Spot::ScrimmageLeft,
     Spot::ScrimmageRight, Spot::ScrimmageFarRight},
    {Spot::LinebackerFarLeft, Spot::LinebackerFarRight, Spot::ScrimmageFarLeft, Spot::ScrimmageLeft, Spot::ScrimmageCentre,
     Spot::ScrimmageRight, Spot::ScrimmageFarRight},
    {Spot::LinebackerLeft, Spot::LinebackerCentre, Spot::LinebackerRight, Spot::CornerbackLeft, Spot::CornerbackRight,
     Spot::ScrimmageLeft, Spot::ScrimmageRight},
}};

// Relies on the linebacker spots being numbered 0 to 4, ahead of the others; a spot inserted among
// them would change what this matches.
bool IsLinebacker(Spot spot) { return static_cast<int>(spot) <= static_cast<int>(Spot::LinebackerFarRight); }
bool IsCornerback(Spot spot) { return spot == Spot::CornerbackLeft || spot == Spot::CornerbackRight; }

} // namespace

RunFormationHandler::RunFormationHandler() = default;
RunFormationHandler::~RunFormationHandler() = default;

const Spots& RunFormationHandler::SpotsOf(DefensiveFormation formation) {
    return FormationSpots[static_cast<size_t>(formation)];
}

void RunFormationHandler::Initialize(Engine::Component& host, Field* field) {
    _host = &host;
    SetField(field);
    // The order has to match the rows of the priority table below, because entry i here is paired
    // with row i there. These are copies: changing a lineman's reference later does not reach this
    // list.
    _offense = {scrimmageFarLeft, scrimmageLeft, scrimmageCentre, scrimmageRight, scrimmageFarRight, quarterback};
    _formations = {Formation::Default, Formation::Left, Formation::Right, Formation::Centre, Formation::Deep};
    for (int i = 0; i < DefensivePositionCount; ++i) {
        const Spot spot = static_cast<Spot>(i);
        DefensivePositionDetails& details = _spots[static_cast<size_t>(i)];
        details.location = spotMarkers[static_cast<size_t>(i)];
        details.MotionStartBehaviour = IsLinebacker(spot)   ? &RunFormationHandler::LinebackerSpot
                                       : IsCornerback(spot) ? &RunFormationHandler::CornerbackSpot
                                                            : &RunFormationHandler::ScrimmageSpot;
    }
    using S = Spot;
    // One row for each offensive player, holding groups of spots from first choice to last resort.
    // In the Deep formation nobody stands on ScrimmageFarLeft, so the far left lineman falls to
    // his second group, where CornerbackLeft and LinebackerLeft are filled, and draws one of those
    // two.
    const std::array<std::vector<std::vector<S>>, OffensivePositionCount> table{{
        {{S::ScrimmageFarLeft}, {S::CornerbackLeft, S::LinebackerFarLeft, S::LinebackerLeft}, {S::LinebackerCentre, S::ScrimmageLeft}},
        {{S::ScrimmageLeft},
         {S::LinebackerLeft, S::LinebackerCentre, S::ScrimmageFarLeft, S::ScrimmageCentre},
         {S::LinebackerFarLeft, S::CornerbackLeft}},
        {{S::ScrimmageCentre}, {S::LinebackerCentre, S::ScrimmageLeft, S::ScrimmageRight}, {S::LinebackerLeft, S::LinebackerRight}},
        {{S::ScrimmageRight},
         {S::LinebackerCentre, S::LinebackerRight, S::ScrimmageCentre, S::ScrimmageFarRight},
         {S::LinebackerFarRight, S::CornerbackRight}},
        {{S::ScrimmageFarRight}, {S::CornerbackRight, S::LinebackerRight, S::LinebackerFarRight}, {S::LinebackerCentre, S::ScrimmageRight}},
        {{S::CornerbackRight, S::CornerbackLeft},
         {S::LinebackerFarLeft, S::LinebackerFarRight},
         {S::LinebackerLeft, S::LinebackerCentre, S::LinebackerRight}},
    }};
    _priorities.clear();
    for (size_t i = 0; i < table.size(); ++i) _priorities.push_back({_offense[i], table[i]});
    _chaseTimer = std::make_unique<Tandrel::RoutineHandler>(host);
    _linebackerRoutines.clear();
    _assignments = {};
    _assignmentOrder.clear();
    _assignmentOrder.reserve(DefensivePositionCount);
    _candidates.reserve(REQUIRED_DEFENDER_REFERENCES);
    // Too few defenders only brings a warning, since SetupFormation stops at the shorter of the
    // two lists and leaves the last spots of the row empty.
    if (defenders.size() < static_cast<size_t>(REQUIRED_DEFENDER_REFERENCES))
        Engine::Log::Warning(fmt::format("RunFormationHandler: {} defenders of the {} a formation places",
                                         defenders.size(), REQUIRED_DEFENDER_REFERENCES));
}

void RunFormationHandler::SetupRandomFormation() {
    const int pick = Engine::Random::Stream(Character::RANDOM_STREAM).Range(0, FormationCount);
    // The pick goes through the list that Initialize fills; before that, every entry is zero,
    // which is Default.
    SetupFormation(_formations[static_cast<size_t>(pick)]);
}

void RunFormationHandler::SetupFormation(DefensiveFormation selectedFormation) {
    const Spots& spots = SpotsOf(selectedFormation);
    // With five defenders in the Default formation, the first five spots are filled and
    // ScrimmageRight and ScrimmageFarRight stay empty.
    const size_t count = std::min(defenders.size(), spots.size());
    for (size_t i = 0; i < count; ++i) {
        Player* defender = defenders[i].Get();
        if (!defender) continue;
        const Spot spot = spots[i];
        if (Engine::SceneObject* marker = _spots[static_cast<size_t>(spot)].location.Get())
            defender->GetTransform().SetPosition(marker->GetTransform().Position());
        // A defender is recorded once until Reset. A second setup without it still moves him to
        // the new marker, but he keeps the spot, and so the behaviour, of the first.
        const bool recorded = std::any_of(_assignments.begin(), _assignments.end(),
                                          [defender](const Engine::Ref<Player>& p) { return p.Get() == defender; });
        if (recorded) continue;
        // Checked before the slot is written, so that a spot already held is not listed a second
        // time.
        if (!_assignments[static_cast<size_t>(spot)])
            _assignmentOrder.push_back(spot);
        _assignments[static_cast<size_t>(spot)] = defender;
    }
}

Player::PlayerType RunFormationHandler::DrawGrade(RunningPlay& runPlay) const {
    const float r = Engine::Random::Stream(RunningPlay::RandomStream).Value01();
    if (r < runPlay.badToAverageThreshold()) return Player::PlayerType::Bad;
    if (r < runPlay.averageToGoodThreshold()) return Player::PlayerType::Average;
    return Player::PlayerType::Star;
}

void RunFormationHandler::BeginPlayMotion(RunningPlay& runPlay) {
    for (const Engine::Ref<Player>& defender : defenders)
        if (Player* p = defender.Get()) p->SetCharacterType(DrawGrade(runPlay));
    // This list holds the five linemen and the quarterback. The runner has a reference of his own
    // outside it and gets no grade here.
    for (const Engine::Ref<Player>& player : _offense)
        if (Player* p = player.Get()) p->SetCharacterType(DrawGrade(runPlay));

    // As many as both the defenders and the spots recorded for them go: a formation template with
    // fewer than seven defenders still plays.
    const size_t behaviours = std::min(defenders.size(), _assignmentOrder.size());
    for (size_t i = 0; i < behaviours; ++i) {
        Player* defender = defenders[i].Get();
        if (!defender) continue;
        const Spot spot = _assignmentOrder[i];
        (this->*_spots[static_cast<size_t>(spot)].MotionStartBehaviour)(*defender, spot);
    }

    Engine::Random& random = Engine::Random::Stream(Character::RANDOM_STREAM);
    // For each blocker the groups are tried in order, and the first one with a defender in it ends
    // the search; the draw is then among that group alone. Chosen defenders are not taken out, so
    // two blockers may get the same man.
    for (const OffensivePriorities& entry : _priorities) {
        Player* blocker = entry.player.Get();
        if (!blocker) continue;
        _candidates.clear();
        for (const std::vector<Spot>& group : entry.priorities) {
            for (const Spot spot : group)
                if (Player* d = _assignments[static_cast<size_t>(spot)].Get()) _candidates.push_back(d);
            if (!_candidates.empty()) break;
        }
        // A blocker with no defender in his groups gets no target now; the delayed routine looks
        // for the nearest one later.
        if (_candidates.empty()) continue;
        blocker->SetImpedeTarget(_candidates[static_cast<size_t>(random.Range(0, static_cast<int>(_candidates.size())))]);
    }
    if (_chaseTimer) _chaseTimer->SetRoutine(GoForTheRunner());
}

void RunFormationHandler::Reset() {
    // The routines are stopped before the record is emptied, so none of them sets targets for a
    // play that is over. The tables from Initialize stay and serve the next setup.
    if (_chaseTimer) _chaseTimer->SetRoutine(nullptr);
    for (const auto& slot : _linebackerRoutines) slot->SetRoutine(nullptr);
    _linebackerRoutines.clear();
    _assignments = {};
    _assignmentOrder.clear();
}

Engine::Routine RunFormationHandler::GoForTheRunner() {
    co_await Engine::WaitSeconds(RUNNER_CHASE_DELAY);
    // Read after the wait, so a runner who went away in the meantime is seen as null. The
    // defenders then keep their targets, while the blockers below still switch to the nearest
    // defender.
    Player* runner = runningback.Get();
    for (const Engine::Ref<Player>& defender : defenders)
        if (Player* d = defender.Get(); d && runner) d->SetTackleTarget(runner, false);
    for (const Engine::Ref<Player>& player : _offense)
        if (Player* p = player.Get())
            if (Player* nearest = NearestDefender(*p)) p->SetImpedeTarget(nearest);
    _chaseTimer->SetRoutine(nullptr);
}

// The reference is taken by value because the routine outlives the call that creates it and has to
// keep its own copy between frames.
Engine::Routine RunFormationHandler::UpdateLinebacker(Engine::Ref<Player> linebacker) {
    Player* start = linebacker.Get();
    if (!start) co_return;
    const float x0 = start->GetTransform().Position().x;
    const float left = LeftSidelineX();
    const float right = RightSidelineX();
    const float halfWidth = std::abs(left - right) / 2;
    const float toSideline = std::min(std::abs(left - x0), std::abs(right - x0));
    // Share of the runner's sideways offset that the linebacker follows: 1 when he starts in the
    // middle, falling to 0 at a side line. With side lines at -25 and 25 and a start at x 10, he
    // is 15 from the nearer one, so k is 0.6 squared, 0.36. The guard avoids dividing by zero when
    // both lines are at the same x.
    const float k = halfWidth > 0 ? (toSideline / halfWidth) * (toSideline / halfWidth) : 0.0f;
    for (;;) {
        Player* self = linebacker.Get();
        Player* runner = runningback.Get();
        if (!self || !runner) co_return;
        const glm::vec3 at = self->GetTransform().Position();
        const glm::vec3 runnerAt = runner->GetTransform().Position();
        // The difference is signed. A runner on 40 against a linebacker on 25 is 15 away and is
        // shadowed; at 34 the gap is 9 and the chase begins, as it also does once the runner is
        // level or past him.
        if (YardLine(runnerAt) - YardLine(at) > LINEBACKER_CHASE_YARDAGE_THRESHOLD) {
            // Measured from the starting x, not the current one, so the shift does not add up from
            // frame to frame. With k at 0.36, a runner 10 to one side of the middle moves the
            // destination 3.6 to that side; y and z stay his own.
            self->SetFixedDestination({x0 + k * (runnerAt.x - MiddleX()), at.y, at.z});
        } else {
            // The chase is final: the routine ends after this and does not return to shadowing,
            // even if the gap opens again.
            self->SetTackleTarget(runner, false);
            co_await Engine::NextFrame();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void RunFormationHandler::LinebackerBehaviour(Player& linebacker) {
    Engine::Component* host = _host.Get();
    if (!host) return;
    // Each linebacker gets a handler of his own, because setting a second routine on a shared one
    // would replace the first. The handlers pile up here until Reset.
    auto& slot = _linebackerRoutines.emplace_back(std::make_unique<Tandrel::RoutineHandler>(*host));
    slot->SetRoutine(UpdateLinebacker(&linebacker));
}

void RunFormationHandler::ChaseRunningbackBehaviour(Player& chaser) {
    if (Player* runner = runningback.Get()) chaser.SetTackleTarget(runner, false);
}

void RunFormationHandler::ImpedeTargetBehaviour(Player& impeder, Player& target) { impeder.SetImpedeTarget(&target); }

// This and the next behaviour ignore the spot, but need the parameter to fit the one member
// pointer type in the spot table.
void RunFormationHandler::LinebackerSpot(Player& defender, DefensivePositions /*spot*/) { LinebackerBehaviour(defender); }

void RunFormationHandler::CornerbackSpot(Player& defender, DefensivePositions /*spot*/) { ChaseRunningbackBehaviour(defender); }

void RunFormationHandler::ScrimmageSpot(Player& defender, DefensivePositions spot) {
    // Without a lineman in that place the defender gets no target at the snap.
    if (Player* lineman = OffensivePlayerFacing(spot)) defender.SetImpedeTarget(lineman);
}

Player* RunFormationHandler::DefenderOn(DefensivePositions spot) const {
    return _assignments[static_cast<size_t>(spot)].Get();
}

Player* RunFormationHandler::OffensivePlayerFacing(DefensivePositions scrimmageSpot) const {
    switch (scrimmageSpot) {
    case Spot::ScrimmageFarLeft: return scrimmageFarLeft.Get();
    case Spot::ScrimmageLeft: return scrimmageLeft.Get();
    case Spot::ScrimmageCentre: return scrimmageCentre.Get();
    case Spot::ScrimmageRight: return scrimmageRight.Get();
    case Spot::ScrimmageFarRight: return scrimmageFarRight.Get();
    // Linebacker and cornerback spots have no lineman opposite.
    default: return nullptr;
    }
}

Player* RunFormationHandler::NearestDefender(const Player& to) const {
    Player* nearest = nullptr;
    float best = 0;
    const glm::vec3 at = to.GetTransform().Position();
    for (const Engine::Ref<Player>& defender : defenders) {
        Player* d = defender.Get();
        if (!d) continue;
        const float distance = glm::distance(d->GetTransform().Position(), at);
        // The first defender found is taken whatever his distance, as best means nothing until
        // then. On a tie the earlier one in the list stays; with no defenders the result is null.
        if (!nearest || distance < best) {
            nearest = d;
            best = distance;
        }
    }
    return nearest;
}

void RunFormationHandler::SetField(Field* field) {
    _field = field;
    if (!field) Engine::Log::Warning("RunFormationHandler: no field; linebackers chase at once");
}

// Without a field every yard line reads 0, so a linebacker never waits but chases.
float RunFormationHandler::YardLine(const glm::vec3& position) const {
    const Field* field = _field.Get();
    // Length is read along z, while the side lines and the middle below are read along x.
    return field ? field->InnerWorldToFieldLongitudePosition(position.z) : 0.0f;
}

float RunFormationHandler::LeftSidelineX() const {
    // Without a field both side lines are 0, which gives UpdateLinebacker a half width of 0 and is
    // the case its guard covers.
    const Field* field = _field.Get();
    return field ? field->fullFieldTopLeft().x : 0.0f;
}

float RunFormationHandler::RightSidelineX() const {
    const Field* field = _field.Get();
    return field ? field->fullFieldBottomRight().x : 0.0f;
}

float RunFormationHandler::MiddleX() const {
    const Field* field = _field.Get();
    return field ? field->fullFieldMiddle().x : 0.0f;
}

} // namespace Zorvex::Project
