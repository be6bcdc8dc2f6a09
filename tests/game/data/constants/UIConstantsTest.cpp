/*
 * Checks which device model names get safe-area margins and what those margins are. A model name
 * goes into DeviceNeedsSafeArea and GetAppSafeAreaBuffer, and the two must agree: one buffer for
 * the matching phone, the default for the rest.
 */
#include "game/data/constants/UIConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

TEST(UIConstantsTest, OnlyTheCutOutModelNeedsMargins) {
    // Matching ignores letter case, surrounding blanks, a maker's prefix and the space before XL,
    // yet it needs Pixel, 3 and XL together.
    const std::vector<std::pair<std::string, bool>> models{
        {"Pixel 3 XL", true},  {"  pixel 3 xl\t", true}, {"PIXEL 3XL", true}, {"Google Pixel 3 XL", true},
        {"Pixel 3", false},    {"Pixel XL", false},       {"Galaxy 3 XL", false}, {"", false},
    };
    for (const auto& [model, needs] : models) {
        EXPECT_EQ(UIConstants::DeviceNeedsSafeArea(model), needs) << '"' << model << '"';
        const SafeAreaBuffer expected = needs ? UIConstants::IPhoneXSafeArea : UIConstants::DefaultSafeArea;
        EXPECT_EQ(UIConstants::GetAppSafeAreaBuffer(model), expected) << '"' << model << '"';
    }
}

TEST(UIConstantsTest, CutOutMarginsMoveEveryEdgeIn) {
    const SafeAreaBuffer margins = UIConstants::GetAppSafeAreaBuffer("Pixel 3 XL");
    EXPECT_EQ(margins.left, 120);
    EXPECT_EQ(margins.right, -120);
    EXPECT_EQ(margins.top, -30);
    EXPECT_EQ(margins.bottom, 80);
    EXPECT_TRUE(margins.IsNonZero());
    EXPECT_EQ(margins.ToMargins(), (Tandrel::SafeAreaMargins{120, -120, -30, 80}));
}

TEST(UIConstantsTest, DesktopHasNoMargins) {
    EXPECT_FALSE(UIConstants::DeviceNeedsSafeArea());
    EXPECT_FALSE(UIConstants::GetAppSafeAreaBuffer().IsNonZero());
    // One non-zero edge is enough, here only the bottom one.
    EXPECT_TRUE((SafeAreaBuffer{0, 0, 0, 1}).IsNonZero());
}

} // namespace
} // namespace Zorvex::Project
