/*
 * Checks the mode in which defenders carry ice and the ball carrier throws fireballs at it. A test
 * attaches the mode to the running game's HUD, then drives it as a game would: PopulatePlay,
 * GiveBall, PlayStart, PlayComplete and at the end Cleanup. The carrier's power comes and goes
 * with each play, while the ice sources and the two pools belong to the mode and last across
 * plays. Removals are checked after a further frame.
 */
#include "game/data/database/DataManager.h"
#include "game/powers/effects/FireballPower.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/powers/modes/FireAndIceGameMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class FireAndIceGameModeTest : public PowerGameFixture {
protected:
    // Picks the free-standing ice out of the mode's one list, which also holds the defenders' ice,
    // and keeps the list's order. Empty references are skipped. The returned pointers own nothing
    // and must not be used once the mode has been cleaned up.
    static std::vector<const FreezeSource*> Obstacles(const FireAndIceGameMode& mode) {
        std::vector<const FreezeSource*> obstacles;
        for (const auto& ref : mode.FreezeSources())
            if (ref && ref->IsObstacle()) obstacles.push_back(ref.Get());
        return obstacles;
    }
};

TEST_F(FireAndIceGameModeTest, TheFieldTurnsToSnowAndEveryDefenderCarriesIce) {
    EnterGame();
    ASSERT_EQ(root->DataManager()->GetSelectedField(), "Normal");
    auto* mode = Attach<FireAndIceGameMode>(PowerupType::Fireballs);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(root->DataManager()->GetSelectedField(), "Snow");
    for (const Player* defender : game.defenders) {
        EXPECT_EQ(Count<FreezeSource>(*defender), 1);
        EXPECT_FLOAT_EQ(defender->speedModifier(), FireAndIceGameMode::DEFENDER_SPEED_MODIFIER);
    }
    EXPECT_EQ(mode->CurrentFireballPower(), nullptr) << "nobody has the ball yet";
}

TEST_F(FireAndIceGameModeTest, TheLevelPlacesIceObstaclesAndSizesTheIce) {
    struct Case {
        SuperheroModeDifficulty level;
        size_t obstacles;
        float obstacleMaximum;
        float defenderMaximum;
    };
    // Columns are level, number of obstacles, obstacle maximum and defender maximum. The sizes
    // don't rise at every level: obstacles stay at 18 for the first two, defenders at 12 for the
    // middle two.
    const Case cases[] = {{SuperheroModeDifficulty::Level1, 0, 18, 10},
                          {SuperheroModeDifficulty::Level2, 2, 18, 12},
                          {SuperheroModeDifficulty::Level3, 4, 20, 12},
                          {SuperheroModeDifficulty::Level4, 12, 22, 14}};
    EnterGame();
    // All levels run in one scene, so each round has to remove its mode completely before the next
    // one is attached.
    for (const Case& c : cases) {
        auto* mode = Attach<FireAndIceGameMode>(PowerupType::Fireballs, c.level);
        ASSERT_NE(mode, nullptr);
        const auto obstacles = Obstacles(*mode);
        EXPECT_EQ(obstacles.size(), c.obstacles);
        for (const FreezeSource* obstacle : obstacles) {
            EXPECT_FLOAT_EQ(obstacle->MaxRadius(), c.obstacleMaximum);
            EXPECT_FLOAT_EQ(obstacle->Radius(), c.obstacleMaximum);
            EXPECT_TRUE(obstacle->GetTransform().IsChildOf(mode->ObstacleObject()->GetTransform()));
        }
        for (const Player* defender : game.defenders) {
            const FreezeSource* ice = nullptr;
            // A defender's ice is recognised by sitting on the very same scene object, which tells
            // it apart from the obstacles in the same list.
            for (const auto& ref : mode->FreezeSources())
                if (ref && &ref->GetSceneObject() == &defender->GetSceneObject()) ice = ref.Get();
            ASSERT_NE(ice, nullptr);
            EXPECT_FLOAT_EQ(ice->MaxRadius(), c.defenderMaximum);
        }
        if (c.level == SuperheroModeDifficulty::Level3) {
            // Index 1 relies on the order in which the mode places its obstacles; a change of that
            // order shows up here.
            EXPECT_NEAR(obstacles[1]->GetTransform().Position().x, -19.0f, 1e-4f);
            EXPECT_NEAR(obstacles[1]->GetTransform().Position().y, 0.1f, 1e-4f);
            EXPECT_NEAR(obstacles[1]->GetTransform().Position().z, -12.0f, 1e-4f);
        }
        // Cleanup comes before Destroy, with a frame between, so that the mode can still be asked
        // whether its obstacle object has gone.
        mode->Cleanup();
        Step();
        EXPECT_EQ(mode->ObstacleObject(), nullptr);
        Scene().Destroy(*mode);
        Step();
    }
}

