#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/data/database/DataManager.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace FlowTesting;

namespace {

constexpr std::string_view FigureController = R"({
  "parameters": [ { "name": "AnimState", "type": "Int" } ],
  "clips": [ { "name": "Idle", "length": 1.0, "loop": true } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle", "states": [ { "name": "Idle", "clip": "Idle" } ] } ]
})";

// A figure with an animator and a celebration, in the booted game (whose data manager holds the
// ten dance moves); the moves that start are written to `started`.
class CelebrationTest : public FlowFixture {
protected:
    void SetUp() override {
        BootToHome();
        Engine::SceneObject& holder = Scene().CreateObject("Team");
        Engine::SceneObject& figure = Scene().CreateObject("Figure", &holder.GetTransform());
        animator = figure.AddComponent<Engine::Animator>(Engine::AnimatorControllerJson::Parse(FigureController, "figure"));
        celebration = figure.AddComponent<PlayerTouchdownCelebration>();
        celebration->SetControlsVirtualCameras(false);
        // Raised as a move starts, before its effects: the prop then still shows as the last move left it.
        celebration->OnAnimationIndexChanged = [this](int index) {
            const DanceMove& move = celebration->DanceMoves()[static_cast<size_t>(celebration->GroupStart() + index)];
            if (!started.empty()) propShown.push_back(celebration->FootballProp() && celebration->FootballProp()->IsActiveSelf());
            started.push_back(move.name);
        };
    }

    // Plays a dance until `count` moves have started.
    void DanceFor(size_t count) {
        started.clear();
        propShown.clear();
        celebration->PlayAnimation();
        testScene->RunUntil([&] { return started.size() >= count; }, 60 * 30, "the dance moves");
    }

    int AnimState() const { return animator->GetInteger("AnimState"); }

    Engine::Animator* animator = nullptr;
    PlayerTouchdownCelebration* celebration = nullptr;
    std::vector<std::string> started;
    std::vector<bool> propShown;  // [i]: whether the ball showed during move i
};

TEST_F(CelebrationTest, TheFigureGetsAGeneratedParentAndAHiddenFootball) {
    Engine::Transform& figure = celebration->GetTransform();
    ASSERT_NE(figure.Parent(), nullptr);
    EXPECT_EQ(figure.Parent()->GetSceneObject().Name(), PlayerTouchdownCelebration::GeneratedParentName);
    EXPECT_EQ(figure.Parent()->Parent()->GetSceneObject().Name(), "Team");
    ASSERT_NE(celebration->FootballProp(), nullptr);
    EXPECT_EQ(celebration->FootballProp()->Name(), PlayerTouchdownCelebration::FootballPropName);
    EXPECT_FALSE(celebration->FootballProp()->IsActiveSelf());
}

// Three moves of one group, in list order, looping; the ball shows in the moves that use it, and
// Guitar (the tenth, outside every group) never plays.
TEST_F(CelebrationTest, PlaysThreeMovesOfOneGroupInALoop) {
    ASSERT_TRUE(celebration->Load());
    ASSERT_TRUE(celebration->HasCreatedDanceSequence());
    const std::vector<DanceMove>& moves = celebration->DanceMoves();
    std::set<int> groups;
    for (int run = 0; run < 6; ++run) {
        DanceFor(4);
        ASSERT_EQ(started.size(), 4u);
        const int g = celebration->GroupStart();
        groups.insert(g);
        EXPECT_TRUE(g == 0 || g == 3 || g == 6) << g;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(started[static_cast<size_t>(i)], moves[static_cast<size_t>(g + i)].name);
            EXPECT_EQ(propShown.at(static_cast<size_t>(i)), moves[static_cast<size_t>(g + i)].usesFootballProp) << started[i];
        }
        EXPECT_EQ(started[3], started[0]) << "the sequence loops";
        EXPECT_EQ(AnimState(), PlayerTouchdownCelebration::CelebrateSequenceState);
        for (const std::string& name : started) EXPECT_NE(name, "Guitar");
    }
    EXPECT_GT(groups.size(), 1u) << "the group is drawn, not fixed";
}

// A list shorter than a sequence is not a sequence, and playing it plays what there is.
TEST_F(CelebrationTest, ASequenceNeedsThreeMovesAndAShortListStillDances) {
    ASSERT_TRUE(celebration->Load());
    std::vector<DanceMove> two(celebration->DanceMoves().begin(), celebration->DanceMoves().begin() + 2);
    celebration->SetDanceMoves(two);
    EXPECT_FALSE(celebration->HasCreatedDanceSequence());
    DanceFor(3);
    EXPECT_EQ(started, (std::vector<std::string>{two[0].name, two[1].name, two[0].name}));

    celebration->SetDanceMoves({});
    celebration->PlayAnimation();
    testScene->Step(60);
    EXPECT_FALSE(celebration->Graph().IsPlaying());
}

TEST_F(CelebrationTest, StoppingReturnsTheFigureToIdle) {
    ASSERT_TRUE(celebration->Load());
    DanceFor(2);
    celebration->StopAnimation();
    EXPECT_FALSE(celebration->IsAnimationPlaying());
    EXPECT_EQ(AnimState(), PlayerTouchdownCelebration::IdleState);
    EXPECT_FALSE(celebration->FootballProp()->IsActiveSelf());
    EXPECT_FALSE(celebration->Graph().IsPlaying());
    const size_t before = started.size();
    testScene->Step(60 * 6);
    EXPECT_EQ(started.size(), before);
}

TEST_F(CelebrationTest, PreviewingNothingStopsTheDanceAndPlaysNothing) {
    ASSERT_TRUE(celebration->Load());
    DanceFor(1);
    celebration->PreviewAnimation(nullptr);
    EXPECT_TRUE(celebration->IsAnimationPlaying());
    EXPECT_EQ(AnimState(), PlayerTouchdownCelebration::CelebrateSequenceState);
    EXPECT_FALSE(celebration->Graph().IsPlaying());
}

// Save answers whether the moves really reached the store.
TEST_F(CelebrationTest, SaveStoresTheFirstThreeMovesAndReportsAFailedWrite) {
    ASSERT_TRUE(celebration->Load());
    const std::vector<DanceMove>& moves = celebration->DanceMoves();
    Prefs().SetSaveFails(true);
    EXPECT_FALSE(celebration->Save());
    Prefs().SetSaveFails(false);
    EXPECT_TRUE(celebration->Save());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Prefs().GetString(PlayerTouchdownCelebration::DanceMoveKeys[i], ""), moves[static_cast<size_t>(i)].guid.ToString());
    celebration->SetDanceMoves({moves[0]});
    EXPECT_FALSE(celebration->Save());
}

} // namespace
