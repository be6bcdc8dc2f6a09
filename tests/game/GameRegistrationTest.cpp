#include "framework/utils/EnumUtils.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace GameTesting;

// The games a player can start whose folders are still to come. Each game's folder takes its type
// off this list when it registers.
const std::set<ChallengeType> NotYetBuilt{
    ChallengeType::MovingEndZones,
    ChallengeType::Snowballfight,
};

std::string NameOf(ChallengeType type) { return std::string(*Zorvex::Tandrel::EnumUtils::GetName(type)); }

// Where a player starts a game: an arcade tile, this week's weekly game, or the first Play Now.
struct Start {
    ChallengeType type;
    std::shared_ptr<ChallengeGoalData> goal;  // none for the first-time tutorial
    std::string from;
};

class GameRegistrationTest : public GameFixture {
protected:
    // Every game the menus can start, with the goal record the menu would hand it.
    std::vector<Start> Starts() {
        std::vector<Start> starts;
        // The arcade's tiles: the practice games, types 0 to 6.
        for (int type = 0; type <= static_cast<int>(ChallengeType::Interception); ++type) {
            const auto challenge = static_cast<ChallengeType>(type);
            starts.push_back({challenge, root->ChallengeManager().GetPlayNowChallenge(challenge), "the arcade"});
        }
        // The weekly rotation: each week's goal record names its game.
        for (const auto& weekly : root->WeeklyChallengeManager()->WeeklyChallenges()) {
            const std::string path = fmt::format("{0}/{1}", WeeklyChallengeManager::WEEKLY_CHALLENGE_CHALLENGE_FOLDER,
                                                 weekly->ChallengeGoalDataPath);
            std::shared_ptr<ChallengeGoalData> goal = ChallengeGoalData::Load(path);
            if (goal) starts.push_back({goal->assignedChallengeType, goal, "the weekly rotation (" + weekly->WeeklyChallengeName + ")"});
            else ADD_FAILURE() << "no goal record at " << path;
        }
        starts.push_back({ChallengeType::Tutorial, nullptr, "the first Play Now"});
        return starts;
    }
};

TEST_F(GameRegistrationTest, EveryGameTheMenusStartIsRegisteredUnlessItsFolderIsStillToCome) {
    const std::vector<Start> starts = Starts();
    ASSERT_EQ(starts.size(), 7u + 12u + 1u) << "seven arcade tiles, twelve weekly games and the tutorial";
    std::set<ChallengeType> types;
    for (const Start& start : starts) {
        types.insert(start.type);
        EXPECT_EQ(root->ChallengeControllers().Contains(start.type), !NotYetBuilt.contains(start.type))
            << NameOf(start.type) << " from " << start.from
            << (NotYetBuilt.contains(start.type) ? " is registered: take it off the list" : " has no controller");
    }
    for (const ChallengeType type : NotYetBuilt) EXPECT_TRUE(types.contains(type)) << NameOf(type) << " is started nowhere";
}

TEST_F(GameRegistrationTest, ARegisteredGameReachesTheGameModeAndAnUnregisteredOneGoesBackToTheMenu) {
    for (const Start& start : Starts()) {
        SCOPED_TRACE(NameOf(start.type) + " from " + start.from);
        std::vector<std::any> arguments{std::any(start.goal), std::any(start.type)};
        if (start.type == ChallengeType::Tutorial) {
            arguments.emplace_back(MenuState::Arcade);
            arguments.emplace_back(true);
        }
        root->ModeManager()->ChangeMode<GameMode>(arguments);
        if (NotYetBuilt.contains(start.type)) {
            ASSERT_TRUE(RunUntilSettled<MenuMode>("back at the menu", 600));
            EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "No controller is registered for " + NameOf(start.type)));
            continue;
        }
        ASSERT_TRUE(RunUntilSettled<GameMode>("the game", 1200));
        EXPECT_NE(Current<GameMode>()->Controller(), nullptr);
        root->ModeManager()->ChangeMode<MenuMode>({});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("back at the menu", 600));
    }
}

} // namespace
