#include "engine/window/ScreenFit.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

struct PortraitCase {
    std::string name;
    glm::ivec2 landscape;
    glm::ivec2 usable;
    ScreenFit::Borders borders;
    glm::ivec2 portrait;
};

class ScreenFitPortrait : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(ScreenFitPortrait, TurnsTheWindowToAPortraitThatFitsTheDisplay) {
    const PortraitCase& c = GetParam();
    const glm::ivec2 portrait = ScreenFit::PortraitWindow(c.landscape, c.usable, c.borders);
    EXPECT_EQ(portrait.x, c.portrait.x);
    EXPECT_EQ(portrait.y, c.portrait.y);
    EXPECT_LE(portrait.y + c.borders.top + c.borders.bottom, c.usable.y) << "taller than the display";
}

INSTANTIATE_TEST_SUITE_P(
    Window, ScreenFitPortrait,
    ::testing::Values(PortraitCase{"RoomForAllOfIt", {1280, 720}, {2560, 1440}, {}, {720, 1280}},
                      PortraitCase{"AsTallAsA720Display", {1280, 720}, {1280, 720}, {}, {405, 720}},
                      PortraitCase{"AsTallAsA1080Display", {1280, 720}, {1920, 1080}, {}, {608, 1080}},
                      PortraitCase{"WithATitleBarAndAPanel", {1280, 720}, {1920, 1040}, {30, 2, 2, 2}, {567, 1008}},
                      PortraitCase{"APortraitShapedWindowTurnsAsItsLandscape", {720, 1280}, {1280, 720}, {}, {405, 720}},
                      PortraitCase{"ANarrowDisplay", {1280, 720}, {300, 2000}, {}, {300, 533}}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenFit, APortraitScreenIsTheMiddleOfALandscapeDrawable) {
    EXPECT_EQ(ScreenFit::ScreenArea({1920, 1080}, true), (ScreenFit::Area{656, 0, 608, 1080}));
    EXPECT_EQ(ScreenFit::ScreenArea({1280, 720}, true), (ScreenFit::Area{437, 0, 405, 720}));
    // Whole: a landscape screen, or a portrait one on a drawable that has turned.
    EXPECT_EQ(ScreenFit::ScreenArea({1920, 1080}, false), (ScreenFit::Area{0, 0, 1920, 1080}));
    EXPECT_EQ(ScreenFit::ScreenArea({405, 720}, true), (ScreenFit::Area{0, 0, 405, 720}));
}

TEST(ScreenFit, ATurnedWindowKeepsItsMiddleAndTopAndStaysOnTheDisplay) {
    const ScreenFit::Area display{0, 0, 1920, 1080};
    // Room below: the same middle across, the same top.
    EXPECT_EQ(ScreenFit::PlaceInside({320, 0}, {1280, 720}, {608, 1080}, display, {}), glm::ivec2(656, 0));
    // Its bottom would be off the display: it moves up, frame and all.
    EXPECT_EQ(ScreenFit::PlaceInside({320, 180}, {1280, 720}, {567, 1008}, display, {30, 2, 2, 2}), glm::ivec2(676, 70));
    // Back to landscape at the right edge: moved in from it.
    EXPECT_EQ(ScreenFit::PlaceInside({1500, 0}, {405, 720}, {1280, 720}, display, {}), glm::ivec2(640, 0));
    // Larger than the room: its top-left corner stays on the display.
    EXPECT_EQ(ScreenFit::PlaceInside({100, 100}, {400, 300}, {2000, 1200}, display, {}), glm::ivec2(0, 0));
}

} // namespace
