#pragma once

#include "game/powers/modes/SuperheroGameMode.h"

namespace Zorvex::Project {

class FieldBarrierSystem;
class FlightPower;

// The flight power game: every offensive player carries a flight power, the ball carrier's is
// enabled; lightning barriers by power level stand on the field and shock flyers during a play.
class FlightMode : public SuperheroGameMode {
public:
    static constexpr float DEFENDER_SPEED_MODIFIER = 1.1f;

    void CustomSetup() override;
    void PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) override;
    void PlayStart() override;
    void PlayComplete() override;
    void Cleanup() override;

    void ActivateForPlayer(Player* targetPlayer);

    FlightPower* CurrentFlightPower() const;
    FieldBarrierSystem* BarrierSystem() const;

private:
    Engine::Ref<FlightPower> _flightPower;
    Engine::Ref<FieldBarrierSystem> _barrierSystem;
};

} // namespace Zorvex::Project