TEST_F(FireAndIceGameModeTest, TheCarrierGetsTheFireballPowerUntilThePlayEndsAndAKickerNever) {
    EnterGame();
    auto* mode = Attach<FireAndIceGameMode>(PowerupType::Fireballs, SuperheroModeDifficulty::Level2);
    ASSERT_NE(mode, nullptr);
    mode->PopulatePlay({});
    // The kicker holds the ball but must get no power, which also keeps the button off after the
    // next frame.
    game.kicker->GiveBall(game.ball);
    EXPECT_EQ(mode->CurrentFireballPower(), nullptr);
    EXPECT_EQ(Count<FireballPower>(*game.kicker), 0);
    Step();
    EXPECT_FALSE(SpecialPowerButton::IsEnabled(Scene())) << "no fireball power: no button";

    game.runningback->GiveBall(game.ball);
    mode->PlayStart();
    FireballPower* power = mode->CurrentFireballPower();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(&power->GetSceneObject(), &game.runningback->GetSceneObject());
    EXPECT_TRUE(power->PowerEnabled());
    // Six defenders and the two obstacles of Level2 make eight targets.
    EXPECT_EQ(power->PossibleTargets().size(), 6u + 2u) << "the defenders' ice, then the obstacles'";
    Step();
    EXPECT_TRUE(SpecialPowerButton::IsEnabled(Scene()));
    for (const auto& ref : mode->FreezeSources()) {
        EXPECT_TRUE(ref->CanRegenerate());
        // The list holds the carrier alone, although four players are on offense.
        ASSERT_EQ(ref->PlayersAffectedBySlowdown().size(), 1u);
        EXPECT_EQ(ref->PlayersAffectedBySlowdown()[0].Get(), game.runningback) << "the ice slows the carrier";
    }

    mode->PlayComplete();
    Step();
    EXPECT_EQ(Count<FireballPower>(*game.runningback), 0);
    EXPECT_EQ(mode->CurrentFireballPower(), nullptr);
    for (const auto& ref : mode->FreezeSources()) EXPECT_FALSE(ref->CanRegenerate()) << "no regrowth until the next snap";
}

TEST_F(FireAndIceGameModeTest, EveryPlayFiresFromTheSamePoolsAndCleanupRemovesThem) {
    EnterGame();
    auto* mode = Attach<FireAndIceGameMode>(PowerupType::Fireballs, SuperheroModeDifficulty::Level3);
    ASSERT_NE(mode, nullptr);
    // Several plays in a row show whether a play adds pools of its own. PoolSize sums pools of the
    // same name, so a second one would give 50 instead of 25.
    for (int play = 0; play < 4; ++play) {
        mode->PopulatePlay({});
        game.runningback->GiveBall(game.ball);
        mode->PlayStart();
        ASSERT_NE(mode->CurrentFireballPower(), nullptr);
        EXPECT_EQ(mode->CurrentFireballPower()->FireballPool(), mode->FireballPool());
        mode->CurrentFireballPower()->OnSpecialPowerPressed();
        // Half a second after the press the play is ended, so each round goes through PlayComplete
        // soon after firing.
        StepSeconds(0.5);
        mode->PlayComplete();
        Step();
        EXPECT_EQ(PoolSize("Fireball Pool"), 25) << "play " << play;
        EXPECT_EQ(PoolSize("Explosion Pool"), 25) << "play " << play;
    }
    mode->Cleanup();
    Step();
    // -1 means that no pool of that name is left, whereas 0 would mean an empty one.
    EXPECT_EQ(PoolSize("Fireball Pool"), -1);
    EXPECT_EQ(PoolSize("Explosion Pool"), -1);
}

} // namespace
