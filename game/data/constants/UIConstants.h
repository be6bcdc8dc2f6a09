#pragma once

#include "game/data/constants/SafeAreaBuffer.h"

#include <string_view>

namespace Zorvex::Project {

// View-stack names and the screen's safe-area margins.
class UIConstants {
public:
    UIConstants() = delete;

    static constexpr std::string_view LoadingScreens = "LoadingScreens";
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Screens = "Screens";
    static constexpr std::string_view Overlays = "Overlays";
    static constexpr std::string_view Modals = "Modals";
    static constexpr std::string_view LoadingOverlay = "LoadingOverlay";
    static constexpr std::string_view BadgeToastOverlay = "BadgeToastOverlay";
    static constexpr std::string_view RateMeOverlay = "RateMeOverlay";

    static constexpr SafeAreaBuffer IPhoneXSafeArea{120, -120, -30, 80};
    static constexpr SafeAreaBuffer DefaultSafeArea{0, 0, 0, 0};

    // For the running device.
    static SafeAreaBuffer GetAppSafeAreaBuffer();
    static bool DeviceNeedsSafeArea();

    // For a device of that model name.
    static SafeAreaBuffer GetAppSafeAreaBuffer(std::string_view deviceModel);
    // True when the trimmed, lower-cased name contains "pixel", "3" and "xl", anywhere.
    static bool DeviceNeedsSafeArea(std::string_view deviceModel);

private:
    static std::string_view DeviceModel();
};

} // namespace Zorvex::Project
