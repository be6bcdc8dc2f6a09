/*
 * Checks how screen animation data is read from JSON and loaded from assets. The first two tests
 * parse inline JSON: one record that fits, then several that must throw RecordJsonError carrying
 * the path of the member at fault. The last loads real assets by path and looks up their reactions
 * by event name with FindEvent.
 */
#include "game/avatar/animation/ScreenAnimationData.h"

#include "game/data/constants/AssetPaths.h"
#include "game/data/records/RecordJsonError.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Zorvex::Project;
using Animation = UserDefines::AvatarAnimation;
using Json = nlohmann::ordered_json;

namespace {

TEST(ScreenAnimationData, ReadsTheListAndTheReactions) {
    const ScreenAnimationData data = ScreenAnimationData::ReadJson(Json::parse(R"({
        "playType": "Sequential", "loop": true, "animations": ["FistPump", "Cheer"],
        "eventAnimations": [{"eventName": "1st", "animations": ["BigReveal3"]}, {"eventName": "Intro", "animations": []}]})"));
    EXPECT_EQ(data.playType, ScreenAnimationData::PlayType::Sequential);
    EXPECT_TRUE(data.loop);
    EXPECT_TRUE(data.playIdleBetween) << "the idle between is on unless the asset says otherwise";
    EXPECT_EQ(data.animations, (std::vector<Animation>{Animation::FistPump, Animation::Cheer}));
    ASSERT_NE(data.FindEvent("1st"), nullptr);
    EXPECT_EQ(data.FindEvent("1st")->animations, std::vector<Animation>{Animation::BigReveal3});
    ASSERT_NE(data.FindEvent("Intro"), nullptr);
    // The event is found although its list is empty, so a caller has to check the list as well as
    // the pointer.
    EXPECT_TRUE(data.FindEvent("Intro")->animations.empty());
    // Event names match by exact case: "Intro" is found, "intro" gives null.
    EXPECT_EQ(data.FindEvent("intro"), nullptr);
}

TEST(ScreenAnimationData, ARecordThatDoesNotFitIsRefusedNamingTheMember) {
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"playType": "Shuffle"})", "playType"},
        {R"({"loop": 1})", "loop"},
        {R"({"animations": ["FistPump", "Moonwalk"]})", "animations[1]"},
        {R"({"eventAnimations": [{"eventName": 3}]})", "eventAnimations[0].eventName"},
        {R"({"eventAnimations": {}})", "eventAnimations"},
    };
    // Array places in the path count from zero: "Moonwalk" is the second entry, so the error names
    // animations[1].
    for (const auto& c : cases) {
        try {
            (void)ScreenAnimationData::ReadJson(Json::parse(c.json));
            // Reached only when ReadJson returns. Without it a wrongly accepted record would pass,
            // as the other check sits in the catch block.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const RecordJsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.json;
        }
    }
}

// Every screen's asset loads, and one that plays its list has something in it.
TEST(ScreenAnimationData, EveryScreensAssetLoads) {
    TestSupport::TestScene scene;
    using Paths = AssetPaths::ScreenAnimations;
    for (const std::string_view path : {Paths::MyRoom, Paths::CostumePage, Paths::PostWeekly, Paths::RoomTile,
                                        Paths::StadiumRoom, Paths::FirstRun}) {
        const auto data = ScreenAnimationData::Load(path);
        // An assert, not an expect, because the next line dereferences the data.
        ASSERT_NE(data, nullptr) << path;
        EXPECT_FALSE(data->animations.empty()) << path;
    }
    const auto room = ScreenAnimationData::Load(Paths::MyRoom);
    for (const std::string_view event : {"ChangeOutfit", "PreviewChange", "EasterEgg", "LootboxReward", "DirectPurchase",
                                         "CantAffordOutfit", "ChangeAvatarTheme"})
        EXPECT_NE(room->FindEvent(event), nullptr) << event;
    for (const std::string_view tier : {"1st", "2nd", "3rd", "4th", "5th"})
        EXPECT_NE(ScreenAnimationData::Load(Paths::PostWeekly)->FindEvent(tier), nullptr) << tier;
    EXPECT_NE(ScreenAnimationData::Load(Paths::StadiumRoom)->FindEvent("Intro"), nullptr);
    // A path with no asset gives null rather than an exception, unlike a record that does not fit.
    EXPECT_EQ(ScreenAnimationData::Load("ScreenAnimations/Nowhere"), nullptr);
}

} // namespace
