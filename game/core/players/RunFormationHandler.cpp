#include "game/core/players/RunFormationHandler.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

RunFormationHandler::RunFormationHandler() = default;
RunFormationHandler::~RunFormationHandler() = default;

void RunFormationHandler::Initialize(Engine::Component& host, Field* /*field*/) { _host = &host; }
void RunFormationHandler::SetupRandomFormation() {}
void RunFormationHandler::SetupFormation(DefensiveFormation /*selectedFormation*/) {}
void RunFormationHandler::BeginPlayMotion(RunningPlay& /*runPlay*/) {}
void RunFormationHandler::Reset() {}
Engine::Routine RunFormationHandler::GoForTheRunner() { co_return; }
Engine::Routine RunFormationHandler::UpdateLinebacker(Engine::Ref<Player> /*linebacker*/) { co_return; }
void RunFormationHandler::LinebackerBehaviour(Player& /*linebacker*/) {}
void RunFormationHandler::ChaseRunningbackBehaviour(Player& /*chaser*/) {}
void RunFormationHandler::ImpedeTargetBehaviour(Player& impeder, Player& target) { impeder.SetImpedeTarget(&target); }

const std::array<RunFormationHandler::DefensivePositions, RunFormationHandler::REQUIRED_DEFENDER_REFERENCES>&
RunFormationHandler::SpotsOf(DefensiveFormation /*formation*/) {
    static const std::array<DefensivePositions, REQUIRED_DEFENDER_REFERENCES> none{};
    return none;
}

Player* RunFormationHandler::DefenderOn(DefensivePositions spot) const {
    return _assignments[static_cast<size_t>(spot)].Get();
}

Player* RunFormationHandler::OffensivePlayerFacing(DefensivePositions /*scrimmageSpot*/) const { return nullptr; }
Player* RunFormationHandler::NearestDefender(const Player& /*to*/) const { return nullptr; }

} // namespace Zorvex::Project
