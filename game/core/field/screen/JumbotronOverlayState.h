#pragma once

namespace Zorvex::Project {

// The overlay over the stadium screen's content. Tutorial holds every later screen request back
// until the player skips it (or the screen is told to let go of it).
enum class JumbotronOverlayState { Hidden = 0, GreatJob = 1, TryAgain = 2, TeamIcon = 3, Tutorial = 4 };

} // namespace Zorvex::Project
