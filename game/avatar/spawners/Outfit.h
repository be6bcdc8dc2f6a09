/*
 * Plain data for one outfit: its theme and kind, an icon whose ownership is shared, a skin colour,
 * a price and the pieces that dress the figure.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/avatar/spawners/OutfitData.h"
#include "game/data/constants/ThemeType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

// The values are written out, so reordering the names does not renumber them.
enum class OutfitTheme : int32_t { Vampire = 0, Mummy = 1, Werewolf = 2, Team = 3 };

// A per-asset outfit: its pieces, icon and price.
struct Outfit {
    ThemeType themeID{};
    OutfitTheme type = OutfitTheme::Vampire;
    std::shared_ptr<Engine::Sprite> outfitIcon;
    Engine::Color skinColor = Engine::Color::White();
    std::vector<OutfitData> outfitData;
    int32_t cost = 0;
    bool purchased = false;
};

} // namespace Zorvex::Project
