/*
 * Chooses the safe-area margins from a device model name. The overloads without arguments pass
 * DeviceModel() to those taking a name, so the matching rule is in one place.
 */
#include "game/data/constants/UIConstants.h"

#include <cctype>
#include <string>

namespace Zorvex::Project {

namespace {

// The cast matters because std::isspace is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Trimming only narrows the local view; a text of blanks alone ends up empty, and the emptiness
// checks keep front() and back() valid.
std::string TrimmedLower(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

std::string_view UIConstants::DeviceModel() {
    // A desktop reports no phone model and has no screen cut-out to keep clear of.
    return {};
}

SafeAreaBuffer UIConstants::GetAppSafeAreaBuffer() { return GetAppSafeAreaBuffer(DeviceModel()); }

bool UIConstants::DeviceNeedsSafeArea() { return DeviceNeedsSafeArea(DeviceModel()); }

SafeAreaBuffer UIConstants::GetAppSafeAreaBuffer(std::string_view deviceModel) {
    // The margins 120, -120, -30, 80 move the lower-left corner by (120, 80) and the upper-right
    // by (-120, -30), so the rectangle shrinks on all four sides.
    return DeviceNeedsSafeArea(deviceModel) ? IPhoneXSafeArea : DefaultSafeArea;
}

bool UIConstants::DeviceNeedsSafeArea(std::string_view deviceModel) {
    const std::string model = TrimmedLower(deviceModel);
    return model.find("pixel") != std::string::npos && model.find('3') != std::string::npos &&
           model.find("xl") != std::string::npos;
}

} // namespace Zorvex::Project
