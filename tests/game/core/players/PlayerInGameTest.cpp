/*
 * Tests the parts of a player that need the running game around him: the main camera a scorer
 * turns to and the power mode a ball carrier shows. The shell is built first, then figures are put
 * into its scene and stepped once before they are used.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "tests/game/shell/ShellFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace PlayersTest {
namespace {

using namespace Zorvex::Project;

class PlayerInGame : public ShellTesting::ShellFixture {
protected:
    // Templates and first-run flags are set before Build. The camera is asserted here because a
    // test dereferences it without a check.
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_NE(root->mainCamera(), nullptr);
    }
};

// The scorer turns to the camera, which stands high above and behind the field, without leaning.
TEST_F(PlayerInGame, AScorerTurnsUprightToTheMainCamera) {
    Engine::Transform& eye = root->mainCamera()->GetTransform();
    eye.SetPosition({12, 20, 40});
    Player& scorer = Templates::BuildPlayerFigure<Player>(Scene(), "Scorer");
    scorer.GetTransform().SetPosition({0, 0, 70});
    testScene->Step();
    scorer.Touchdown();
    const glm::vec3 forward = scorer.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    // The expected direction is flattened before it is normalised. From (0, 0, 70) to the camera
    // at (12, 20, 40) is (12, 20, -30), flattened (12, 0, -30), which gives about (0.37, 0,
    // -0.93).
    glm::vec3 toCamera = eye.Position() - scorer.GetTransform().Position();
    toCamera.y = 0;
    toCamera = glm::normalize(toCamera);
    EXPECT_GT(glm::dot(forward, toCamera), 0.999f);
    EXPECT_EQ(scorer.animState(), Character::AnimState::Celebrate);
}

// The power of the current power mode goes to the figure's animator with the ball.
TEST_F(PlayerInGame, TheBallCarrierShowsTheCurrentPower) {
    Player& carrier = Templates::BuildPlayerFigure<Player>(Scene(), "Carrier");
    auto* ball = Scene().CreateObject("Ball").AddComponent<Engine::MeshRenderer>();
    testScene->Step();
    // The power state is static and outlives this test, so it is saved here and put back right
    // after GiveBall. The check below then also shows that the animator kept the value it was
    // given.
    const UserDefines::PowerupType before = SuperheroGameMode::superpowerState;
    SuperheroGameMode::superpowerState = UserDefines::PowerupType::Flight;
    carrier.GiveBall(ball);
    SuperheroGameMode::superpowerState = before;
    EXPECT_EQ(carrier.GetAnimator()->GetInteger(Character::POWERUP_ANIMATOR_STATE),
              static_cast<int>(UserDefines::PowerupType::Flight));
    EXPECT_EQ(GameMode::GetBallCarrier(), nullptr) << "the menu is current, so no carrier is kept";
}

} // namespace
} // namespace PlayersTest
