#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/weekly/invisibledefense/InvisibleDefenseController.h"
#include "game/weekly/invisibledefense/InvisibleDefenseData.h"
#include "game/weekly/invisibledefense/InvisibleDefenseLogic.h"
#include "game/weekly/invisibledefense/InvisibleDefensePlayer.h"
#include "game/weekly/invisibledefense/InvisibleDefensePower.h"
#include "game/weekly/invisibledefense/RadarEffect.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

constexpr int GameFrames = 60 * 240;

class InvisibleDefenseGameTest : public WeeklyGameFixture {
protected:
    InvisibleDefenseController* Game() const { return Controller<InvisibleDefenseController>(); }
    InvisibleDefenseLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    bool InProgress() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // How many of the defenders show (renderer on).
    int Shown() const {
        int shown = 0;
        for (const auto& ref : Logic()->InvisiblePlayers())
            if (const InvisibleDefensePlayer* defender = ref.Get(); defender && defender->IsRendererEnabled()) ++shown;
        return shown;
    }
    bool AllShown() const { return Shown() == static_cast<int>(Logic()->InvisiblePlayers().size()); }

    void PressPower() {
        testScene->Input().SetButton("Fire1", true);
        testScene->Step(6);
        testScene->Input().SetButton("Fire1", false);
        testScene->Step(2);
    }

    // A nudge of the stick snaps the ball; the runner then stands still.
    bool SnapAndStand() {
        SetAxes(0.3f, 0.0f);
        const bool snapped = testScene->RunUntil([this] { return InProgress(); }, 120, "the snap");
        SetAxes(0.0f, 0.0f);
        return snapped;
    }

    int64_t Frame() const { return testScene->GetScene().GetTime().frameCount(); }
    void StepTo(int64_t frame) {
        ASSERT_LE(Frame(), frame);
        testScene->Step(static_cast<int>(frame - Frame()));
    }

    // Frames until the defence has vanished, from now.
    int FramesUntilVanished(int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Shown() == 0) return frame;
            testScene->Step(1);
        }
        return -1;
    }
};

TEST_F(InvisibleDefenseGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(InvisibleDefenseWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is invisible defense";
    EXPECT_TRUE(PicturesShowing());
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Info, "Show tutorial"));
    ASSERT_EQ(Logic()->InvisiblePlayers().size(), 7u);
    EXPECT_TRUE(AllShown()) << "the defence stands visible through the intro";
    // Every defender wears the same three see-through materials.
    const auto& first = Logic()->InvisiblePlayers().front();
    for (const auto& ref : Logic()->InvisiblePlayers()) {
        EXPECT_EQ(ref->JerseyMaterial(), first->JerseyMaterial());
        EXPECT_EQ(ref->SkinnedMeshRenderer()->GetSharedMaterials().at(0), first->JerseyMaterial());
    }
    ASSERT_TRUE(ui.Tap("SkipButton"));

    // Shown at the intro's end, gone 2.5 s later (the fade starts at 2 s).
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    EXPECT_TRUE(AllShown());
    EXPECT_TRUE(Logic()->WasEnemyTeamInvisible);
    const int vanished = FramesUntilVanished(400);
    EXPECT_NEAR(vanished, 150, 3);
    EXPECT_FALSE(Logic()->WasEnemyTeamInvisible);
    EXPECT_LT(Logic()->DefenceAlpha(), 0.6f);
    EXPECT_EQ(Hud()->GetSpecialPowerButton()->PowerType, PowerupType::InvisibleDefense);

    // Into the hidden defence: the tackle shows it and says it was hidden.
    const bool over = testScene->RunUntil(
        [this] {
            if (OutroOverlay()) return true;
            if (Ready()) SetAxes(0.0f, 1.0f);
            return false;
        },
        GameFrames, "the outro");
    ASSERT_TRUE(over);
    const auto tackles = Events("Event_InvisibleDefense_Tackled");
    ASSERT_FALSE(tackles.empty());
    EXPECT_EQ(tackles[0].at("cooldown"), "True");
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    const auto gameOver = Events("Event_InvisibleDefense_GameOver");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0].at("replay"), "False");
    EXPECT_NE(Prefs().GetInt("InvisibleDefense_PlayedBefore", 0), 0);
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

