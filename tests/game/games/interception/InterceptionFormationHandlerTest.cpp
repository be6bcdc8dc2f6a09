/*
 * Lines up a formation built from the template on a baked field and drives its handler through
 * set-up, snap and reset. A test calls Build first, which fills in the field and logic pointers
 * that the fixture's accessors read. SetupFormation then gives defenders their positions,
 * BeginPlayMotion hands out blocks, runs and the linebacker's chase, and Reset ends the play and
 * frees the positions. The checks read the handler's own lists, so they depend on the order in
 * which a formation names its positions.
 */
#include "tests/game/core/players/PlayerField.h"

#include "engine/core/Log.h"
#include "game/core/field/Field.h"
#include "game/core/players/Receiver.h"
#include "game/games/interception/InterceptionLogic.h"
#include "game/games/interception/templates/InterceptionFormation.h"

#include <glm/geometric.hpp>

#include <vector>

namespace PlayersTest {
namespace {

using namespace Zorvex::Project;
using Spot = InterceptionFormationHandler::DefensivePositions;
using Formation = InterceptionFormationHandler::DefensiveFormation;

// The interception formation's template on a small baked field, its handler initialised on the
// logic as the game does; the field's markers put the goal lines at z = +-75.
class InterceptionFormation : public PlayerField {
protected:
    // The markers come before the Field that takes them, and the field before Initialize, which
    // receives it. The resize cuts the layout's list or fills it up with spots at (20, 0, 20), so
    // Build(4) and Build(7) give too few or too many defenders for a formation of six positions.
    void Build(size_t defenders = 6) {
        auto& stadium = Scene().CreateObject("Stadium");
        Field::Parts parts;
        // The end zones are 15 deep here, from 75 to 90. The addresses outlive this function
        // because the scene holds the marker objects.
        parts.fullFieldTopLeft = &Marker("FullTopLeft", {-35.625f, 0, 90});
        parts.fullFieldBottomRight = &Marker("FullBottomRight", {35.625f, 0, -90});
        parts.innerFieldTopLeft = &Marker("InnerTopLeft", {-35.625f, 0, 75});
        parts.innerFieldBottomRight = &Marker("InnerBottomRight", {35.625f, 0, -75});
        field = stadium.AddComponent<Field>();
        field->SetParts(parts);
        Templates::InterceptionFormationLayout layout;
        layout.defenders.resize(defenders, glm::vec3(20, 0, 20));
        logic = Templates::BuildInterceptionFormation(Scene(), layout).GetComponent<InterceptionLogic>();
        handler().Initialize(*logic, field);
        test.Step();
    }
    Engine::SceneObject& Marker(const char* name, const glm::vec3& at) {
        auto& marker = Scene().CreateObject(name);
        marker.GetTransform().SetPosition(at);
        return marker;
    }
    // Reaches through logic, which is null until Build has run.
    InterceptionFormationHandler& handler() { return logic->_formationHandler; }
    // Index order is the order in which a formation fills its positions. Nothing checks i here, so
    // it must be below the number Build was given.
    Player& Defender(size_t i) { return *handler()._defense[i]; }
    // The enum value is the index, so the markers must stay in the order of DefensivePositions.
    glm::vec3 MarkerAt(Spot spot) { return handler().markers[static_cast<size_t>(spot)]->GetTransform().Position(); }

