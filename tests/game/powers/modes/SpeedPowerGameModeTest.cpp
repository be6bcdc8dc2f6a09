/*
 * Exercises the speed mode through its play cycle: set-up, populating, play start, catches, enemy
 * waves, play completion and cleanup. Boosts follow the ball, so the tests hand it to a player and
 * then read the mode's current boost again. Waves take enemies from a pool owned by the mode, and
 * the tests look at the pool's active objects to see who is on the field. A new populate call
 * clears those enemies, while the pools themselves last until cleanup.
 */
#include "game/powers/SpeedBoost.h"
#include "game/powers/modes/SpeedPowerGameMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class SpeedPowerGameModeTest : public PowerGameFixture {
protected:
    // Enemies taken from the pool and standing on the field now.
    std::vector<Player*> Enemies(const SpeedPowerGameMode& mode) const {
        // The pool lists its idle objects as well, so the active flag is what separates an enemy
        // on the field from one waiting for reuse. Empty references are skipped.
        std::vector<Player*> enemies;
        for (const auto& ref : mode.PlayerPool()->Objects())
            if (ref && ref->IsActiveSelf()) enemies.push_back(ref->GetComponentInChildren<Player>(true));
        return enemies;
    }
};

TEST_F(SpeedPowerGameModeTest, TheLevelSetsTheWaves) {
    struct Case {
        SuperheroModeDifficulty level;
        float interval;
        int enemies;
        float halfWidth;
    };
    // In the first four rows the half width is 8.75 for each enemy: 2 give 17.5, 3 give 26.25 and
    // 4 give 35. The last row casts a raw 7 instead of using a named level and expects the
    // fallback values, whose width of 40 doesn't follow that rule.
    const Case cases[] = {{SuperheroModeDifficulty::Level1, 10.0f, 2, 17.5f},
                          {SuperheroModeDifficulty::Level2, 6.0f, 2, 17.5f},
                          {SuperheroModeDifficulty::Level3, 5.0f, 3, 26.25f},
                          {SuperheroModeDifficulty::Level4, 3.0f, 4, 35.0f},
                          {static_cast<SuperheroModeDifficulty>(7), 5.0f, 3, 40.0f}};
    EnterGame();
    for (const Case& c : cases) {
        auto* mode = Attach<SpeedPowerGameMode>(PowerupType::Speed, c.level);
        ASSERT_NE(mode, nullptr);
        EXPECT_FLOAT_EQ(mode->NextEnemyTeleportTimerMax(), c.interval);
        EXPECT_EQ(mode->NumEnemiesToSpawn(), c.enemies);
        EXPECT_FLOAT_EQ(mode->SpawnWidth(), c.halfWidth);
        // Each level is read from a newly attached mode, so the old one is cleaned up, destroyed
        // and given a frame to go before the next is made.
        mode->Cleanup();
        Scene().Destroy(*mode);
        Step();
    }
    // The field limits are 35 to each side and 72 to each end, and the height is flattened to 0: a
    // y of 3 comes back as 0.
    EXPECT_EQ(SpeedPowerGameMode::ClampPositionToField({50, 3, 100}), glm::vec3(35, 0, 72));
    EXPECT_EQ(SpeedPowerGameMode::ClampPositionToField({-50, 0, -100}), glm::vec3(-35, 0, -72));
}

TEST_F(SpeedPowerGameModeTest, TheRunnerIsBoostedAtSetUpAndACatchingReceiverBurstsAtOnce) {
    EnterGame();
    auto* mode = Attach<SpeedPowerGameMode>(PowerupType::Speed, SuperheroModeDifficulty::Level1);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->CurrentSpeedBoost(), nullptr);
    // Nobody has been given the ball yet, so the runner's boost comes from the set-up alone.
    EXPECT_EQ(mode->CurrentSpeedBoost()->GetPlayer(), game.runningback);
    EXPECT_TRUE(mode->CurrentSpeedBoost()->PowerEnabled());
    EXPECT_FALSE(mode->CurrentSpeedBoost()->PowerActive()) << "the runner's boost waits for its press";

    mode->PlayStart();
    game.receiver->GiveBall(game.ball);
    // The pointer must be fetched again after the catch, because the current boost now belongs to
    // the receiver. His is active without a press, unlike the runner's.
    SpeedBoost* burst = mode->CurrentSpeedBoost();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->GetPlayer(), game.receiver);
    EXPECT_TRUE(burst->PowerActive());
    // No frame has run since the catch, so the timer still holds its full interval.
    EXPECT_FLOAT_EQ(mode->NextEnemyTeleportTimer(), mode->NextEnemyTeleportTimerMax()) << "the burst calls a wave";
}

