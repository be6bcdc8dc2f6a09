#include "game/avatar/room/AvatarRoom.h"

#include "game/avatar/spawners/AvatarSpawner.h"

namespace Zorvex::Project {

void AvatarRoom::SetParts(const Parts&) {}
void AvatarRoom::Init() {}
void AvatarRoom::ShowRenderView(bool) {}
void AvatarRoom::SwapCostume(const std::string& costume) { _currentCostume = costume; }
void AvatarRoom::SetTeam(const std::string&) {}
void AvatarRoom::SetSkinTone(const Engine::Color&) {}
void AvatarRoom::SetHairColor(const Engine::Color&) {}
void AvatarRoom::SetFilename(std::string_view) {}
AvatarCustom* AvatarRoom::Avatar() const { return nullptr; }

} // namespace Zorvex::Project
namespace Zorvex::Project { AvatarSpawner* AvatarRoom::Spawner() const { return _avatarSpawner.Get(); } }
