/*
 * Holds fixed texts for screen states; there is no logic and no instance. A constant's name and
 * its text can differ, as with Menu and "MainMenu" or TutorialDodge and "avoid_tackle", so compare
 * and search by the text.
 */
#pragma once

#include <string_view>

namespace Zorvex::Project {

// Screen-state names for analytics.
class States {
public:
    States() = delete;

    static constexpr std::string_view TeamSelection_Screen = "TeamSelection_Screen";
    static constexpr std::string_view Avatar_Screen = "Avatar_Screen";
    // The text lacks the "Live" of the constant's name.
    static constexpr std::string_view LiveChallenges_Screen = "Challenges_Screen";
    static constexpr std::string_view Terms = "Terms";
    static constexpr std::string_view Privacy = "Privacy";
    static constexpr std::string_view Menu = "MainMenu";
    static constexpr std::string_view Fan_Zone_Room = "FanZone_Screen";
    static constexpr std::string_view Arcade = "Arcade_Screen";
    static constexpr std::string_view TutorialFTUX = "ftux";
    // Spelled with an underscore, unlike Tagging::PauseMenu, which is "pause menu".
    static constexpr std::string_view TutorialMenu = "pause_menu";
    static constexpr std::string_view TutorialRunning = "running";
    static constexpr std::string_view TutorialPassing = "passing";
    static constexpr std::string_view TutorialKicking = "kicking";
    static constexpr std::string_view TutorialDodge = "avoid_tackle";
};

} // namespace Zorvex::Project
