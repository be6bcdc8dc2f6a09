#include "tests/game/avatar/animation/AnimationFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace AnimationTesting {
namespace {

using PlayType = ScreenAnimationData::PlayType;
using AnimationListTest = AnimationFixture;

TEST_F(AnimationListTest, ASequentialListComesRoundAgain) {
    player->SetScreenAnimationData(Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip, Animation::Poke}));
    player->SetAvatarCustom(avatar, true);
    std::vector<std::string> names;
    std::vector<Animation> played;
    for (int i = 0; i < 4; ++i) {
        names.push_back(player->PlayNextAnimation());
        played.push_back(Playing());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FistPump", "Flip", "Poke", "FistPump"}));
    EXPECT_EQ(played, (std::vector<Animation>{Animation::FistPump, Animation::Flip, Animation::Poke, Animation::FistPump}));
}

// Auto-play starts the list when an avatar is bound; each clip end then plays the next, with the
// idle between two list animations when the data asks for it, and nothing when it does not loop.
TEST_F(AnimationListTest, TheLoopPlaysTheListWithOrWithoutTheIdleBetween) {
    const std::vector<Animation> list{Animation::FistPump, Animation::Flip};
    const struct {
        bool loop;
        bool idleBetween;
        std::vector<Animation> expected;  // what plays at binding, then after each of four clip ends
    } cases[] = {
        {true, true, {Animation::FistPump, Animation::Idle, Animation::Flip, Animation::Idle, Animation::FistPump}},
        {true, false, {Animation::FistPump, Animation::Flip, Animation::FistPump, Animation::Flip, Animation::FistPump}},
        {false, true, {Animation::FistPump, Animation::FistPump, Animation::FistPump, Animation::FistPump, Animation::FistPump}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loop " << c.loop << ", idle between " << c.idleBetween);
        player->SetScreenAnimationData(Data(PlayType::Sequential, list, c.loop, c.idleBetween));
        player->SetAutoPlay(true);
        player->SetAvatarCustom(avatar);
        std::vector<Animation> played{Playing()};
        for (int i = 0; i < 4; ++i) {
            ClipEnds();
            played.push_back(Playing());
        }
        EXPECT_EQ(played, c.expected);
    }
}

TEST_F(AnimationListTest, BindingTwiceListensOnce) {
    player->SetScreenAnimationData(Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip, Animation::Poke}, true, false));
    player->SetAvatarCustom(avatar, true);
    player->SetAvatarCustom(avatar, true);
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::FistPump) << "one clip end plays one animation";
}

TEST_F(AnimationListTest, ARandomListPlaysOnlyItsOwnAnimations) {
    player->SetScreenAnimationData(Data(PlayType::Random, {Animation::Selfie}));
    player->SetAvatarCustom(avatar, true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(player->PlayNextAnimation(), "Selfie");

    const std::vector<Animation> list{Animation::FistPump, Animation::Flip, Animation::Poke};
    player->ChangeScreenAnimData(Data(PlayType::Random, list));
    std::set<Animation> seen;
    for (int i = 0; i < 40; ++i) {
        player->PlayNextAnimation();
        seen.insert(Playing());
    }
    EXPECT_EQ(seen, std::set<Animation>(list.begin(), list.end()));
}

// With nothing to pick from, the player answers "Error" and the avatar keeps what it plays: at
// random, in order, when an auto-playing binding starts the list and when a loop goes on.
TEST_F(AnimationListTest, AnEmptyListGivesError) {
    for (const PlayType type : {PlayType::Random, PlayType::Sequential}) {
        SCOPED_TRACE(type == PlayType::Random ? "random" : "sequential");
        player->SetAutoPlay(false);
        player->SetAvatarCustom(avatar, true);
        player->PlayAnimation(Animation::Phone);
        player->ChangeScreenAnimData(Data(type, {}, true, false));
        EXPECT_EQ(player->PlayNextAnimation(), "Error");
        player->SetAutoPlay(true);
        player->SetAvatarCustom(avatar);
        ClipEnds();
        EXPECT_EQ(Playing(), Animation::Phone);
    }
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "The animation list is empty"));
}

