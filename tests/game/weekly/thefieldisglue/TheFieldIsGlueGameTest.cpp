#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/weekly/thefieldisglue/GlueRunningBack.h"
#include "game/weekly/thefieldisglue/GlueZone.h"
#include "game/weekly/thefieldisglue/GlueZoneManager.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueController.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueData.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueLogic.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueOverlay.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

constexpr int GameFrames = 60 * 240;

class TheFieldIsGlueGameTest : public WeeklyGameFixture {
protected:
    TheFieldIsGlueController* Game() const { return Controller<TheFieldIsGlueController>(); }
    TheFieldIsGlueLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    GlueRunningBack* Runner() const { return Logic() ? Logic()->GlueRunner() : nullptr; }
    GlueZoneManager* Manager() const { return Logic() ? Logic()->GlueManager() : nullptr; }
    GlueZone* Patch() const { return Manager() ? Manager()->ActiveZone() : nullptr; }
    bool PatchOut() const { return Patch() && Patch()->GetSceneObject().IsActiveSelf(); }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    bool InProgress() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // A returning player in the glue's week, at the first snap (the pictures seen: the tests are
    // about the glue).
    void AtTheFirstSnap() {
        BootReturningPlayerOn(TheFieldIsGlueWeek, true);
        ASSERT_TRUE(PlayThisWeek());
        ASSERT_NE(Logic(), nullptr) << "this week's game is the field is glue";
        ASSERT_NE(Runner(), nullptr);
        ASSERT_NE(Patch(), nullptr);
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    }

    // A nudge of the stick snaps the ball; the runner then stands still, the defence away.
    void SnapAndStand() {
        ClearTheLane(*Logic()->formationHandler);
        SetAxes(0.3f, 0.0f);
        ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 120, "the snap"));
        SetAxes(0.0f, 0.0f);
    }

    // The patch's next placement moved to under the runner's feet.
    void PatchUnderTheRunner() {
        ASSERT_TRUE(testScene->RunUntil([this] { return PatchOut(); }, 120, "a patch"));
        Patch()->GetTransform().SetPosition(Logic()->GetRunningback()->GetTransform().Position() * glm::vec3(1, 0, 1));
    }

    bool FreeButtonInteractable() const {
        const TheFieldIsGlueOverlay* hud = Game() ? Game()->Overlay() : nullptr;
        const Engine::Button* free = hud ? hud->FreeButton() : nullptr;
        return free && free->IsInteractable();
    }
};

TEST_F(TheFieldIsGlueGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(TheFieldIsGlueWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is the field is glue";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    ASSERT_NE(Game()->Overlay(), nullptr);
    ASSERT_NE(Game()->Overlay()->FreeButton(), nullptr);
    EXPECT_FALSE(PatchOut()) << "no glue before the snap";

    // Up the field, the free button pressed whenever it can be.
    int presses = 0;
    const bool over = testScene->RunUntil(
        [&] {
            if (OutroOverlay()) return true;
            if (Ready()) {
                EXPECT_FALSE(PatchOut());
                SetAxes(0.0f, 1.0f);
            }
            if (FreeButtonInteractable() && testScene->GetScene().GetTime().frameCount() % 10 == 0) {
                Game()->Overlay()->ButtonPressed();
                ++presses;
            }
            return false;
        },
        GameFrames, "the outro");
    ASSERT_TRUE(over);
    SetAxes(0.0f, 0.0f);
    const auto runs = Events("Event_Glue_Run");
    ASSERT_EQ(runs.size() + Events("Event_Glue_Touchdown").size(), 4u + Game()->Data()->touchdowns());
    for (const auto& run : runs) {
        EXPECT_TRUE(run.at("in_glue") == "True" || run.at("in_glue") == "False");
        EXPECT_EQ(run.count("times_stuck"), 1u);
        EXPECT_EQ(run.count("yards_gained"), 1u);
    }
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    EXPECT_EQ(PostWeekly()->Score(), Weekly()->WeeklyChallengeHighScore());
    const auto gameOver = Events("Event_Glue_GameOver");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0].at("replay"), "False");
    EXPECT_NE(Prefs().GetInt("Glue_PlayedBefore", 0), 0);
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

// A patch out ahead turns sticky 1.5 s after it appears and goes 3 s later; whoever stands in it
// is caught, slowed, and let go when it goes.
TEST_F(TheFieldIsGlueGameTest, APatchAheadSticksWhoeverStepsInThenLetsGo) {
    AtTheFirstSnap();
    SnapAndStand();
    // Where the runner stood when the patch was laid.
    glm::vec3 runner{0.0f};
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            if (PatchOut()) return true;
            runner = Logic()->GetRunningback()->GetTransform().Position();
            return false;
        },
        120, "a patch"))
        << "within a second of the snap";
    const glm::vec3 patch = Patch()->GetTransform().Position();
    // 15 to 25 ahead of him, short of the far end (an Attempts goal starts at the 10, near it).
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 10);
    EXPECT_LE(patch.z, 64.0f);
    EXPECT_LE(patch.z - runner.z, 25.0f + 0.01f);
    EXPECT_TRUE(patch.z - runner.z >= 15.0f - 0.01f || patch.z == 64.0f) << patch.z << " for a runner at " << runner.z;
    EXPECT_FALSE(Patch()->IsSticky());
    Patch()->GetTransform().SetPosition(runner * glm::vec3(1, 0, 1));
    EXPECT_FALSE(FreeButtonInteractable());

    ASSERT_TRUE(testScene->RunUntil([this] { return Patch()->IsSticky(); }, 100, "sticky"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Runner()->IsStuck(); }, 10, "caught"));
    EXPECT_EQ(Runner()->TimesStuckCount(), 1);
    EXPECT_TRUE(FreeButtonInteractable()) << "the free button takes presses while he is stuck";
    testScene->Step(60);
    EXPECT_NEAR(Runner()->GlueSpeedModifier(), 0.5f, 0.03f) << "half his speed a second in";

    ASSERT_TRUE(testScene->RunUntil([this] { return !PatchOut(); }, 200, "the patch's end"));
    EXPECT_FALSE(Runner()->IsStuck()) << "its end lets go of him";
    EXPECT_EQ(Runner()->GlueSpeedModifier(), 1.0f);
    EXPECT_FALSE(FreeButtonInteractable());
    SetAxes(0.0f, 0.0f);
    RestoreTheDefence(*Logic()->formationHandler);
}

