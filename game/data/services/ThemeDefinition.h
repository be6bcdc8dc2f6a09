#pragma once

#include "game/data/services/Theme.h"

#include <memory>
#include <string>

namespace Zorvex::Project {

// An entry of the field-theme manager's list: a named, described theme asset.
struct ThemeDefinition {
    std::string name;
    std::string description;
    // None when the entry's asset could not be loaded; such an entry is never chosen.
    std::shared_ptr<const Theme> asset;
};

} // namespace Zorvex::Project