    Field* field = nullptr;
    InterceptionLogic* logic = nullptr;
};

TEST_F(InterceptionFormation, TheTemplateHasSixDefendersSevenAttackersTheCornerbackAndTwelveMarkers) {
    Build();
    EXPECT_EQ(handler()._defense.size(), 6u);
    EXPECT_EQ(handler().Offense().size(), 7u);
    for (const auto& attacker : handler().Offense()) EXPECT_NE(attacker.Get(), nullptr);
    EXPECT_NE(handler()._cornerBack.Get(), nullptr);
    for (const auto& marker : handler().markers) EXPECT_NE(marker.Get(), nullptr);
    // 6 defenders, 7 attackers and the cornerback; the receiver checked next is one of the seven
    // and adds nobody.
    EXPECT_EQ(logic->Players().size(), 14u);
    EXPECT_EQ(logic->_receiver.Get(), handler()._offenseRightReceiver.Get());
    EXPECT_NE(logic->_camSnapPoint.Get(), nullptr);
    EXPECT_NE(logic->ballObject(), nullptr);
    // The offence attacks up the field; the player's defence faces it.
    EXPECT_GT(logic->_quarterBack->GetTransform().Forward().z, 0.9f);
    // For a unit vector, z below -0.9 allows a turn of about 26 degrees from straight down the
    // field.
    EXPECT_LT(handler()._cornerBack->GetTransform().Forward().z, -0.9f);
    EXPECT_LT(Defender(0).GetTransform().Forward().z, -0.9f);
}

TEST_F(InterceptionFormation, CentrePutsDefenderIOnItsIthPositionAndASecondSetUpAddsNoSecondEntry) {
    Build();
    // The order is part of the check: entry i is where defender i must stand.
    const Spot centre[] = {Spot::LinebackerFarLeft, Spot::ScrimmageFarRight, Spot::ScrimmageFarLeft,
                           Spot::ScrimmageLeft,     Spot::ScrimmageCentre,   Spot::ScrimmageRight};
    // No Reset between the rounds, so a set-up that appended its positions again would show twelve
    // entries in the second.
    for (int round = 0; round < 2; ++round) {
        handler().SetupFormation(Formation::Centre);
        ASSERT_EQ(handler().TakenPositions(), std::vector<Spot>(std::begin(centre), std::end(centre)));
        for (size_t i = 0; i < std::size(centre); ++i) {
            EXPECT_EQ(handler().DefenderOn(centre[i]), &Defender(i));
            EXPECT_LT(glm::distance(Defender(i).GetTransform().Position(), MarkerAt(centre[i])), 1e-4f);
        }
    }
    // Another formation before the reset moves them, and maps none of them again.
    handler().SetupFormation(Formation::Deep);
    // Defender 0 moves from the far-left to the left linebacker spot, while the count stays at
    // six.
    EXPECT_EQ(handler().TakenPositions().size(), 6u);
    EXPECT_LT(glm::distance(Defender(0).GetTransform().Position(), MarkerAt(Spot::LinebackerLeft)), 1e-4f);
}

TEST_F(InterceptionFormation, ASevenPositionFormationWithSixDefendersLeavesItsLastPositionEmpty) {
    Build();
    handler().SetupFormation(Formation::Default);
    EXPECT_EQ(handler().TakenPositions().size(), 6u);
    EXPECT_EQ(handler().DefenderOn(Spot::ScrimmageFarRight), nullptr);
    // Index 5 is the last defender, so the seventh position finds nobody and reads as null.
    EXPECT_EQ(handler().DefenderOn(Spot::ScrimmageRight), &Defender(5));
}

TEST_F(InterceptionFormation, FewerDefendersThanPositionsStillLineUpAndPlay) {
    Build(4);
    EXPECT_TRUE(test.Log().Contains(Engine::LogLevel::Warning, "4 defenders of the 6"));
    handler().SetupFormation(Formation::Centre);
    // Centre's first four positions are filled, the far-left linebacker among them, so one
    // linebacker routine still runs. ScrimmageCentre is the fifth and stays empty.
    ASSERT_EQ(handler().TakenPositions().size(), 4u);
    handler().BeginPlayMotion({-10, 0, 40});
    test.Step(10);
    EXPECT_EQ(handler().LinebackerRoutineCount(), 1);
    EXPECT_TRUE(handler().IsGoingForTheRunner());
    EXPECT_EQ(handler().DefenderOn(Spot::ScrimmageCentre), nullptr);
}

TEST_F(InterceptionFormation, ADefenderBeyondTheFormationsPositionsStaysWhereHeStands) {
    Build(7);
    // A copy, not a reference, so a later move of the defender cannot change what he is compared
    // with.
    const glm::vec3 before = Defender(6).GetTransform().Position();
    handler().SetupFormation(Formation::Centre);
    EXPECT_EQ(handler().TakenPositions().size(), 6u);
    EXPECT_LT(glm::distance(Defender(6).GetTransform().Position(), before), 1e-4f);
    handler().BeginPlayMotion({-10, 0, 40});
    EXPECT_EQ(handler().LinebackerRoutineCount(), 1);
}

TEST_F(InterceptionFormation, AtTheSnapTheLinemenBlockTheirManTheLinebackerFollowsTheQuarterbackAndTheRunnerGoes) {
    Build();
    handler().SetupFormation(Formation::Centre);
    const glm::vec3 landing{-10, 0, 40};
    handler().BeginPlayMotion(landing);
    test.Step();
    InterceptionFormationHandler& h = handler();
    // Only the far-left linebacker runs the linebacker routine; 300 yards are never between him and
    // the quarterback, so he follows him at once.
    EXPECT_EQ(h.LinebackerRoutineCount(), 1);
    // The index follows Centre's order: defender 1 stands at ScrimmageFarRight and so blocks the
    // far-right attacker.
    EXPECT_EQ(Defender(1).ImpedeTarget(), h._offenseFarRight.Get());
    EXPECT_EQ(Defender(2).ImpedeTarget(), h._offenseFarLeft.Get());
    EXPECT_EQ(Defender(3).ImpedeTarget(), h._offenseLeft.Get());
    EXPECT_EQ(Defender(4).ImpedeTarget(), h._quarterback.Get());
    EXPECT_EQ(Defender(5).ImpedeTarget(), h._offenseRight.Get());
    EXPECT_EQ(h._offenseFarLeft->ImpedeTarget(), h.DefenderOn(Spot::ScrimmageFarLeft));
    EXPECT_EQ(h._offenseLeft->ImpedeTarget(), h.DefenderOn(Spot::ScrimmageLeft));
    EXPECT_EQ(h._offenseRight->ImpedeTarget(), h.DefenderOn(Spot::ScrimmageRight));
    EXPECT_EQ(h._offenseFarRight->ImpedeTarget(), h.DefenderOn(Spot::ScrimmageFarRight));
    // This pairing is one-sided: the centre defender goes for the quarterback, who blocks nobody,
    // while the four pairs above hold both ways.
    EXPECT_EQ(h._quarterback->ImpedeTarget(), nullptr);
    EXPECT_EQ(h.TargetLocation(), landing);
    const float before = glm::distance(h._offenseRightReceiver->GetTransform().Position(), landing);
    test.Step(60);
    EXPECT_LT(glm::distance(h._offenseRightReceiver->GetTransform().Position(), landing), before - 3.0f)
        << "the right receiver runs to where the pass comes down";
}

TEST_F(InterceptionFormation, TheLeftReceiverBlocksTheLeftOrRightScrimmageDefenderHalfTheTimeEach) {
    Build();
    int left = 0;
    int right = 0;
    constexpr int Plays = 200;
    for (int i = 0; i < Plays; ++i) {
        handler().SetupFormation(Formation::Centre);
        handler().BeginPlayMotion({-10, 0, 40});
        // Read with no frame stepped since BeginPlayMotion, so the choice must be made inside that
        // call, and before Reset frees the positions.
        const Player* blocked = handler()._offenseLeftReceiver->ImpedeTarget();
        left += blocked == handler().DefenderOn(Spot::ScrimmageLeft) ? 1 : 0;
        right += blocked == handler().DefenderOn(Spot::ScrimmageRight) ? 1 : 0;
        handler().Reset();
    }
    // Together the counts must make up every play: a play with no block, or a block on someone
    // else, would leave the sum short.
    EXPECT_EQ(left + right, Plays);
    // With even odds 200 plays give about 100 each, with a deviation of about 7. The bound of 60
    // lies more than five deviations away, so chance alone hardly fails it.
    EXPECT_GT(left, Plays * 3 / 10);
    EXPECT_GT(right, Plays * 3 / 10);
}

TEST_F(InterceptionFormation, AResetBeforeThePlayStopsNothingAndLeavesEveryoneIdle) {
    Build();
    handler().SetupFormation(Formation::Centre);
    handler().Reset();
    EXPECT_TRUE(handler().TakenPositions().empty());
    EXPECT_FALSE(handler().IsGoingForTheRunner());
    for (const auto& ref : logic->Players()) EXPECT_EQ(AnimatorState(*ref), static_cast<int>(Character::AnimState::Idle));
    // And after a play: the chase over, the positions free for the next set-up.
    handler().SetupFormation(Formation::Centre);
    handler().BeginPlayMotion({-10, 0, 40});
    // Thirty frames let the chase get under way, so this Reset has a running routine to stop,
    // unlike the first.
    test.Step(30);
    handler().Reset();
    EXPECT_FALSE(handler().IsGoingForTheRunner());
    EXPECT_EQ(handler().LinebackerRoutineCount(), 0);
    handler().SetupFormation(Formation::Centre);
    EXPECT_EQ(handler().TakenPositions().size(), 6u);
}

} // namespace
} // namespace PlayersTest