// Each press pulls his time stuck back to half a second at the most (his factor up to 0.75); left
// alone 2 s he stops, said once. A press while free does nothing.
TEST_F(TheFieldIsGlueGameTest, PressesLoosenAStuckRunnerAndHisStopIsSaidOnce) {
    AtTheFirstSnap();
    SnapAndStand();
    GlueRunningBack* runner = Runner();
    Game()->Overlay()->ButtonPressed();
    testScene->Step(1);
    EXPECT_FALSE(runner->IsStuck());
    EXPECT_FALSE(runner->IsFlashing()) << "a press while free does nothing";

    PatchUnderTheRunner();
    ASSERT_TRUE(testScene->RunUntil([runner] { return runner->IsStuck(); }, 120, "caught"));
    testScene->Step(18);  // 0.3 s
    const float early = runner->InGlueTime();
    Game()->Overlay()->ButtonPressed();
    testScene->Step(1);
    EXPECT_NEAR(runner->InGlueTime(), early + 1.0f / 60.0f, 0.02f) << "a press at 0.3 s changes nothing";
    EXPECT_TRUE(runner->IsFlashing()) << "but the hit flashes";
    ASSERT_NE(runner->Visuals(), nullptr);
    EXPECT_TRUE(runner->Visuals()->IsActiveSelf()) << "and he struggles";
    testScene->Step(30);
    EXPECT_FALSE(runner->Visuals()->IsActiveSelf()) << "for 0.3 s";
    EXPECT_FALSE(runner->IsFlashing()) << "the flash for 0.1 s";

    EXPECT_TRUE(Events("Event_Glue_Stopped").empty());
    ASSERT_TRUE(testScene->RunUntil([runner] { return runner->GlueSpeedModifier() <= 0.0f; }, 120, "his stop"));
    EXPECT_NEAR(runner->InGlueTime(), 2.0f, 0.02f);
    testScene->Step(20);
    EXPECT_EQ(Events("Event_Glue_Stopped").size(), 1u) << "once";
    ASSERT_TRUE(runner->IsStuck()) << "the patch lasts 3 s";
    Game()->Overlay()->ButtonPressed();
    testScene->Step(1);
    EXPECT_NEAR(runner->GlueSpeedModifier(), 0.75f, 0.01f) << "a press late in the glue: back to half a second stuck";
    RestoreTheDefence(*Logic()->formationHandler);
}

// A patch taken away early (the end of a play) takes its pending steps with it: the next patch
// turns sticky and goes on its own times.
TEST_F(TheFieldIsGlueGameTest, APatchRemovedEarlyLeavesNoTimersForTheNext) {
    AtTheFirstSnap();
    SnapAndStand();
    GlueZoneManager* manager = Manager();
    ASSERT_TRUE(testScene->RunUntil([this] { return PatchOut(); }, 120, "a patch"));
    testScene->Step(30);
    manager->Reset();
    EXPECT_FALSE(PatchOut());
    testScene->Step(30);
    const Runningback& back = *Logic()->GetRunningback();
    manager->SetupGlueInFrontOfPlayer(back, nullptr);
    // The first patch's sticky step would come now, 1.5 s after it appeared.
    testScene->Step(45);
    EXPECT_FALSE(Patch()->IsSticky()) << "1.5 s are the new patch's own";
    ASSERT_TRUE(testScene->RunUntil([this] { return Patch()->IsSticky(); }, 60, "sticky"));
    // The first patch's removal would come 3.5 s into the new one.
    testScene->Step(3 * 60 - 40);
    EXPECT_TRUE(PatchOut()) << "the new patch lasts its 3 s";
    ASSERT_TRUE(testScene->RunUntil([this] { return !PatchOut(); }, 60, "the patch's end"));
    RestoreTheDefence(*Logic()->formationHandler);
}

TEST(GlueZonePlacement, APatchLiesWholeOnTheField) {
    struct Case {
        glm::vec3 figure;
        float across, ahead;
        glm::vec3 patch;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, 0.5f, 0.0f, {0, 0, 15}},     {{0, 0, 0}, 1.0f, 1.0f, {15, 0, 25}},
        {{20, 0, 0}, 1.0f, 0.5f, {23.5f, 0, 20}}, {{-20, 0, 0}, 0.0f, 0.5f, {-23.5f, 0, 20}},
        {{0, 0, 45}, 0.5f, 1.0f, {0, 0, 64}},    {{0, 0, 60}, 0.5f, 0.0f, {0, 0, 64}},
    };
    for (const Case& c : cases) {
        const glm::vec3 at = GlueZoneManager::PlacementFor(c.figure, c.across, c.ahead);
        EXPECT_LT(glm::length(at - c.patch), 1e-4f) << c.figure.x << "," << c.figure.z << " -> " << at.x << "," << at.z;
    }
}

} // namespace
