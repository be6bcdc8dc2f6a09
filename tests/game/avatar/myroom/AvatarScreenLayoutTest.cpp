#include "game/avatar/myroom/AvatarScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Zorvex::Project::AvatarScreen;

struct LayoutCase {
    std::string name;
    float width;
    float height;
    int perPage;
    float pageWidth;
    bool tightened;
    float transition;
};

class AvatarScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AvatarScreenLayout, CountsThumbnailsPerPageFromTheScreenShape) {
    const LayoutCase& c = GetParam();
    const AvatarScreen::Layout layout = AvatarScreen::ComputeLayout(c.width, c.height);
    EXPECT_EQ(layout.perPage, c.perPage);
    EXPECT_FLOAT_EQ(layout.pageWidth, c.pageWidth);
    EXPECT_EQ(layout.tightened, c.tightened);
    EXPECT_NEAR(layout.transitionTime, c.transition, 1e-5f);
}

// The landscape shapes a device has, then the shapes a desktop window can be dragged to: tall,
// nearly square, a sliver, collapsed. Every one keeps at least one thumbnail a page, as every page
// move divides by the count.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AvatarScreenLayout,
    ::testing::Values(LayoutCase{"FullHd", 1920, 1080, 7, 2100, false, 0.56f},
                      LayoutCase{"WidePhoneTightened", 2340, 1080, 8, 2560, true, 0.64f},
                      LayoutCase{"Tablet", 2048, 1536, 5, 1500, false, 0.4f},
                      LayoutCase{"Window720p", 1280, 720, 7, 2100, false, 0.56f},
                      LayoutCase{"Portrait", 720, 1280, 1, 300, false, 0.08f},
                      LayoutCase{"TwoTightenedToOne", 660, 1000, 1, 320, true, 0.08f},
                      LayoutCase{"OneThumbnailWithLittleSlack", 450, 1000, 1, 300, false, 0.08f},
                      LayoutCase{"Sliver", 10, 1000, 1, 300, false, 0.08f},
                      LayoutCase{"NoHeight", 1280, 0, 1, 300, false, 0.08f},
                      LayoutCase{"NoSize", 0, 0, 1, 300, false, 0.08f}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

} // namespace
