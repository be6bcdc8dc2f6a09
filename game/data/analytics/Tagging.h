/*
 * Holds fixed page-state texts as compile-time constants, with no logic and no instance. Spelling
 * follows no single pattern: some texts have spaces, some run words together and some use
 * underscores, so a text cannot be derived from its constant's name. The constants are
 * string_view, while TrackState takes a std::string, so passing one there needs an explicit
 * conversion.
 */
#pragma once

#include <string_view>

namespace Zorvex::Project {

// Page-state texts of the page-state analytics.
class Tagging {
public:
    Tagging() = delete;

    static constexpr std::string_view Home = "home";
    static constexpr std::string_view Team = "team";
    static constexpr std::string_view Menu = "menu";
    static constexpr std::string_view Landing = "landing";
    static constexpr std::string_view Games = "games";
    static constexpr std::string_view Schedule = "schedule";
    // Two words here, whereas "legendarymoments" below is written as one.
    static constexpr std::string_view GameDay = "game day";
    static constexpr std::string_view LegendaryMoments = "legendarymoments";
    static constexpr std::string_view PauseMenu = "pause menu";
    static constexpr std::string_view Passing = "passing";
    static constexpr std::string_view Kicking = "kicking";
    // Differs from States::TutorialRunning, whose text is "running"; passing and kicking read the
    // same in both classes.
    static constexpr std::string_view Rushing = "rushing";
    static constexpr std::string_view ThrowAcc = "throwing accuracy";
    static constexpr std::string_view Catching = "catching challenge";
    static constexpr std::string_view SprintRelay = "sprint relay";
    static constexpr std::string_view PlayOfTheWeek = "playoftheweek";
    static constexpr std::string_view Gender = "gender";
    static constexpr std::string_view Avatar = "avatar";
    // The text shares no word with the constant's name, and States::Fan_Zone_Room has yet another
    // one, "FanZone_Screen".
    static constexpr std::string_view FanZone = "my room";
    static constexpr std::string_view Comic = "comic";
    static constexpr std::string_view DailyReward = "daily reward";
    static constexpr std::string_view Hair = "hair";
    static constexpr std::string_view Glasses = "glasses";
    static constexpr std::string_view Hats = "hats";
    static constexpr std::string_view FacePaint = "facepaint";
    static constexpr std::string_view Lips = "lips";
    static constexpr std::string_view Shirts = "shirts";
    static constexpr std::string_view Capes = "capes";
    static constexpr std::string_view Skin = "skin";
    static constexpr std::string_view Accessories = "accessories";
    static constexpr std::string_view Pants = "pants";
    static constexpr std::string_view Faces = "faces";
    static constexpr std::string_view Shoes = "shoes";
    // The outfit texts use underscores instead of spaces.
    static constexpr std::string_view OutfitNoChoice = "no_outfit_selected";
    static constexpr std::string_view OutfitPurchased = "outfit_purchased";
    static constexpr std::string_view OutfitEquipped = "outfit_equipped";
    static constexpr std::string_view OutfitRemoved = "outfit_removed";
};

} // namespace Zorvex::Project
