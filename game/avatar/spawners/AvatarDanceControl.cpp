#include "game/avatar/spawners/AvatarDanceControl.h"

namespace Zorvex::Project {

std::string AvatarDanceControl::DefaultTeam() { return "QML"; }
AvatarCustom* AvatarDanceControl::GetAvatarCustom() const { return nullptr; }
void AvatarDanceControl::AnimationComplete() {}
void AvatarDanceControl::SpawnRandomAvatar(std::string_view, std::string_view) {}
void AvatarDanceControl::OnEnable() {}
void AvatarDanceControl::PlayCurrent() {}

} // namespace Zorvex::Project