TEST_F(InvisibleDefenseGameTest, ATackleShowsTheHiddenDefenceAndTheNextPlayHidesItAgainAfterTheWipe) {
    // A player who has seen the weekly pictures: this is about the defence's showing and hiding.
    BootReturningPlayerOn(InvisibleDefenseWeek, true);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    ASSERT_GE(FramesUntilVanished(400), 0);
    const std::shared_ptr<Zorvex::Project::RunningPlay> first = Logic()->currentPlay();
    auto shownAtTackle = std::make_shared<int>(-1);
    Logic()->GetRunningback()->OnInvolvedInTackle += [this, shownAtTackle] { *shownAtTackle = Shown(); };
    auto recorded = std::make_shared<bool>(false);
    first->OnPlayResultsRecorded += [recorded](Zorvex::Project::Play&) { *recorded = true; };
    SetAxes(0.0f, 1.0f);
    ASSERT_TRUE(testScene->RunUntil([recorded] { return *recorded; }, GameFrames, "the tackle"));
    SetAxes(0.0f, 0.0f);
    testScene->Step(1);
    EXPECT_EQ(*shownAtTackle, 7) << "the tackle shows the defence";
    const auto tackle = Events("Event_InvisibleDefense_Tackled");
    ASSERT_EQ(tackle.size(), 1u);
    EXPECT_EQ(tackle[0].at("invisible"), "True");
    EXPECT_EQ(tackle[0].at("cooldown"), "True");
    EXPECT_EQ(tackle[0].at("attempts_left"), "4");

    // The next play's set-up under the wipe shows them; 2.5 s later they are gone.
    ASSERT_TRUE(testScene->RunUntil([&] { return Logic()->currentPlay() != first; }, 600, "the next play's set-up"));
    EXPECT_TRUE(AllShown());
    EXPECT_NEAR(FramesUntilVanished(400), 150, 3);
}

TEST_F(InvisibleDefenseGameTest, TheRadarRevealsTheDefenceForThreeSecondsAndRestsFiveSecondsBetweenUses) {
    // A player who has seen the weekly pictures: this is about the radar.
    BootReturningPlayerOn(InvisibleDefenseWeek, true);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    ASSERT_GE(FramesUntilVanished(400), 0);
    InvisibleDefensePower* radar = Game()->Power();
    ASSERT_NE(radar, nullptr);
    EXPECT_FALSE(Hud()->GetSpecialPowerButton()->IsClickable()) << "not before the snap";
    ClearTheLane(*Logic()->formationHandler);
    ASSERT_TRUE(SnapAndStand());
    EXPECT_TRUE(Hud()->GetSpecialPowerButton()->IsClickable());

    const int64_t firstPress = Frame();
    PressPower();
    ASSERT_TRUE(radar->PowerActive());
    Engine::SceneObject* sphere = radar->RadarSphere();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->IsActiveSelf());
    EXPECT_EQ(sphere->GetTransform().Parent(), nullptr) << "left where the runner stood";
    ASSERT_NE(radar->Effect(), nullptr);
    EXPECT_TRUE(radar->Effect()->IsGrowing());
    ASSERT_TRUE(testScene->RunUntil([this] { return AllShown(); }, 120, "the radar's reveal"));
    const int64_t revealed = Frame();
    EXPECT_TRUE(Logic()->PlayerHitByRadarFlag());
    EXPECT_GT(sphere->GetTransform().LocalScale().x, 1.0f);

    // 4 s after the first press the radar still rests.
    StepTo(firstPress + 4 * 60);
    PressPower();
    EXPECT_FALSE(radar->PowerActive()) << "a press 4 s after the first";
    EXPECT_FALSE(sphere->IsActiveSelf());
    // Shown 3 s from the reveal, then the fade: gone half a second into it.
    ASSERT_TRUE(testScene->RunUntil([this] { return Shown() == 0; }, 400, "the defence gone again"));
    EXPECT_NEAR(Frame() - revealed, 210, 3);

    // 6 s after the first press it goes again.
    StepTo(firstPress + 6 * 60);
    PressPower();
    EXPECT_TRUE(radar->PowerActive()) << "a press 6 s after the first";
    ASSERT_TRUE(testScene->RunUntil([this] { return AllShown(); }, 120, "the second reveal"));

    // A tackle while the radar is on: said so, and the next play starts with the radar ready.
    ASSERT_TRUE(radar->PowerActive());
    Logic()->GetRunningback()->SetAnimationState(Character::AnimState::Tackle);
    const auto tackle = Events("Event_InvisibleDefense_Tackled");
    ASSERT_EQ(tackle.size(), 1u);
    EXPECT_EQ(tackle[0].at("invisible"), "False");
    EXPECT_EQ(tackle[0].at("cooldown"), "False");
    RestoreTheDefence(*Logic()->formationHandler);
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the next play"));
    EXPECT_FALSE(radar->PowerActive());
    EXPECT_FALSE(radar->PowerOnCooldown());
    EXPECT_FALSE(sphere->IsActiveSelf());
}

// Hides once scheduled are kept: the set-up's hide, due 2 s after it, cuts short a radar reveal
// that came a second after the set-up.
TEST_F(InvisibleDefenseGameTest, AnEarlierScheduledHideCutsARadarRevealShort) {
    // A player who has seen the weekly pictures: this is about the radar.
    BootReturningPlayerOn(InvisibleDefenseWeek, true);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    const int64_t setUp = Frame();
    ASSERT_TRUE(AllShown());
    ClearTheLane(*Logic()->formationHandler);
    ASSERT_TRUE(SnapAndStand());
    PressPower();
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->PlayerHitByRadarFlag(); }, 120, "the radar's reveal"));
    EXPECT_LT(Frame() - setUp, 90) << "the reveal comes within the set-up's 2 s";
    ASSERT_TRUE(testScene->RunUntil([this] { return Shown() == 0; }, 400, "the defence gone"));
    EXPECT_NEAR(Frame() - setUp, 150, 3) << "gone when the set-up's hide said, not 3.5 s after the reveal";
}

} // namespace
