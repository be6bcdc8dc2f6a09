/*
 * Defines the ids of room themes and weekly games, declares the costume tables and lists the
 * pictures of the how-to-play screens. Ids and picture paths are compile-time constants, while the
 * costume tables are reached through functions because maps and strings are built at run time. The
 * EnumTraits specializations at the end pair each enumerator with its name as text. An enum and
 * its member table are separate lists, so a new id has to be added to both.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// Room-theme and weekly-game ids, the avatar's costume tables and the how-to-play picture sequences.
class AssetConstants {
public:
    // Everything here is static or a nested type, so no object is ever needed.
    AssetConstants() = delete;

    // Stored under "SelectedAvatarTheme".
    enum class AvatarThemeID : int32_t {
        // The values are written out so that an id keeps its number when entries are moved or
        // inserted: Halloween stays 7 wherever its line stands. Give a new theme the next free
        // number, since a reused one would make an already stored choice mean another room.
        Default = 0,
        PirateShip = 1,
        ManCave = 2,
        HiddenTemple = 3,
        AtTheBeach = 4,
        NinjaDojo = 5,
        EliteKitchen = 6,
        Halloween = 7,
        Space = 8,
        Thanksgiving = 9,
        IceHouse = 10,
        Quintar = 11,
        Velmorra = 12,
        OneHundred = 13,
    };

    // The weekly games in rotation order. Some names differ from the ChallengeType they play
    // (SnowballFight, Uprights, TheFieldisGlue, RunningBackBodyguard); asset files use these.
    enum class WeeklyChallengeID : int32_t {
        // The numbers give the place in the rotation, starting from 0. The id is also an input to
        // the manager's score and visited keys, so renumbering affects more than the order of the
        // games.
        FrozenTeammateFireball = 0,
        SnowballFight = 1,
        GhostRush = 2,
        FlamingFootballMayhem = 3,
        Uprights = 4,
        QuickPassing = 5,
        InvisibleDefense = 6,
        GiantKnockdown = 7,
        TheFieldisGlue = 8,
        ConveyorBelts = 9,
        MovingEndZones = 10,
        RunningBackBodyguard = 11,
        // One past the last game, not a game itself: a playable id is at least 0 and below 12. A
        // game added at the end takes 12 and moves Max to 13.
        Max = 12,
    };

    // Team abbreviation -> costume base names that show that club's on-colour logo.
    static const std::map<std::string, std::vector<std::string>, std::less<>>& ColorOnColorCostumes();
    // Costume -> the colour that replaces the skin colour on its face.
    static const std::map<std::string, Engine::Color, std::less<>>& CostumeFaceSkinOverrides();
    // Costumes that never show a club logo.
    static const std::vector<std::string>& CostumesWithoutLogo();

    // Picture sequences of the how-to-play screens, as resource paths.
    struct Tutorial {
        // The picture count is part of the array's type, so a two-picture and a three-picture
        // sequence cannot be held by the same reference; code that handles both needs a span or a
        // pair of pointers. The order in the array is the order of the numbered pictures.
        static constexpr std::array<std::string_view, 2> KickingImages{
            "UI/TutorialScreens/KickingTutorial_1", "UI/TutorialScreens/KickingTutorial_2"};
        static constexpr std::array<std::string_view, 2> RunningImages{
            "UI/TutorialScreens/RunningTutorial_1", "UI/TutorialScreens/RunningTutorial_2"};
        static constexpr std::array<std::string_view, 2> ThrowingImages{
            "UI/TutorialScreens/ThrowingTutorial_1", "UI/TutorialScreens/ThrowingTutorial_2"};
        static constexpr std::array<std::string_view, 2> InterceptionImages{
            "UI/TutorialScreens/InterceptionTutorial_1", "UI/TutorialScreens/InterceptionTutorial_2"};
        static constexpr std::array<std::string_view, 2> CatchingImages{
            "UI/TutorialScreens/CatchingTutorial_1", "UI/TutorialScreens/CatchingTutorial_2"};
        static constexpr std::array<std::string_view, 2> ThrowingAccuracyImages{
            "UI/TutorialScreens/ThrowingAccuracyTutorial_1", "UI/TutorialScreens/ThrowingAccuracyTutorial_2"};
        static constexpr std::array<std::string_view, 2> GhostRushImages{
            "UI/TutorialScreens/GhostRushTutorial_1", "UI/TutorialScreens/GhostRushTutorial_2"};
        // The only sequence with three pictures, so a screen must take the length from the array
        // and not assume two. The files use the short form FTF.
        static constexpr std::array<std::string_view, 3> FrozenTeammateFireballImages{
            "UI/TutorialScreens/FTFTutorial_1", "UI/TutorialScreens/FTFTutorial_2",
            "UI/TutorialScreens/FTFTutorial_3"};
        static constexpr std::array<std::string_view, 2> SnowballFightImages{
            "UI/TutorialScreens/SnowballFightTutorial_1", "UI/TutorialScreens/SnowballFightTutorial_2"};
        // This member and several below lack the Images ending of the earlier ones, and its files
        // are named FFM, so neither the member name nor the path follows from the id.
        static constexpr std::array<std::string_view, 2> FlamingFootballMayhem{
            "UI/TutorialScreens/FFMTutorial_1", "UI/TutorialScreens/FFMTutorial_2"};
        // These paths, like those of the uprights, have no Tutorial in the file name, so a path
        // cannot be put together from a common pattern.
        static constexpr std::array<std::string_view, 2> QuickPassingImages{
            "UI/TutorialScreens/QuickPassing_1", "UI/TutorialScreens/QuickPassing_2"};
        static constexpr std::array<std::string_view, 2> UprightImages{
            "UI/TutorialScreens/Upright_1", "UI/TutorialScreens/Upright_2"};
        static constexpr std::array<std::string_view, 2> InvisibleDefense{
            "UI/TutorialScreens/InvisibleDefenseTutorial_1", "UI/TutorialScreens/InvisibleDefenseTutorial_2"};
        static constexpr std::array<std::string_view, 2> GiantKnockdown{
            "UI/TutorialScreens/GiantKnockdownTutorial_1", "UI/TutorialScreens/GiantKnockdownTutorial_2"};
        static constexpr std::array<std::string_view, 2> TheFieldIsGlue{
            "UI/TutorialScreens/FieldIsGlueTutorial_1", "UI/TutorialScreens/FieldIsGlueTutorial_2"};
        static constexpr std::array<std::string_view, 2> ConveyorBelts{
            "UI/TutorialScreens/ConveyorBeltsTutorial_1", "UI/TutorialScreens/ConveyorBeltsTutorial_2"};
        // The path spells Endzone with a small z although the member has EndZones; the difference
        // matters wherever resource paths are case-sensitive.
        static constexpr std::array<std::string_view, 2> MovingEndZones{
            "UI/TutorialScreens/MovingEndzoneTutorial_1", "UI/TutorialScreens/MovingEndzoneTutorial_2"};
        static constexpr std::array<std::string_view, 2> RunningbackBodyguard{
            "UI/TutorialScreens/RunningbackbodyguardTutorial_1", "UI/TutorialScreens/RunningbackbodyguardTutorial_2"};
    };
};

using AvatarThemeID = AssetConstants::AvatarThemeID;
using WeeklyChallengeID = AssetConstants::WeeklyChallengeID;

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

// A specialization has to be declared in a namespace that encloses the primary template, which is
// why Tandrel is reopened here. Keeping it in the same header as the enum makes it visible before
// any code uses the traits for this type; otherwise the general template could be chosen first.
template <>
struct EnumTraits<Project::AssetConstants::AvatarThemeID> {
    using E = Project::AssetConstants::AvatarThemeID;
    // The size is written by hand. Too small a number fails to compile, but too large a one leaves
    // value-initialized entries at the end, so raise it together with the list: ids 0 to 13 make
    // 14 members.
    static constexpr std::array<EnumMember<E>, 14> Members{{
        {E::Default, "Default"},
        {E::PirateShip, "PirateShip"},
        {E::ManCave, "ManCave"},
        {E::HiddenTemple, "HiddenTemple"},
        {E::AtTheBeach, "AtTheBeach"},
        {E::NinjaDojo, "NinjaDojo"},
        {E::EliteKitchen, "EliteKitchen"},
        {E::Halloween, "Halloween"},
        {E::Space, "Space"},
        {E::Thanksgiving, "Thanksgiving"},
        {E::IceHouse, "IceHouse"},
        {E::Quintar, "Quintar"},
        {E::Velmorra, "Velmorra"},
        {E::OneHundred, "OneHundred"},
    }};
};

template <>
struct EnumTraits<Project::AssetConstants::WeeklyChallengeID> {
    using E = Project::AssetConstants::WeeklyChallengeID;
    // Thirteen members for twelve games, because Max is listed too. Code that walks this table to
    // offer or pick a game has to leave out the last entry.
    static constexpr std::array<EnumMember<E>, 13> Members{{
        {E::FrozenTeammateFireball, "FrozenTeammateFireball"},
        {E::SnowballFight, "SnowballFight"},
        {E::GhostRush, "GhostRush"},
        {E::FlamingFootballMayhem, "FlamingFootballMayhem"},
        {E::Uprights, "Uprights"},
        {E::QuickPassing, "QuickPassing"},
        {E::InvisibleDefense, "InvisibleDefense"},
        {E::GiantKnockdown, "GiantKnockdown"},
        {E::TheFieldisGlue, "TheFieldisGlue"},
        {E::ConveyorBelts, "ConveyorBelts"},
        {E::MovingEndZones, "MovingEndZones"},
        {E::RunningBackBodyguard, "RunningBackBodyguard"},
        {E::Max, "Max"},
    }};
};

} // namespace Zorvex::Tandrel
