/*
 * Feeds JSON records to AvatarRoomTheme::ReadJson and checks the fields it fills, the animation
 * looked up for an event name, and the records it refuses. Record() supplies one complete valid
 * record, and tests that need a variation alter a copy of it, so a failure points to the altered
 * member. No scene is needed, because reading stores picture paths without loading them.
 */
#include "game/avatar/themes/AvatarRoomTheme.h"

#include "game/data/records/RecordJsonError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace Zorvex::Project;
using Animation = UserDefines::AvatarAnimation;
using Json = nlohmann::ordered_json;

namespace {

// The seven animations all differ, so two members read into each other's place would show up. The
// colour has eight digits and no leading "#", which covers the form with alpha.
Json Record() {
    return Json::parse(R"({
        "ID": "PirateShip", "mainBackgroundPath": "PirateShip_Room", "avatarCamClearColor": "6FB7E080",
        "thumbnail": "AvatarThemes/z_Images/PirateShip_Thumb", "menuMusicPath": "Audio/Music/Pirates",
        "ChangeOutfitAnim": "PirateJig", "PreviewChangeAnim": "Idle", "EasterEggAnim": "Flip",
        "LootboxRewardAnim": "Cheer", "DirectPurchaseAnim": "FistPump", "CantAffordOutfitAnim": "Thinking",
        "ChangeAvatarThemeAnim": "HulaDance"})");
}

TEST(AvatarRoomTheme, ReadsEveryFieldOfARecord) {
    const AvatarRoomTheme theme = AvatarRoomTheme::ReadJson(Record());
    EXPECT_EQ(theme.ID, AvatarThemeID::PirateShip);
    EXPECT_EQ(theme.mainBackgroundPath, "PirateShip_Room");
    EXPECT_EQ(theme.thumbnailPath, "AvatarThemes/z_Images/PirateShip_Thumb");
    EXPECT_EQ(theme.menuMusicPath, "Audio/Music/Pirates");
    // Each pair of hex digits is one channel divided by 255: 6F is 111, giving about 0.435 for
    // red, and the last pair, 80, is 128, giving about 0.502 for alpha.
    EXPECT_NEAR(theme.avatarCamClearColor.r, 0x6F / 255.0f, 1e-6f);
    EXPECT_NEAR(theme.avatarCamClearColor.b, 0xE0 / 255.0f, 1e-6f);
    EXPECT_NEAR(theme.avatarCamClearColor.a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(theme.thumbnail, nullptr) << "reading alone loads no picture";
}

// An event is named like its member without the "Anim" ending, so "EasterEgg" finds EasterEggAnim.
// A name that matches no event yields Idle instead of an error.
TEST(AvatarRoomTheme, EachRoomEventHasItsOwnAnimationAndOtherNamesHaveNone) {
    const AvatarRoomTheme theme = AvatarRoomTheme::ReadJson(Record());
    const struct {
        const char* event;
        Animation expected;
    } cases[] = {
        {"ChangeOutfit", Animation::PirateJig}, {"PreviewChange", Animation::Idle}, {"EasterEgg", Animation::Flip},
        {"LootboxReward", Animation::Cheer},    {"DirectPurchase", Animation::FistPump},
        {"CantAffordOutfit", Animation::Thinking}, {"ChangeAvatarTheme", Animation::HulaDance},
        // Letter case counts, and the field's own name is not an event.
        {"changeoutfit", Animation::Idle},      {"CHANGEOUTFIT", Animation::Idle},
        {"ChangeOutfitAnim", Animation::Idle},  {"", Animation::Idle},
        {"1st", Animation::Idle},
    };
    for (const auto& c : cases) EXPECT_EQ(theme.GetThemeAnimationsForEvent(c.event), c.expected) << c.event;
}

// Covers the other accepted form, with a leading "#" and no alpha pair. Green is 20 hex, or 32 /
// 255, about 0.125, and the missing alpha becomes 1.
TEST(AvatarRoomTheme, AColourOfSixDigitsIsOpaque) {
    Json json = Record();
    json["avatarCamClearColor"] = "#102030";
    const AvatarRoomTheme theme = AvatarRoomTheme::ReadJson(json);
    EXPECT_NEAR(theme.avatarCamClearColor.g, 0x20 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(theme.avatarCamClearColor.a, 1.0f);
}

// The cases cover unknown names, values of the wrong type, a colour with too few digits, digits
// that are not hex, and a path that climbs out of its folder.
TEST(AvatarRoomTheme, ARecordThatDoesNotFitIsRefusedNamingTheMember) {
    const struct {
        const char* member;
        Json value;
    } cases[] = {
        {"ID", "Castle"},
        {"ID", 3},
        {"avatarCamClearColor", "12345"},
        {"avatarCamClearColor", "GG0000"},
        {"EasterEggAnim", "Moonwalk"},
        {"mainBackgroundPath", "../secret"},
        {"menuMusicPath", 7},
    };
    for (const auto& c : cases) {
        Json json = Record();
        // One member is replaced per case, so the path in the error has to be that member and no
        // other.
        json[c.member] = c.value;
        try {
            (void)AvatarRoomTheme::ReadJson(json);
            // Reached only when ReadJson returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.member << " = " << c.value.dump() << " was accepted";
        } catch (const RecordJsonError& error) {
            EXPECT_EQ(error.Path(), c.member);
        }
    }
    // A missing id is refused too, rather than being read as some default theme.
    Json withoutId = Record();
    withoutId.erase("ID");
    EXPECT_THROW((void)AvatarRoomTheme::ReadJson(withoutId), RecordJsonError);
}

} // namespace
