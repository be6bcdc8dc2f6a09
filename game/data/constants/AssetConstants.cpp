/*
 * Builds the avatar's costume lookup tables, each as a function-local static. A table is created
 * on the first call and then lives until the program ends, so callers can hold the returned
 * reference, and other static objects can ask for a table during start-up without depending on
 * initialization order.
 */
#include "game/data/constants/AssetConstants.h"

#include "game/data/constants/UserDefines.h"

namespace Zorvex::Project {

// The transparent comparator lets find take a string_view without building a string. A club absent
// from the map has no such costumes, so look it up with find, not at, which throws.
const std::map<std::string, std::vector<std::string>, std::less<>>& AssetConstants::ColorOnColorCostumes() {
    // The one club whose uniform is its logo colour, so the plain logo would vanish on these.
    static const std::map<std::string, std::vector<std::string>, std::less<>> table{
        {std::string(UserDefines::TeamAbbreviation(Team::CDR)),
         {"Fan1_Boy", "Fan2", "Fan3_Girl", "Firefighter", "Lumberjack", "SecretAgent", "StreetArtist", "Vampire",
          "Frankenstein", "BBQBud", "Snowboarder"}},
    };
    return table;
}

const std::map<std::string, Engine::Color, std::less<>>& AssetConstants::CostumeFaceSkinOverrides() {
    static const Engine::Color white = Engine::Color::White();
    static const Engine::Color green = Engine::Color32(53, 187, 22, 255).ToColor();
    static const Engine::Color pale = Engine::Color32(222, 222, 222, 255).ToColor();
    // Keys are full costume names, so the boy and girl variants each need their own entry even
    // though they share a colour.
    static const std::map<std::string, Engine::Color, std::less<>> table{
        {"Skeleton_Boy", white},
        {"Skeleton_Girl", white},
        {"Frankenstein_Boy", green},
        {"Frankenstein_Girl", green},
        {"Vampire_Boy", pale},
        {"Vampire_Girl", pale},
    };
    return table;
}

const std::vector<std::string>& AssetConstants::CostumesWithoutLogo() {
    static const std::vector<std::string> costumes{
        "Mummy_Boy", "Mummy_Girl", "Skeleton_Boy", "Skeleton_Girl",
        "BlackCat_Boy", "BlackCat_Girl", "Witch_Boy", "Witch_Girl",
        "Velmorra_Boy", "Velmorra_Girl", "Quintar_Boy", "Quintar_Girl",
        "Lobster_Boy", "Lobster_Girl", "SolbritInstructor_Boy", "SolbritInstructor_Girl",
        "Mirovell_Boy", "Mirovell_Girl",
    };
    return costumes;
}

} // namespace Zorvex::Project
