#include "tests/game/avatar/animation/AnimationFixture.h"

#include "engine/core/Log.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/QueuedEvent.h"
#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/avatar/themes/AvatarRoomThemeAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace AnimationTesting {
namespace {

using PlayType = ScreenAnimationData::PlayType;

class AnimationEventTest : public AnimationFixture {
protected:
    // A room whose theme has MoonJump for "EasterEgg" and "ChangeAvatarTheme" (Space), or none for
    // any event (Default).
    void Room(AvatarThemeID id) {
        manager->ChangeTheme(id);
        ASSERT_EQ(manager->CurrentTheme()->ID, id);
    }

    void UseEvents(std::vector<EventAnmation> events, bool loop = true) {
        auto data = Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip}, loop, true);
        data->eventAnimations = std::move(events);
        player->SetScreenAnimationData(data);
    }

    // The "anim" of every easter-egg event, sent or still waiting in the local queue, oldest first.
    std::vector<std::string> EasterEggAnimations() const {
        std::vector<std::string> anims;
        for (const auto& call : eventClient->Calls())
            if (call.name == "Event_Avatar_EasterEgg") anims.push_back(call.parameters.count("anim") ? call.parameters.at("anim") : "");
        if (const AnalyticsManager* analytics = AnalyticsManager::getInstance())
            if (const auto* queue = analytics->EventQueue())
                for (const QueuedEvent& event : *queue)
                    if (event.Action == "Event_Avatar_EasterEgg") anims.push_back(event.Data.count("anim") ? event.Data.at("anim") : "");
        return anims;
    }
    int EasterEggEvents() const { return static_cast<int>(EasterEggAnimations().size()); }
};

// Bound without auto-play, an event plays its reaction; with the loop on, the list starts only
// after the reaction (and the idle after it) has ended.
TEST_F(AnimationEventTest, AReactionPlaysFirstAndTheListFollowsIt) {
    Room(AvatarThemeID::Default);
    UseEvents({{"ChangeOutfit", {Animation::NewLook}}});
    player->SetAutoPlay(true);
    player->PlayEventAnimation("ChangeOutfit", avatar);
    EXPECT_EQ(Playing(), Animation::NewLook);
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::Idle);
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::FistPump);
}

// An event with an empty list plays the room theme's animation every time (no coin toss), and
// nothing when the theme has none; "EasterEgg" with an empty list sends no analytics event.
TEST_F(AnimationEventTest, AnEmptyReactionPlaysTheThemesAnimationOrNothing) {
    UseEvents({{"EasterEgg", {}}, {"ChangeAvatarTheme", {}}});
    player->SetAvatarCustom(avatar, true);
    Room(AvatarThemeID::Space);
    for (int i = 0; i < 12; ++i) {
        player->PlayAnimation(Animation::Phone);
        player->PlayEventAnimation("ChangeAvatarTheme", nullptr);
        EXPECT_EQ(Playing(), Animation::MoonJump);
    }
    Room(AvatarThemeID::Default);
    player->PlayAnimation(Animation::Phone);
    eventClient->Clear();
    player->PlayEventAnimation("EasterEgg", nullptr);
    EXPECT_EQ(Playing(), Animation::Phone);
    EXPECT_EQ(EasterEggEvents(), 0);
}

// With animations of its own and a theme animation, the reaction is sometimes the theme's; the
// easter egg tells analytics which one played.
TEST_F(AnimationEventTest, AThemeTakesOverAReactionAboutHalfTheTime) {
    UseEvents({{"EasterEgg", {Animation::Flip, Animation::Poke}}});
    player->SetAvatarCustom(avatar, true);
    Room(AvatarThemeID::Space);
    eventClient->Clear();
    std::set<Animation> seen;
    int themed = 0;
    for (int i = 0; i < 60; ++i) {
        player->PlayEventAnimation("EasterEgg", nullptr);
        seen.insert(Playing());
        themed += Playing() == Animation::MoonJump;
    }
    EXPECT_EQ(seen, (std::set<Animation>{Animation::Flip, Animation::Poke, Animation::MoonJump}));
    EXPECT_GT(themed, 15);
    EXPECT_LT(themed, 45);
    const std::vector<std::string> anims = EasterEggAnimations();
    ASSERT_EQ(anims.size(), 60u);
    const std::string expected = Playing() == Animation::MoonJump ? "MoonJump" : Playing() == Animation::Flip ? "Flip" : "Poke";
    EXPECT_EQ(anims.back(), expected);
}

// An event the data does not list (letter case counts) is warned about and changes nothing; a
// listed "ChangeAvatarTheme" clears the idle-between mark, so the idle follows its animation.
TEST_F(AnimationEventTest, AnUnknownEventChangesNothingAndTheThemeChangeResetsTheIdleMark) {
    Room(AvatarThemeID::Default);
    UseEvents({{"ChangeAvatarTheme", {Animation::Cheer}}});
    player->SetAutoPlay(true);
    player->SetAvatarCustom(avatar);
    ClipEnds();
    ASSERT_TRUE(player->IsPlayingIdleBetween());
    for (const char* name : {"changeavatartheme", "ChangeOutfit", "1st"}) {
        player->PlayEventAnimation(name, nullptr);
        EXPECT_EQ(Playing(), Animation::Idle) << name;
        EXPECT_TRUE(player->IsPlayingIdleBetween()) << name;
    }
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Warning, "No event animation with name 'changeavatartheme' found."));
    player->PlayEventAnimation("ChangeAvatarTheme", nullptr);
    EXPECT_EQ(Playing(), Animation::Cheer);
    EXPECT_FALSE(player->IsPlayingIdleBetween());
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::Idle);
}

// The room's follower on the player's object plays the "ChangeAvatarTheme" reaction a quarter of
// a second after it starts and after each theme change.
TEST_F(AnimationEventTest, TheRoomFollowerReactsToAThemeChangeAfterAQuarterSecond) {
    Room(AvatarThemeID::Space);
    UseEvents({{"ChangeAvatarTheme", {}}}, false);
    player->SetAvatarCustom(avatar, true);
    player->PlayAnimation(Animation::Phone);
    player->GetSceneObject().AddComponent<AvatarRoomThemeAnimation>();
    testScene->Step();
    EXPECT_EQ(Playing(), Animation::Phone);
    testScene->Step(16);
    EXPECT_EQ(Playing(), Animation::MoonJump);

    Room(AvatarThemeID::AtTheBeach);
    testScene->Step(10);
    EXPECT_EQ(Playing(), Animation::MoonJump) << "not before a quarter of a second";
    testScene->Step(10);
    EXPECT_EQ(Playing(), manager->CurrentTheme()->ChangeAvatarThemeAnim);
    EXPECT_EQ(Playing(), Animation::HulaDance);

    // A hidden one does not react, and says nothing about it.
    player->GetSceneObject().SetActive(false);
    const int errors = testScene->Log().Count(Engine::LogLevel::Error);
    Room(AvatarThemeID::Halloween);
    testScene->Step(20);
    EXPECT_EQ(Playing(), Animation::HulaDance);
    EXPECT_EQ(testScene->Log().Count(Engine::LogLevel::Error), errors);
}

} // namespace
} // namespace AnimationTesting
