#include "game/core/players/Cornerback.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "tests/game/core/logic/LogicTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Zorvex::Project;
using LogicTesting::TestLogic;
using Role = Templates::FormationRole<TestLogic>;

// A formation is its logic, a table of roles and the ball: every figure stands where its role
// says, facing the way its side plays, and reaches the logic in table order.
TEST(Formation, EveryRoleStandsInItsPlaceAndReachesTheLogicInOrder) {
    TestSupport::TestScene test;
    Engine::Scene& scene = test.GetScene();
    TestLogic& logic = Templates::StartFormation<TestLogic>(scene, "TestFormation");
    std::vector<Runningback*> runners;
    const std::vector<Role> roles{
        Role::Of<Runningback>("Runner", {0, 0, -9}, Character::PlayerTeam::Home,
                              [&runners](TestLogic&, Runningback& runner) { runners.push_back(&runner); }),
        // A role with a figure factory of its own, and nothing for the logic to take.
        Role{"Corner", {6, 0, 12}, Character::PlayerTeam::Visitor,
             [](Engine::Scene& s, const std::string& name, Engine::Transform* parent) -> Player& {
                 return Templates::BuildPlayerFigure<Cornerback>(s, name, parent);
             },
             {}},
    };
    Templates::PlaceFigures<TestLogic>(scene, logic, roles);
    Templates::PlaceBall(scene, logic, {0, 0.25f, -0.6f});

    EXPECT_EQ(logic.GetSceneObject().Name(), "TestFormation");
    ASSERT_EQ(logic.Players().size(), 2u);
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(logic.Players()[0].Get(), runners[0]);
    const Player* corner = logic.Players()[1].Get();
    ASSERT_NE(dynamic_cast<const Cornerback*>(corner), nullptr);
    for (size_t i = 0; i < roles.size(); ++i) {
        const Player& player = *logic.Players()[i].Get();
        EXPECT_EQ(player.GetSceneObject().Name(), roles[i].name);
        EXPECT_EQ(player.GetTransform().Parent(), &logic.GetTransform());
        EXPECT_EQ(player.GetTransform().LocalPosition(), roles[i].at);
        EXPECT_EQ(player.teamAffiliation, roles[i].side);
    }
    EXPECT_GT(runners[0]->GetTransform().Forward().z, 0.99f) << "the offence faces the goal it attacks";
    EXPECT_LT(corner->GetTransform().Forward().z, -0.99f) << "the defence faces the offence";
    ASSERT_NE(logic.ballObject(), nullptr);
    EXPECT_EQ(logic.ballObject()->GetTransform().Parent(), &logic.GetTransform());
}

} // namespace
