/*
 * Plays whole rounds of the weekly game through its controller: every test starts a new player,
 * skips the pictures and waits until play is in progress. From there a test either lets a scripted
 * child play, who reads the logic's lists and answers only with the stick axes and the Fire1
 * button, or it works the pools, pickups and teammates by hand to reach a rare state. Results are
 * read back from the logic's counts, the score data and the logged analytics events. Waits are
 * counted in frames, 60 to the second.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballController.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballLogic.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPowerPickUp.h"

#include "engine/render/Camera.h"
#include "framework/PoolManager.h"
#include "game/core/players/Runningback.h"
#include "game/data/services/ThemeManager.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/weekly/timed/TimedGame.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace WeeklyGameTesting;

namespace {

// The clock handed to the boot decides which weekly game PlayThisWeek opens, so the controller
// lookup in StartAsNewPlayer also checks that this week holds the expected game.
constexpr const char* FrozenTeammateFireballWeek = "2018-12-25 09:00";
using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;

class FrozenTeammateFireballGameTest : public WeeklyGameFixture {
protected:
    FrozenTeammateFireballController* Game() const { return Controller<FrozenTeammateFireballController>(); }
    FrozenTeammateFireballLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    // Follows Logic() without a null check, as Runner() does, so both may be used only once
    // StartAsNewPlayer has got through. Playing() does check, which lets it be polled while the
    // game is still coming up.
    FrozenTeammateFireballPower* Power() const { return Logic()->Power(); }
    Runningback& Runner() const { return *Logic()->GetRunningback(); }
    bool Playing() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // A new player from the home screen into the week's game: the weekly pictures, skipped, then
    // the countdown to GO.
    void StartAsNewPlayer() {
        BootNewPlayerOn(FrozenTeammateFireballWeek);
        ASSERT_TRUE(PlayThisWeek());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(testScene->RunUntil([this] { return PicturesShowing(); }, 600, "the pictures"));
        ASSERT_TRUE(ui.Tap("SkipButton"));
        ASSERT_TRUE(testScene->RunUntil([this] { return Playing(); }, 1200, "GO"));
    }

    void SteerTo(const glm::vec3& target) {
        // Height is dropped, so a pickup hanging above the ground does not shorten the stick's
        // push. From the origin to (3, 1.5, 4) the flat distance is 5 and the axes become 0.6 and
        // 0.8.
        glm::vec3 to = target - Runner().GetTransform().Position();
        to.y = 0.0f;
        // Close enough counts as there. Stopping here also keeps a zero vector out of normalize,
        // which would divide by its length of 0.
        if (glm::length(to) < 0.5f) {
            SetAxes(0, 0);
            return;
        }
        to = glm::normalize(to);
        SetAxes(to.x, to.z);
    }

    // What a child does: runs over a pickup while the power is spent, else runs at the nearest
    // teammate of the wave and taps the power button.
    void PlayAChild(int frame) {
        FrozenTeammateFireballLogic& logic = *Logic();
        const glm::vec3 from = Runner().GetTransform().Position();
        // Generic because pickups and teammates come in lists of different types that offer the
        // same calls. A bestDistance of -1 means nothing found yet, and the returned flag tells an
        // empty result from a target standing at the origin.
        auto nearest = [&from](const auto& list) {
            glm::vec3 best{0.0f};
            float bestDistance = -1.0f;
            for (const auto& ref : list) {
                const auto* item = ref.Get();
                // Skips references whose object is gone and copies that are switched off, since
                // neither can be run to.
                if (!item || !item->GetSceneObject().IsActiveInHierarchy()) continue;
                const float d = glm::distance(from, item->GetTransform().Position());
                if (bestDistance < 0.0f || d < bestDistance) {
                    best = item->GetTransform().Position();
                    bestDistance = d;
                }
            }
            return std::pair{best, bestDistance >= 0.0f};
        };
        // While the power is spent the button is let go on every frame, so a charge that ends in
        // the middle of a tap does not leave Fire1 held down.
        if (!Power()->PowerEnabled()) {
            if (const auto [at, found] = nearest(logic.PowerUps()); found) SteerTo(at);
            testScene->Input().SetButton("Fire1", false);
            return;
        }
        const auto [at, found] = nearest(logic.FrozenTeammates());
        // With no teammate left the axes keep their last direction, but the button goes up because
        // found is part of its condition. A tap is 3 frames down and 4 up: frames 0 to 2 press, 3
        // to 6 release, and frame 7 starts a new press, which makes 60 / 7 or about 8.6 taps a
        // second.
        if (found) SteerTo(at);
        // A tap about eight times a second once one is in reach.
        testScene->Input().SetButton("Fire1", found && glm::distance(from, at) < 18.0f && frame % 7 < 3);
    }

    int ActiveInPool(const Zorvex::Tandrel::PoolManager* pool) const {
        int active = 0;
        // Each test adds 0 or 1, and an empty reference counts as 0.
        for (const auto& copy : pool->Objects()) active += copy && copy->IsActiveSelf();
        return active;
    }
};

TEST_F(FrozenTeammateFireballGameTest, AChildChargesTheFireballsFreesTeammatesInWavesAndEndsOnThePostWeeklyScreen) {
    StartAsNewPlayer();
    EXPECT_EQ(Logic()->NumberOfFrozenTeammates(), 8) << "the first wave";
    EXPECT_EQ(Logic()->NumberOfPowerUps(), 2);
    EXPECT_EQ(root->ThemeManager()->ActiveTheme()->id, ThemeType::WinterWonderland) << "the winter field";
    EXPECT_EQ(Game()->Data()->multiplier(), 1);
    std::vector<int> added;
    // Notifications that carry no points are dropped, so the list ends up with one entry for each
    // time points were really added.
    Game()->Data()->OnScoreChange += [&added](int, int points) {
        if (points != 0) added.push_back(points);
    };
    int frame = 0;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            // The child acts inside the wait's condition, so he gets one decision per poll, and
            // the state is looked at after he has acted.
            PlayAChild(frame++);
            return Logic()->state() != GameState::InProgress;
        },
        61 * 60, "time up"));
    // The round can end with the button down and the stick pushed over. Both are cleared so they
    // do not carry on into the screens that follow.
    testScene->Input().SetButton("Fire1", false);
    SetAxes(0, 0);
    const int freed = Game()->TeammatesFreedInGame();
    // The first wave has 8, so a ninth teammate can only come from a later wave.
    ASSERT_GE(freed, 9) << "more than the first wave";
    // Each freed teammate must bring exactly one score change: a double score or a missed one
    // makes the two counts differ.
    EXPECT_EQ(static_cast<int>(added.size()), freed);
    for (const int points : added) EXPECT_TRUE(points % 20 == 0 && points >= 20 && points <= 100) << points;
    EXPECT_FALSE(Events(std::string(Keys::FrozenTeammateFireball_ClearWave)).empty()) << "a cleared wave brought the next";
    EXPECT_FALSE(Events(std::string(Keys::FrozenTeammateFireball_PowerEnd)).empty());

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, 60 * 15, "the post-weekly screen"));
    const auto over = LastEvent(std::string(Keys::FrozenTeammateFireball_GameOver));
    ASSERT_TRUE(over.has_value());
    // The event reports an exact count up to 24 and one shared label above it: 24 gives "24", 25
    // gives "24+".
    EXPECT_EQ(over->at("teammates"), freed > 24 ? "24+" : std::to_string(freed));
    EXPECT_EQ(over->at("replay"), "False");
}

TEST_F(FrozenTeammateFireballGameTest, NeverMoreThanTwoPickupsLieOnTheFieldAndOnlyThosePlacedCount) {
    StartAsNewPlayer();
    FrozenTeammateFireballLogic& logic = *Logic();
    // Takes pickups by raising their event and letting them die, without moving the runner. The
    // list is fetched again on every pass because a taken pickup leaves it, and an n of 0 takes
    // nothing.
    auto take = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const auto pickups = logic.PowerUps();
            ASSERT_FALSE(pickups.empty());
            auto* pickup = pickups.front().Get();
            pickup->OnPickup.Raise(pickup);
            pickup->Die();
        }
    };
    struct Case {
        int onField;
        int asked;
        int after;
    };
    // The cases run on one field, each starting from what the last one left, so their order
    // matters: onField may not be more than the previous after. In the second case one lies there
    // and two are asked for; that would make three, so none is placed, not even the one that would
    // fit.
    for (const Case c : {Case{2, 1, 2}, Case{1, 2, 1}, Case{1, 1, 2}, Case{0, 2, 2}, Case{0, 0, 0}, Case{0, -1, 0}}) {
        take(logic.NumberOfPowerUps() - c.onField);
        ASSERT_EQ(logic.NumberOfPowerUps(), c.onField);
        logic.SpawnPowerupPickup(c.asked);
        EXPECT_EQ(logic.NumberOfPowerUps(), c.after) << c.onField << " on the field, " << c.asked << " asked";
        EXPECT_EQ(static_cast<int>(logic.PowerUps().size()), c.after);
    }
    // Every pooled pickup busy: asking places none and counts none, so the next free one comes.
    take(logic.NumberOfPowerUps());
    // Remembers just the copies switched on here, so the release further down frees these and
    // touches nothing else.
    std::vector<Engine::SceneObject*> held;
    for (const auto& copy : logic.PowerUpPool()->Objects())
        if (!copy->IsActiveSelf()) {
            copy->SetActive(true);
            held.push_back(copy.Get());
        }
    logic.SpawnPowerupPickup(2);
    EXPECT_EQ(logic.NumberOfPowerUps(), 0) << "nothing was placed";
    // Switching the copies off makes them free for the pool again. The same request that placed
    // nothing before must now place two, which shows that the failed one left no false count
    // behind.
    for (Engine::SceneObject* object : held) object->SetActive(false);
    logic.SpawnPowerupPickup(2);
    EXPECT_EQ(logic.NumberOfPowerUps(), 2);
}

TEST_F(FrozenTeammateFireballGameTest, AWaveThePoolCannotFillIsAsBigAsWhatStandsAndItsEndBringsTheNext) {
    StartAsNewPlayer();
    FrozenTeammateFireballLogic& logic = *Logic();
    // All but three of the pooled teammates busy elsewhere.
    std::vector<Engine::SceneObject*> held;
    // The pool has 25 copies and 8 of them stand in the first wave, so 17 are free. Copies are
    // taken while held + 3 is below 17, which stops at 14 and leaves 3.
    for (const auto& copy : logic.TeammatePool()->Objects())
        if (!copy->IsActiveSelf() && held.size() + 3 < static_cast<size_t>(25 - logic.NumberOfFrozenTeammates())) {
            copy->SetActive(true);
            held.push_back(copy.Get());
        }
    // Free the first wave.
    for (int i = 0; i < 8; ++i) {
        // The front is asked for anew each time, because a freed teammate leaves the list and the
        // next one moves up.
        FrozenTeammate* teammate = logic.FrozenTeammates().front().Get();
        // The state is set before the freeing is reported, and no fireball is involved, so the
        // test depends only on how the logic counts.
        teammate->SetFrozenState(FrozenTeammate::FreezeState::Free);
        teammate->FreedFromIce();
    }
    // Teammates just freed still occupy their copies: 14 held and 8 freed make 22 of 25, so the
    // next wave gets 3.
    EXPECT_EQ(logic.NumberOfFrozenTeammates(), 3) << "the three the pool still had";
    EXPECT_EQ(static_cast<int>(logic.FrozenTeammates().size()), 3);
    for (int i = 0; i < 3; ++i) {
        FrozenTeammate* teammate = logic.FrozenTeammates().front().Get();
        teammate->SetFrozenState(FrozenTeammate::FreezeState::Free);
        teammate->FreedFromIce();
    }
    // One event for the wave of 8 and one for the wave of 3. If the logic had counted the short
    // wave as a full one, freeing three would not have ended it.
    EXPECT_EQ(Events(std::string(Keys::FrozenTeammateFireball_ClearWave)).size(), 2u) << "that wave is over too";
}

TEST_F(FrozenTeammateFireballGameTest, FiringAtACrowdForAMinuteWithThePoolRunningDryNeverRunsOutOfWaves) {
    StartAsNewPlayer();
    FrozenTeammateFireballLogic& logic = *Logic();
    // Fifteen of the pool's teammates kept out of play far off the field: the wave and the freed ones
    // still running off soon take all the rest.
    constexpr int Held = 15;
    // Counts only copies that were free when taken. Those of the standing wave are skipped, so the
    // total below comes to 8 + 15 = 23 and just 2 copies remain for the next wave.
    int held = 0;
    for (const auto& copy : logic.TeammatePool()->Objects()) {
        if (copy->IsActiveSelf() || held == Held) continue;
        copy->GetTransform().SetPosition({0.0f, 0.0f, -400.0f});
        copy->SetActive(true);
        ++held;
    }
    ASSERT_EQ(ActiveInPool(logic.TeammatePool()), 8 + Held);
    // A child who always has a charge: the power topped up every few seconds.
    int frame = 0;
    // Filled in once, at frame 1800 or 30 seconds into the round, so that the second half can be
    // judged by itself.
    int freedAtHalfTime = -1;
    int emptyPoolFrames = 0;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            // Every 240 frames is every 4 seconds, well inside a charge of 10 seconds. The child
            // therefore keeps firing and has no need to go for pickups.
            if (frame % 240 == 0) Power()->Activate(nullptr);
            PlayAChild(frame);
            // Adds one for each frame in which all 25 copies are in use, the state in which a new
            // wave finds nothing to place.
            emptyPoolFrames += ActiveInPool(logic.TeammatePool()) == 25;
            if (frame == 30 * 60) freedAtHalfTime = Game()->TeammatesFreedInGame();
            ++frame;
            return logic.state() != GameState::InProgress;
        },
        61 * 60, "time up"));
    testScene->Input().SetButton("Fire1", false);
    EXPECT_GT(emptyPoolFrames, 60) << "the pool ran dry again and again";
    EXPECT_GE(Game()->TeammatesFreedInGame(), freedAtHalfTime + 8) << "teammates kept coming in the second half";
    EXPECT_GE(Events(std::string(Keys::FrozenTeammateFireball_ClearWave)).size(), 3u);
}

TEST_F(FrozenTeammateFireballGameTest, TheArrowShowsOnlyWhileNoTeammateOfTheWaveIsOnScreen) {
    StartAsNewPlayer();
    testScene->Step(2);
    EXPECT_FALSE(Logic()->IsArrowShown()) << "the wave stands in front of him";
    // Up the field past the wave: the camera behind him looks away from it.
    Runner().GetTransform().SetPosition({30.0f, 0.0f, 85.0f});
    // The arrow is worked out from what the camera sees, so the moved runner needs a few frames
    // for the camera to follow him.
    testScene->Step(3);
    ASSERT_TRUE(Logic()->IsArrowShown());
    const Engine::Camera* camera = Engine::Camera::Main(Scene());
    ASSERT_NE(camera, nullptr);
    // A point behind the camera and to its left stays on the left.
    const glm::vec3 eye = camera->GetTransform().Position();
    // Ten units back and ten to the left. A plain perspective projection of a point behind the
    // camera mirrors it to the other side with a negative depth, which would send the arrow the
    // wrong way; hence the checks on both x and z below.
    const glm::vec3 behindLeft = eye - camera->GetTransform().Forward() * 10.0f - camera->GetTransform().Right() * 10.0f;
    const glm::vec3 projected = FrozenTeammateFireballLogic::WorldToScreenPointProjected(*camera, behindLeft);
    EXPECT_LT(projected.x, camera->PixelWidth() / 2.0f);
    EXPECT_GT(projected.z, 0.0f) << "brought in front of the camera";
}

TEST_F(FrozenTeammateFireballGameTest, TimeUpWhileAChargeRunsEndsTheGameWithoutAPowerEnd) {
    StartAsNewPlayer();
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->GameTimer() < 3.0f; }, 60 * 60, "the last seconds"));
    Power()->Activate(nullptr);
    // Counted after the activation and compared at the end, so power ends logged earlier in the
    // round make no difference.
    const size_t ends = Events(std::string(Keys::FrozenTeammateFireball_PowerEnd)).size();
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->state() == GameState::Idle; }, 4 * 60, "time up"));
    EXPECT_FALSE(Power()->PowerEnabled());
    // A charge of 10 seconds begun with under 3 seconds on the clock has about 7 left when time is
    // up. A charge that had run out, or been set to zero, would fail here.
    EXPECT_GT(Power()->TimeLeft(), 5.0f) << "the charge stopped where it stood";
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, 60 * 15, "the post-weekly screen"));
    EXPECT_EQ(Events(std::string(Keys::FrozenTeammateFireball_PowerEnd)).size(), ends);
}

} // namespace
