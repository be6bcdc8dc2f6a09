#pragma once

#include "game/data/constants/OutfitType.h"

#include <string>

namespace Zorvex::Project {

// One piece of a per-asset outfit: where it goes on the figure and whether it takes the team logo.
struct OutfitData {
    std::string categoryID;
    std::string name;
    bool usesLogo = false;
    Vimble::OutfitType colourItemType{};
    std::string spineSlot;
};

} // namespace Zorvex::Project
