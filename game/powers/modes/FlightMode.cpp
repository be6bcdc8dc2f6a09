#include "game/powers/modes/FlightMode.h"

namespace Zorvex::Project {

void FlightMode::CustomSetup() {}
void FlightMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) { (void)lineOfScrimmage; }
void FlightMode::PlayStart() {}
void FlightMode::PlayComplete() {}
void FlightMode::Cleanup() {}
void FlightMode::ActivateForPlayer(Player* targetPlayer) { (void)targetPlayer; }
FlightPower* FlightMode::CurrentFlightPower() const { return nullptr; }
FieldBarrierSystem* FlightMode::BarrierSystem() const { return nullptr; }

} // namespace Zorvex::Project
