#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

// Pieces the menus' templates need beyond the shared ones: a one-line text entry and a drop-down.
namespace Zorvex::Project::UI::Build {

// A text entry on a light face, its text and placeholder children inset from the edges.
Engine::InputField& InputFieldPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                    const Placement& placement, const std::string& placeholder, int fontSize = 48);
// A drop-down on a light face with a caption child; its list opens under it.
Engine::Dropdown& DropdownPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                const Placement& placement, int fontSize = 40);

} // namespace Zorvex::Project::UI::Build