TEST_F(SpeedPowerGameModeTest, APlayerGivenTheBallAgainCarriesOneBoost) {
    EnterGame();
    auto* mode = Attach<SpeedPowerGameMode>(PowerupType::Speed);
    ASSERT_NE(mode, nullptr);
    mode->PlayStart();
    game.runningback->GiveBall(game.ball);
    game.runningback->GiveBall(game.ball);
    // The count waits for a frame, so a boost whose removal is deferred isn't counted beside the
    // one that stays.
    Step();
    EXPECT_EQ(Count<SpeedBoost>(*game.runningback), 1);
    EXPECT_EQ(mode->CurrentSpeedBoost()->GetPlayer(), game.runningback);
}

TEST_F(SpeedPowerGameModeTest, AWaveTeleportsEnemiesAheadOfTheCarrierWhoBlinkInAndChaseHim) {
    EnterGame();
    auto* mode = Attach<SpeedPowerGameMode>(PowerupType::Speed, SuperheroModeDifficulty::Level4);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->PlayerPool(), nullptr);
    mode->PopulatePlay({});
    mode->PlayStart();
    game.runningback->GiveBall(game.ball);
    // Copied before the wave, since the runner and his enemies may move during the two seconds
    // that follow.
    const glm::vec3 carrier = game.runningback->GetTransform().Position();
    mode->TeleportEnemies();
    StepSeconds(2.0);  // four arrivals a little apart, each 0.6 s of blinks
    const auto enemies = Enemies(*mode);
    ASSERT_EQ(enemies.size(), 4u);
    for (const Player* enemy : enemies) {
        const glm::vec3 at = enemy->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 35.0f);
        // The bound is 30 ahead of the carrier, capped at the field's end, less 15 for the chase.
        // A carrier at z 0 gives 30 - 15 = 15, and one at z 50 gives 72 - 15 = 57.
        EXPECT_GE(at.z, std::min(carrier.z + 30.0f, 72.0f) - 15.0f) << "ahead of the carrier (he chases him since)";
        ASSERT_NE(enemy->VisualMesh(), nullptr);
        EXPECT_TRUE(enemy->VisualMesh()->IsActiveSelf()) << "shown once the blinks are over";
        EXPECT_EQ(enemy->teamAffiliation, Character::PlayerTeam::Visitor);
    }

    mode->PlayComplete();
    Step();
    for (const Player* enemy : Enemies(*mode)) EXPECT_EQ(enemy->animState(), Character::AnimState::Idle) << "frozen in place";
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (Player* player : {static_cast<Player*>(game.runningback), static_cast<Player*>(game.quarterback),
                           static_cast<Player*>(game.receiver), static_cast<Player*>(game.kicker)})
        EXPECT_EQ(Count<SpeedBoost>(*player), 0) << player->Name();
    EXPECT_FLOAT_EQ(mode->NextEnemyTeleportTimer(), 0.0f);
    EXPECT_FALSE(SpecialPowerButton::IsEnabled(Scene())) << "no boost, no button until someone gets the ball";
    // The boosts were removed with the play, so the button can only return if this catch makes a
    // new one.
    game.runningback->GiveBall(game.ball);
    Step();
    EXPECT_TRUE(SpecialPowerButton::IsEnabled(Scene()));
    mode->PopulatePlay({});
    EXPECT_TRUE(Enemies(*mode).empty()) << "a new play starts without enemies";
}

TEST_F(SpeedPowerGameModeTest, ThePoolsAreMadeOncePerModeAndGoWithItsCleanup) {
    EnterGame();
    auto* mode = Attach<SpeedPowerGameMode>(PowerupType::Speed, SuperheroModeDifficulty::Level4);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(PoolSize("Player Pool"), 50);
    EXPECT_EQ(PoolSize("Teleport FX Pool"), 200);
    // Three plays with waves of four would show a pool that is made again or grows with each play,
    // as the sizes are compared with those at set-up.
    for (int play = 0; play < 3; ++play) {
        mode->PopulatePlay({});
        mode->PlayStart();
        game.runningback->GiveBall(game.ball);
        mode->TeleportEnemies();
        StepSeconds(1.0);
        mode->PlayComplete();
        Step();
    }
    EXPECT_EQ(PoolSize("Player Pool"), 50);
    EXPECT_EQ(PoolSize("Teleport FX Pool"), 200);
    mode->Cleanup();
    Step();
    // The helper answers -1 here, which tells a pool that is gone from one that is merely empty.
    EXPECT_EQ(PoolSize("Player Pool"), -1);
    EXPECT_EQ(PoolSize("Teleport FX Pool"), -1);
}

} // namespace
