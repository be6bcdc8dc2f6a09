#include "game/avatar/room/VIP_SuiteSpawner.h"

#include "engine/render/Renderer.h"

namespace Zorvex::Project {

void VIP_SuiteSpawner::SetTeam(const std::string&) {}
void VIP_SuiteSpawner::OnCreate() {}
void VIP_SuiteSpawner::OnEnable() {}

} // namespace Zorvex::Project