TEST_F(AnimationListTest, WithoutDataOrAvatarNothingPlays) {
    player->SetAvatarCustom(avatar, true);
    EXPECT_EQ(player->PlayNextAnimation(), "Error");
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "The animation data is not set"));
    player->ChangeScreenAnimData(nullptr);
    EXPECT_EQ(player->GetScreenAnimationData(), nullptr);

    auto* unbound = Scene().CreateObject("Unbound").AddComponent<PlayAvatarAnimation>();
    unbound->SetAvatarCustom(nullptr);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "Can not set the avatar custom since it is null"));
    unbound->PlayAnimation(Animation::Flip);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "Can not play 'Flip' since the avatar custom is null"));
    EXPECT_EQ(unbound->SetPose(AvatarPose::Dab), "Error");
}

// A player whose data was swapped for a shorter list while it was further on starts that list over.
TEST_F(AnimationListTest, AShorterListAfterAChangeStartsFromItsBeginning) {
    player->SetScreenAnimationData(Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip, Animation::Poke}));
    player->SetAvatarCustom(avatar, true);
    player->PlayNextAnimation();
    player->PlayNextAnimation();
    player->ChangeScreenAnimData(Data(PlayType::Sequential, {Animation::Selfie}));
    EXPECT_EQ(player->PlayNextAnimation(), "Selfie");
}

TEST_F(AnimationListTest, EveryAnimationComesWithItsFaceAndOneWithoutKeepsTheFace) {
    player->SetAvatarCustom(avatar, true);
    const struct {
        Animation animation;
        int32_t face;
    } cases[] = {
        {Animation::FistPump, 5}, {Animation::GreetWave, 5}, {Animation::ZombieWalk, 12},
        {Animation::Trindle, 12}, {Animation::BackpackDance, 0}, {Animation::Idle, 2},
    };
    for (const auto& c : cases) {
        player->PlayAnimation(c.animation);
        EXPECT_EQ(Playing(), c.animation);
        EXPECT_EQ(avatar->ExpressionIndex(), c.face) << static_cast<int>(c.animation);
    }
}

// A pose freezes the avatar with the pose's face and stops the list: later clip ends play nothing
// until the avatar is bound again.
TEST_F(AnimationListTest, APoseStopsTheListUntilTheNextBinding) {
    player->SetScreenAnimationData(Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip}, true, false));
    player->SetAutoPlay(true);
    player->SetAvatarCustom(avatar);
    ASSERT_EQ(Playing(), Animation::FistPump);
    EXPECT_EQ(player->SetPose(AvatarPose::Airplane, avatar), "Airplane");
    EXPECT_EQ(avatar->ExpressionIndex(), 9);
    EXPECT_FALSE(player->IsListening());
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::FistPump);
    EXPECT_EQ(player->SetPose(AvatarPose::ArmsUp), "ArmsUp");
    EXPECT_EQ(avatar->ExpressionIndex(), 5);
    EXPECT_EQ(player->SetPose(static_cast<AvatarPose>(42)), "Error");

    player->SetAvatarCustom(avatar);
    EXPECT_TRUE(player->IsListening());
    EXPECT_EQ(Playing(), Animation::FistPump);
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::Flip);
}

// A rebuilt avatar has a new events component: binding it again follows the new one.
TEST_F(AnimationListTest, ARebuiltAvatarIsFollowedOnceBoundAgain) {
    player->SetScreenAnimationData(Data(PlayType::Sequential, {Animation::FistPump, Animation::Flip}, true, false));
    player->SetAvatarCustom(avatar, true);
    avatar->Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
    testScene->Step();
    player->SetAvatarCustom(avatar, true);
    ClipEnds();
    EXPECT_EQ(Playing(), Animation::FistPump);
}

} // namespace
} // namespace AnimationTesting
