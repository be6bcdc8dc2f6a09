/*
 * Checks how the theme manager loads its records, picks one at boot, changes it, stores the choice
 * and announces it, and how the menu music follows. Boot() starts the real game scene, and the
 * fixture's lists then show what was announced and by whom. Tests that need special records
 * replace the loaded ones through SetThemes after booting. The stored choice is read during boot,
 * so a test that sets it must do so beforehand.
 */
#include "tests/game/avatar/themes/ThemeFixture.h"

#include "engine/core/Log.h"
#include "framework/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace ThemeTesting {
namespace {

using RoomThemeManagerTest = ThemeFixture;

// Builds a record in memory with just an id and, if wanted, a music path. The other members keep
// their defaults, which is enough for lookup and change tests.
std::shared_ptr<const AvatarRoomTheme> Theme(AvatarThemeID id, std::string music = {}) {
    auto theme = std::make_shared<AvatarRoomTheme>();
    theme->ID = id;
    theme->menuMusicPath = std::move(music);
    return theme;
}

TEST_F(RoomThemeManagerTest, LoadsTheFourteenRoomsInIdOrder) {
    Boot();
    const auto& themes = manager->AllThemes();
    ASSERT_EQ(themes.size(), 14u);
    // Ids run from 0 without gaps, so a record's position equals its id. That is why Space, with
    // id 8, is expected at index 8 below.
    for (size_t i = 0; i < themes.size(); ++i) {
        EXPECT_EQ(static_cast<int>(themes[i]->ID), static_cast<int>(i));
        EXPECT_FALSE(themes[i]->mainBackgroundPath.empty()) << i;
        EXPECT_NE(themes[i]->thumbnail, nullptr) << "thumbnail of theme " << i;
    }
    EXPECT_EQ(manager->FindTheme(AvatarThemeID::Space), themes[8]);
}

// The stored choice is applied when the manager starts; an id without a record falls back to
// Default, which is then what is stored.
struct StoredCase {
    int stored;  // -1: nothing stored
    AvatarThemeID active;
};

// Derives from the fixture rather than using its alias because the cases also need a parameter.
class StoredThemeTest : public ThemeFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredThemeTest, TheStoredThemeIsAppliedAtBoot) {
    const StoredCase c = GetParam();
    // Written before Boot() because the manager applies the stored id while starting. For -1 the
    // key is left absent, as on a first start.
    if (c.stored != -1) Prefs().SetInt("SelectedAvatarTheme", c.stored);
    Boot();
    ASSERT_NE(manager->CurrentTheme(), nullptr);
    EXPECT_EQ(manager->CurrentTheme()->ID, c.active);
    // The result is written back in every case: a stored 99 has no record, so it is replaced by
    // Default's id, 0.
    EXPECT_EQ(StoredTheme(), static_cast<int>(c.active));
    // Exactly one announcement is expected, so the fallback must not announce the missing theme
    // first.
    EXPECT_EQ(announced, std::vector<AvatarThemeID>{c.active});
}

INSTANTIATE_TEST_SUITE_P(Boot, StoredThemeTest,
                         ::testing::Values(StoredCase{-1, AvatarThemeID::Default}, StoredCase{8, AvatarThemeID::Space},
                                           StoredCase{99, AvatarThemeID::Default}));

TEST_F(RoomThemeManagerTest, AChangeIsStoredAndAnnouncedOnceBySenderTheManager) {
    Boot();
    // Drops the announcement made for the starting theme during boot, so that only the changes
    // below are counted.
    announced.clear();
    senders.clear();
    manager->ChangeTheme(AvatarThemeID::Halloween);
    // Repeats the theme already in force, which must neither announce nor count as a change.
    manager->ChangeTheme(AvatarThemeID::Halloween);
    EXPECT_EQ(announced, std::vector<AvatarThemeID>{AvatarThemeID::Halloween});
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], manager);
    EXPECT_EQ(StoredTheme(), static_cast<int>(AvatarThemeID::Halloween));
}

TEST_F(RoomThemeManagerTest, WithoutADefaultRecordNothingBecomesActive) {
    Boot();
    // Replaces the fourteen loaded records, leaving no Default to fall back on.
    manager->SetThemes({Theme(AvatarThemeID::Space)});
    manager->ChangeTheme(AvatarThemeID::Space);
    ASSERT_NE(manager->CurrentTheme(), nullptr);
    announced.clear();
    // Halloween has no record now and neither does Default. The current theme becomes null instead
    // of staying Space, and no event is raised for it.
    manager->ChangeTheme(AvatarThemeID::Halloween);
    EXPECT_EQ(manager->CurrentTheme(), nullptr);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(manager->CurrentMenuMusicPath(), std::nullopt);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Warning,
                                          "Default theme definition does not exist in Resources/AvatarThemes/"));
}

// Of several records with one id, the last in sorted order is the one found.
TEST_F(RoomThemeManagerTest, FindTakesTheLastOfEqualIds) {
    Boot();
    const auto first = Theme(AvatarThemeID::Space, "first");
    const auto second = Theme(AvatarThemeID::Space, "second");
    // The records are handed over unsorted, so finding Default at the front shows that SetThemes
    // orders them. The two Space records must keep their given order for the second one to be
    // found.
    manager->SetThemes({Theme(AvatarThemeID::Halloween), first, Theme(AvatarThemeID::Default), second});
    EXPECT_EQ(manager->FindTheme(AvatarThemeID::Space), second);
    EXPECT_EQ(manager->AllThemes().front()->ID, AvatarThemeID::Default);
    EXPECT_EQ(manager->FindTheme(AvatarThemeID::Quintar), nullptr);
}

// The menu music follows the room: a change in the menus restarts it with the room's loop, a
// change to the room in force leaves it playing, and a room without music plays the default loop.
TEST_F(RoomThemeManagerTest, TheMenuMusicFollowsTheRoom) {
    Boot();
    auto* audio = root->AudioManager();
    const std::string spaceMusic = manager->FindTheme(AvatarThemeID::Space)->menuMusicPath;
    ASSERT_FALSE(spaceMusic.empty());
    // Cached under the room's own music path, so the manager's request finds this clip. At 22050
    // samples a second, 22050 * 60 samples last one minute, long enough not to run out during the
    // test.
    audio->CacheAudioClip(spaceMusic, Engine::AudioClip::Silent("space", 1, 22050, 22050 * 60), "Music");
    CacheMenuMusic();
    // Name of the first clip playing on the "Music" channel, or empty when the channel is missing
    // or silent. The channel is looked up on each call, so no pointer to it is kept across steps.
    auto playing = [this]() -> std::string {
        if (const auto* pool = root->AudioManager()->FindChannel("Music"))
            for (const auto& source : pool->audioSources)
                if (source && source->IsPlaying() && source->Clip()) return source->Clip()->Name();
        return {};
    };
    manager->ChangeTheme(AvatarThemeID::Space);
    testScene->Step();
    EXPECT_EQ(playing(), "space");
    // The clip name alone could not reveal a restart of the same music, so the number of plays is
    // compared as well.
    const uint32_t plays = MusicPlays();
    manager->ChangeTheme(AvatarThemeID::Space);
    testScene->Step();
    EXPECT_EQ(MusicPlays(), plays) << "the same room does not restart the music";
    manager->ChangeTheme(AvatarThemeID::Default);
    testScene->Step();
    EXPECT_EQ(playing(), "menu");
}

} // namespace
} // namespace ThemeTesting
