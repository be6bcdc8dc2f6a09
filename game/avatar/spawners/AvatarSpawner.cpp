#include "game/avatar/spawners/AvatarSpawner.h"

namespace Zorvex::Project {

AvatarCustom* AvatarSpawner::GetAvatarCustom() const { return nullptr; }
void AvatarSpawner::OnCreate() {}
void AvatarSpawner::SpawnAvatar(const std::string& costume, std::string_view) { _currentCostume = costume; }
void AvatarSpawner::SpawnRandomAvatar(std::string_view) {}
void AvatarSpawner::DestroyCostume() {}
AvatarCustom* AvatarSpawner::MakeAvatar(const std::string&) { return nullptr; }

} // namespace Zorvex::Project
