#pragma once

#include "game/games/kicking/KickingData.h"

namespace Zorvex::Project {

// The uprights game's record: a caught kick scores its points times the multiplier and raises the
// multiplier; a miss costs an attempt and resets it. Touchdowns are never counted.
class UprightData final : public KickingData {};

} // namespace Zorvex::Project
