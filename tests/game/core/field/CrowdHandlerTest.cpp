/*
 * Checks how the stands answer play results, by reading the crowd's audio handles and the height
 * of its segments. The fixture boots into a game, spawns the stadium and makes sure the base loop
 * is already playing. Each test then asks for states through the field's SetCrowdState and steps
 * frames between requests. The crowd exposes its current and its previous reaction, and most tests
 * follow a play as it moves from the first to the second.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/field/Field.h"
#include "game/core/field/crowd/CrowdHandler.h"
#include "tests/game/core/field/FieldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace FieldTesting;

namespace {

class CrowdHandlerTest : public FieldFixture {
protected:
    void SetUp() override {
        BootToGame();
        SpawnField();
        field->SetTeams(Club(0), Club(1));
        Scene().Step();
        crowd = field->Crowd();
        ASSERT_NE(crowd, nullptr);
        ASSERT_TRUE(crowd->BaseLoop().IsPlaying()) << "in a game the stands are heard";
    }

    float BaseVolume() const { return crowd->BaseLoop().Source()->Volume(); }

    // Waits at most 600 frames for the clip to run out. The two extra frames let the crowd notice
    // the end and bring its base loop back up.
    void UntilReactionEnds() {
        testScene->RunUntil([this] { return !crowd->ReactionPlayer().IsPlaying(); }, 60 * 10, "the reaction's end");
        testScene->Step(2);
    }

    CrowdHandler* crowd = nullptr;
};

TEST_F(CrowdHandlerTest, EachPlayResultSetsTheBobbingTheBaseLoopAndTheReaction) {
    const struct {
        CrowdAnimation animation;
        CrowdSound sound;
        float amplitude;
        // The animation's own level, halved while a reaction plays: anticipating is 0.75, so a
        // miss gives 0.375, and the other animations go from 1.0 to 0.5.
        float baseVolume;  // while the reaction plays
        const char* clip;  // none: no reaction
    } cases[] = {
        {CrowdAnimation::Anticipating, CrowdSound::Idle, 0.1f, 0.75f, nullptr},
        {CrowdAnimation::Anticipating, CrowdSound::Miss, 0.1f, 0.75f * 0.5f, "Audio/SFX/AMB_Crowd_MISS"},
        {CrowdAnimation::Celebrate, CrowdSound::Score, 1.5f, 0.5f, "Audio/SFX/AMB_Crowd_SCORE"},
        {CrowdAnimation::Idle, CrowdSound::Fail, 0.4f, 0.5f, "Audio/SFX/AMB_Crowd_FAIL"},
        {CrowdAnimation::Celebrate, CrowdSound::Success, 1.5f, 0.5f, "Audio/SFX/AMB_Crowd_SUCCESS"},
    };
    for (const auto& c : cases) {
        field->SetCrowdState(c.animation, c.sound);
        Scene().Step();
        EXPECT_FLOAT_EQ(crowd->MotionVerticalMultiplier(), c.amplitude);
        EXPECT_FLOAT_EQ(BaseVolume(), c.baseVolume);
        if (c.clip) {
            ASSERT_TRUE(crowd->ReactionPlayer().IsPlaying());
            // Looks for the clip's name inside the path, so it holds whether a clip is named by
            // its full path or only by the last part.
            EXPECT_NE(std::string(c.clip).find(crowd->ReactionPlayer().Source()->Clip()->Name()), std::string::npos) << c.clip;
            UntilReactionEnds();
            EXPECT_FLOAT_EQ(crowd->baseCrowdSFXMultiplier(), 1.0f) << "back to full once the reaction has run out";
        }
        field->SetCrowdState(c.animation, CrowdSound::Idle);
    }
}

TEST_F(CrowdHandlerTest, TheSameReactionTwiceInARowPlaysOnce) {
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
    // IsPlaying alone could not tell a restarted clip from one left running; an unchanged play id
    // can.
    const uint32_t first = crowd->ReactionPlayer().PlayId();
    testScene->Step(10);
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
    EXPECT_EQ(crowd->ReactionPlayer().PlayId(), first);
    EXPECT_TRUE(crowd->ReactionPlayer().IsPlaying());

    // Going through Idle breaks the repetition, so the second Score starts a play of its own and
    // the first becomes the previous one.
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Idle);
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
    EXPECT_TRUE(crowd->ReactionPlayer().IsPlaying());
    EXPECT_FALSE(crowd->PreviousReactionPlayer().Source() == crowd->ReactionPlayer().Source() &&
                 crowd->PreviousReactionPlayer().PlayId() == crowd->ReactionPlayer().PlayId());
    EXPECT_TRUE(crowd->PreviousReactionPlayer().IsPlaying()) << "the first score is still fading out";
}

TEST_F(CrowdHandlerTest, ANewReactionCrossFadesOverTheOldOneAndAThirdStopsTheOldest) {
    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Success);
    testScene->Step(5);
    // Copied, because the crowd's own handle moves on to the next reaction while the test still
    // follows this play.
    const Engine::AudioPlayHandle success = crowd->ReactionPlayer();
    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Miss);
    const Engine::AudioPlayHandle miss = crowd->ReactionPlayer();
    // 15 frames lands inside the cross-fade. The two volumes add up to 1 there, for example 0.5
    // and 0.5, and by 35 frames the fade must be complete.
    testScene->Step(15);
    const float oldVolume = success.Source()->Volume();
    const float newVolume = miss.Source()->Volume();
    EXPECT_GT(oldVolume, 0.2f);
    EXPECT_LT(oldVolume, 0.8f);
    EXPECT_NEAR(oldVolume + newVolume, 1.0f, 1e-4f);
    testScene->Step(20);
    EXPECT_FLOAT_EQ(success.Source()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(miss.Source()->Volume(), 1.0f);
    ASSERT_TRUE(success.IsPlaying()) << "faded out, still running out its clip";

    // The crowd holds on to two reactions. Fail becomes the current one and Miss the previous one,
    // so Success is stopped although its clip, silent by now, had not run out.
    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
    EXPECT_FALSE(success.IsPlaying());
    EXPECT_TRUE(miss.IsPlaying());
}

TEST_F(CrowdHandlerTest, APlayerTheCrowdHasLetGoOfIsNeverStoppedOrFadedByIt) {
    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Success);
    Engine::AudioSource* reactionSource = crowd->ReactionPlayer().Source();
    UntilReactionEnds();
    // The pooled player is free again; another sound is given to it.
    ASSERT_FALSE(reactionSource->IsPlaying());
    Engine::AudioSource* other = reactionSource;
    // Looping means that only an outside stop can end this sound, and full volume makes any fade
    // show.
    other->SetLoop(true);
    other->SetVolume(1.0f);
    other->Play();

    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Miss);
    // 40 frames outlast a cross-fade. Two reactions are needed because the finished play first
    // moves to the previous slot and would be stopped only when the next one pushes it out.
    testScene->Step(40);
    field->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Fail);
    testScene->Step(40);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FLOAT_EQ(other->Volume(), 1.0f);

    Scene().Destroy(&field->GetSceneObject());
    Scene().Step();
    EXPECT_TRUE(other->IsPlaying()) << "the crowd stops only its own plays when it goes";
}

TEST_F(CrowdHandlerTest, SegmentsBobWithinTheirAmplitudeAndTheMembersMoveWithThem) {
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Idle);
    float highest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Scene().Step();
        for (const auto& segment : crowd->Segments()) {
            const float y = segment.crowdParent->GetTransform().Position().y;
            EXPECT_LE(y, 1.5f + 1e-4f);
            EXPECT_GE(y, 0.0f);
            highest = std::max(highest, y);
        }
    }
    // The idle amplitude is 0.4, so a height above 1.0 can come only from the celebration's 1.5.
    // The 90 frames give some segment time to get near its peak.
    EXPECT_GT(highest, 1.0f) << "celebrating stands jump well above the idle bob";
    size_t members = 0;
    for (const auto& segment : crowd->Segments()) members += segment.crowdParent->GetTransform().Children().size();
    EXPECT_GT(members, 0u);
}

} // namespace
