#pragma once

#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

class VIPCheckinButton;

// The daily check-in button as the menus place it (home, arcade, room): a button labelled
// "DAILY REWARD" with its come-back-tomorrow picture and, below it, the hidden tooltip.
VIPCheckinButton& BuildVIPCheckinButton(Engine::Scene& scene, Engine::Transform* parent, const Build::Placement& placement);

} // namespace Zorvex::Project::UI
