#include "game/avatar/spawners/AvatarDanceControl.h"

#include "engine/anim/Animator.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace AvatarTesting;

namespace {

class AvatarDanceControlTest : public AvatarSceneFixture {};

// Three costumes: the dance is played three times, each on a new random avatar of the next costume
// (drawn gender), and "done" is logged after the third; nothing more happens after that.
TEST_F(AvatarDanceControlTest, EachCostumeDancesOnceOnANewAvatar) {
    Engine::SceneObject& o = Object("Showcase");
    o.SetActive(false);
    auto* showcase = o.AddComponent<AvatarDanceControl>();
    showcase->costumes = {"Ninja", "Lobster", "Witch"};
    EXPECT_EQ(showcase->team, "QML");
    o.SetActive(true);

    std::vector<std::string> danced;
    std::set<uint64_t> avatars;
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        AvatarCustom* avatar = showcase->GetAvatarCustom();
        ASSERT_NE(avatar, nullptr);
        avatars.insert((uint64_t{avatar->Id().index} << 32) | avatar->Id().generation);
        danced.push_back(avatar->Costume().substr(0, avatar->Costume().find('_')));
        ASSERT_NE(avatar->AvatarAnimator(), nullptr);
        EXPECT_EQ(avatar->AvatarAnimator()->GetInteger("AnimState"), static_cast<int>(UserDefines::AvatarAnimation::PirateJig));
        EXPECT_EQ(avatar->ExpressionIndex(), 0) << "the dance keeps the face";
        EXPECT_FALSE(testScene->Log().Contains("done"));
        // The end of the dance clip.
        ASSERT_NE(avatar->AnimatorEvents(), nullptr);
        avatar->AnimatorEvents()->OnAnimationCompleted();
        testScene->Step();
        EXPECT_EQ(LiveAvatars(o), 1) << "one avatar at a time";
    }
    EXPECT_EQ(danced, (std::vector<std::string>{"Ninja", "Lobster", "Witch"}));
    EXPECT_EQ(avatars.size(), 3u);
    EXPECT_TRUE(testScene->Log().Contains("done"));
    EXPECT_EQ(showcase->CostumeIndex(), 3);
}

} // namespace
