#pragma once

#include "game/powers/modes/SuperheroGameMode.h"

namespace Zorvex::Project {

class StealthPower;

// The stealth power game: every offensive player carries a stealth power, the ball carrier's is
// enabled and a receiver turns ghost on catching; every defender is a giant by power level. While
// stealth lasts the defenders scatter; when it ends they charge the stealthed player.
class StealthAndGiantsGameMode : public SuperheroGameMode {
public:
    static constexpr float SCATTER_SPEED_MODIFIER = 0.8f;
    static constexpr float CHARGE_SPEED_MODIFIER = 1.5f;

    void CustomSetup() override;
    void PlayStart() override;
    void PlayComplete() override;
    void Cleanup() override;

    void ActivateForPlayer(Player* targetPlayer);
    void StealthActivated(Player* player);
    void StealthDeactivated(Player* player);
    void SupersizeDefense(bool isSuperSized);

    StealthPower* CurrentStealthPower() const;

private:
    void UnhookCurrent();

    Engine::Ref<StealthPower> _stealthPower;
};

} // namespace Zorvex::Project
