/*
 * Gives analytics events their names as compile-time string constants, so that callers share one
 * spelling. The values carry a "v200_" or "v300_" prefix, apart from two bare names for avatar
 * details. Identifier and value often differ in wording, so the value cannot be worked out from
 * the identifier. Each view points at a string literal, which lives as long as the program, so it
 * can be kept without copying.
 */
#pragma once

#include <string_view>

namespace Zorvex::Project {

// Analytics action names.
class Actions {
public:
    // The class serves only as a scope for the constants, so creating an object of it is a compile
    // error.
    Actions() = delete;

    static constexpr std::string_view Game_Reset = "v200_Game_Reset";
    static constexpr std::string_view Throwing_Accuracy_Game_Results = "v200_ThrowingAccuracy_Game";
    static constexpr std::string_view Throwing_Game_Results = "v200_Throwing_Game";
    static constexpr std::string_view Catching_Game_Results = "v200_Catching_Game";
    static constexpr std::string_view Kicking_Game_Results = "v200_Kicking_Game";
    static constexpr std::string_view Running_Game_Results = "v200_Running_Game";
    static constexpr std::string_view Sprint_Game_Results = "v200_Sprint_Game";
    static constexpr std::string_view Interception_Game_Results = "v200_Interception_Game";
    // This value is also the beginning of the error event's name below, so a search by prefix
    // would catch both; telling them apart takes a comparison of the whole string.
    static constexpr std::string_view Rapid_Passer = "v200_RapidPasser";
    static constexpr std::string_view Rapid_Passer_Error = "v200_RapidPasser_Error";
    // The value drops the word Challenge: the completed and failed events are sent as
    // "v200_Drive_Completed" and "v200_Drive_Failed".
    static constexpr std::string_view Drive_Challenge_Completed = "v200_Drive_Completed";
    static constexpr std::string_view Drive_Challenge_Failed = "v200_Drive_Failed";
    static constexpr std::string_view Field_Selection = "v200_Field_Selected";
    static constexpr std::string_view Game_Type_Started = "v200_Game_Started";
    static constexpr std::string_view Game_Type_Exited = "v200_Game_Exited";
    // Easily confused with Purchase_Item: this one is "v200_Item_Purchased", the other
    // "v200_Purchased_Item". They are two separate events, and swapping the constants would still
    // compile.
    static constexpr std::string_view Sink_ItemUnlocked = "v200_Item_Purchased";
    // Carries the "v300_" prefix among "v200_" neighbours, so the position in the list does not
    // tell which prefix a name has.
    static constexpr std::string_view Main_Menu_Selection = "v300_Menu_Selection";
    static constexpr std::string_view Team_Selection = "v200_Team_Selection";
    static constexpr std::string_view Avatar_Selections = "v200_Avatar_Choice";
    static constexpr std::string_view Purchase_Item = "v200_Purchased_Item";
    static constexpr std::string_view Attempted_Purchase = "v200_Attempted_Purchase";
    static constexpr std::string_view Room_Item_Placed = "v200_Room_Item_Placed";
    static constexpr std::string_view Room_Item_Removed = "v200_Room_Item_Removed";
    static constexpr std::string_view Room_Floor_Choice = "v200_Room_Floor_Choice";
    static constexpr std::string_view Room_Wall_Choice = "v200_Room_Wall_Choice";
    // This name and the gender one below have no version prefix, so code that strips or checks a
    // prefix has to allow for its absence.
    static constexpr std::string_view Avatar_Sub_Skin = "skin_color";
    static constexpr std::string_view Avatar_Sub_Gender = "gender";
    static constexpr std::string_view FTUX_Choice = "v200_FTUX_Choice";
    static constexpr std::string_view Checkin_Started = "v200_Checkin_Started";
    static constexpr std::string_view Checkin_Rewards = "v200_Checkin_Rewards";
    // The value puts the words in another order, "v200_Time_In_FTUX", so it does not begin with
    // "v200_FTUX" as the choice event does.
    static constexpr std::string_view FTUX_Timed = "v200_Time_In_FTUX";
    static constexpr std::string_view Outfit_Screen = "v200_Outfit_Screen";
    static constexpr std::string_view Outfit_Choice = "v200_Outfit_Previewed";
    static constexpr std::string_view Home_Screen_Selection = "v300_Home_Screen";
    static constexpr std::string_view Comic_Activity_Started = "v300_Comic_Activity_Started";
    static constexpr std::string_view Comic_Activity_Replayed = "v300_Comic_Activity_Replayed";
    // Here the value writes ComicActivity as one word, while the started, replayed and failed
    // events use "Comic_Activity". A filter on "v300_Comic_Activity" therefore passes over the
    // completed event.
    static constexpr std::string_view Comic_Activity_Completed = "v300_ComicActivity_Completed";
    static constexpr std::string_view Comic_Activity_Failed = "v300_Comic_Activity_Failed";
    // Story events shorten Comic_Story to "v300_Comic_", which is also how most activity events
    // begin. Grouping by that prefix alone mixes the two families.
    static constexpr std::string_view Comic_Story_Started = "v300_Comic_Started";
    static constexpr std::string_view Comic_Story_Page_View = "v300_Comic_Page_View";
    static constexpr std::string_view Comic_Story_Finished = "v300_Comic_Finished";
    static constexpr std::string_view Comic_Story_Quit = "v300_Comic_Quit";
    // PlayNow appears only in the identifier; the three values start with "v300_Challenge_".
    static constexpr std::string_view PlayNow_Challenge_Accepted = "v300_Challenge_Accepted";
    static constexpr std::string_view PlayNow_Challenge_Skipped = "v300_Challenge_Skipped";
    static constexpr std::string_view PlayNow_Challenge_Completed = "v300_Challenge_Completed";
    static constexpr std::string_view TD_Creator_Dance_Selected = "v300_TD_Dance_Selected";
    static constexpr std::string_view Tutorial_Started = "v300_Tutorial_Started";
    static constexpr std::string_view Tutorial_Interaction_Started = "v300_Tutorial_Interaction_Started";
    static constexpr std::string_view Tutorial_Interaction_Failed = "v300_Tutorial_Interaction_Failed";
    static constexpr std::string_view Tutorial_Interaction_Completed = "v300_Tutorial_Interaction_Completed";
    static constexpr std::string_view Tutorial_Reset = "v300_Tutorial_Reset";
    static constexpr std::string_view Tutorial_Exited = "v300_Tutorial_Exited";
    static constexpr std::string_view Tutorial_Complete = "v300_Tutorial_Complete";
    // Photobooth values put the kind of event before the subject: "v300_Screen_" for the screens
    // and "v300_Event_" for what the player does there.
    static constexpr std::string_view Photobooth_Access = "v300_Event_Photobooth_Access";
    static constexpr std::string_view Photobooth_Screen = "v300_Screen_Photobooth";
    static constexpr std::string_view Photobooth_Screen_Camera = "v300_Screen_Photobooth_Camera";
    static constexpr std::string_view Photobooth_Screen_Review = "v300_Screen_Photobooth_Review";
    static constexpr std::string_view Photobooth_Screen_Edit = "v300_Screen_Photobooth_Edit";
    static constexpr std::string_view Photobooth_Event_AddSticker = "v300_Event_Photobooth_AddSticker";
    static constexpr std::string_view Photobooth_Event_EditSticker = "v300_Event_Photobooth_EditSticker";
    static constexpr std::string_view Photobooth_Event_Photobooth_Exit = "v300_Event_Photobooth_Exit";
    static constexpr std::string_view Photobooth_Event_Photobooth_SavePhoto = "v300_Event_Photobooth_SavePhoto";
};

} // namespace Zorvex::Project
