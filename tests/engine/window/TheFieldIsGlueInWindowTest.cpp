/*
 * Plays one weekly game with the vertical axis alone and keeps a picture of each stage. A light
 * push starts the play, the active glue zone is moved under the runner until he sticks, and a full
 * push then runs on to the end of the play. Each wait needs the state reached by the one before
 * it.
 */
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/players/Runningback.h"
#include "game/weekly/thefieldisglue/GlueRunningBack.h"
#include "game/weekly/thefieldisglue/GlueZone.h"
#include "game/weekly/thefieldisglue/GlueZoneManager.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueController.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueLogic.h"
#include "tests/engine/window/WeeklyGameWindowFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The field is glue in the real game's window, from the snap through a stuck runner to the
// post-weekly screen.
using TheFieldIsGlueInWindow = WindowTesting::WeeklyGameWindowTest<TheFieldIsGlueController>;

TEST_P(TheFieldIsGlueInWindow, APatchAndAStuckRunnerShowOnTheField) {
    ASSERT_TRUE(Enter("thefieldisglue", "2019-02-19 09:00", ChallengeType::TheFieldIsGlue));
    Capture("snap");
    // Held until the play is in progress, then let go, so the runner is not driven on while the
    // patch appears.
    Input::Of(*scene).SetAxis("Vertical", 0.3f);
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::InProgress); }, 120));
    Input::Of(*scene).SetAxis("Vertical", 0.0f);
    GlueZoneManager* manager = Logic()->GlueManager();
    // The zone object can be asked for before it is active, so its own active flag is what is
    // waited for.
    ASSERT_TRUE(RunUntil([manager] { return manager->ActiveZone()->GetSceneObject().IsActiveSelf(); }, 120));
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("patch");
    // Under the runner's feet: he sticks when it sets.
    manager->ActiveZone()->GetTransform().SetPosition(Logic()->GetRunningback()->GetTransform().Position() * glm::vec3(1, 0, 1));
    // Fetched after the zone has been moved to the running back's ground position, with height set
    // to 0.
    GlueRunningBack* runner = Logic()->GlueRunner();
    ASSERT_TRUE(RunUntil([runner] { return runner->IsStuck(); }, 120));
    for (int i = 0; i < 30; ++i) scene->Step();
    Capture("stuck");
    Input::Of(*scene).SetAxis("Vertical", 1.0f);
    // Any state other than InProgress ends the wait, however the play finished.
    ASSERT_TRUE(RunUntil([this] { return !InState(GameState::InProgress); }, 60 * 30));
    Input::Of(*scene).SetAxis("Vertical", 0.0f);
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("tackle");
    ASSERT_TRUE(ToThePostWeeklyScreen());
}

INSTANTIATE_TEST_SUITE_P(Window, TheFieldIsGlueInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
