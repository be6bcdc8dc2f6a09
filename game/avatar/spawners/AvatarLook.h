#pragma once

#include "engine/core/Color.h"
#include "game/data/constants/UserDefines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Random;
}

namespace Zorvex::Project {

// The stored look as the spawners and renderers read it: the costume id and the two colour texts
// (through the preferences manager, or the scene's store without a game controller), their fixed
// defaults, the colour tables and the random draws of a look.
class AvatarLook {
public:
    AvatarLook() = delete;

    static constexpr Engine::Color32 SkinDefault{250, 162, 126, 255};
    static constexpr Engine::Color32 HairDefault{115, 68, 42, 255};
    static constexpr std::string_view SkinDefaultText = "#faa27eff";
    static constexpr std::string_view HairDefaultText = "#73442aff";
    static constexpr std::string_view DefaultCostume = "Generic_Boy";
    // The swatch a costume preview shows without stored colours.
    static constexpr int32_t BoySwatch = 6;
    static constexpr int32_t GirlSwatch = 2;
    // The named random stream of every random look.
    static constexpr std::string_view RandomStream = "AvatarLook";

    // "#" followed by six or eight hexadecimal digits (red, green, blue, then alpha); none otherwise.
    static std::optional<Engine::Color> ParseHtmlColor(std::string_view text);

    // The stored text of `key`, `fallback` when missing.
    static std::string Stored(std::string_view key, std::string_view fallback);
    static std::string StoredCostume();
    // The stored colour, or the fixed default when missing or not a colour.
    static Engine::Color StoredSkinTone();
    static Engine::Color StoredHairColor();
    // The selected team's abbreviation; empty when none is selected.
    static std::string SelectedTeam();

    // Table colours; an index outside the table is clamped into it.
    static Engine::Color SkinColor(int32_t index);
    static Engine::Color HairColor(int32_t index);
    static int32_t ClampIndex(int32_t index, size_t tableSize);

    // The abbreviation of a team value; empty for none.
    static std::string TeamName(int32_t team);
    static std::string RandomTeam(Engine::Random& random);
    // "Boy" or "Girl", one half each.
    static std::string_view RandomGender(Engine::Random& random);
    static Engine::Random& Random();
};

} // namespace Zorvex::Project
