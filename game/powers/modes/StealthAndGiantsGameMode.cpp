#include "game/powers/modes/StealthAndGiantsGameMode.h"

namespace Zorvex::Project {

void StealthAndGiantsGameMode::CustomSetup() {}
void StealthAndGiantsGameMode::PlayStart() {}
void StealthAndGiantsGameMode::PlayComplete() {}
void StealthAndGiantsGameMode::ActivateForPlayer(Player* targetPlayer) { (void)targetPlayer; }
void StealthAndGiantsGameMode::StealthActivated(Player* player) { (void)player; }
void StealthAndGiantsGameMode::StealthDeactivated(Player* player) { (void)player; }
void StealthAndGiantsGameMode::SupersizeDefense(bool isSuperSized) { (void)isSuperSized; }
StealthPower* StealthAndGiantsGameMode::CurrentStealthPower() const { return nullptr; }
void StealthAndGiantsGameMode::UnhookCurrent() {}

} // namespace Zorvex::Project
