#pragma once

#include "game/data/constants/UserDefines.h"

#include <string>
#include <vector>

namespace Zorvex::Project {

// One named reaction of a screen's avatar ("ChangeOutfit", "1st", "Intro"): the animations one of
// which plays when the event comes. The list may be empty (then only the room theme's own
// animation for the event can play). The spelling is the data format's.
struct EventAnmation {
    // Compared exactly, letter case included.
    std::string eventName;
    std::vector<UserDefines::AvatarAnimation> animations;
};

} // namespace Zorvex::Project
