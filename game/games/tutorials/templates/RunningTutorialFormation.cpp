/*
 * Builds the running tutorial's formation: a logic object at the root with two group objects below
 * it, one for each stage's figures. The overload without a layout passes on a default one, so both
 * go through the same code. The logic is given the groups and the figures as they are made, and
 * the second group is switched off once it is full.
 */
#include "game/games/tutorials/templates/RunningTutorialFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/tutorials/RunningTutorialLogic.h"

#include <string>

namespace Zorvex::Project::Templates {

namespace {

constexpr auto Home = Character::PlayerTeam::Home;
constexpr auto Visitor = Character::PlayerTeam::Visitor;

// A runner who dances his touchdowns and carries a ball in his arm all along (the tutorial never
// hands it on).
Runningback& Runner(Engine::Scene& scene, const std::string& name, Engine::Transform* group, const glm::vec3& at) {
    Runningback& runner = Figure<Runningback>(scene, name, group, at, Home);
    runner.GetSceneObject().AddComponent<PlayerTouchdownCelebration>();
    // A runner without an attach point is still returned, only with no ball. The ball hangs on the
    // attach point and not on the runner's root, so it follows the arm.
    if (Engine::SceneObject* attach = runner.BallAttachPoint()) {
        Engine::SceneObject& ball = PropsBuilders::Ball(scene);
        ball.GetTransform().SetParent(&attach->GetTransform(), false);
    }
    return runner;
}

} // namespace

Engine::SceneObject& BuildRunningTutorialFormation(Engine::Scene& scene) {
    return BuildRunningTutorialFormation(scene, RunningTutorialLayout{});
}

Engine::SceneObject& BuildRunningTutorialFormation(Engine::Scene& scene, const RunningTutorialLayout& layout) {
    RunningTutorialLogic& logic = StartFormation<RunningTutorialLogic>(scene, "RunningTutorialFormation");
    Engine::Transform* root = &logic.GetTransform();

    Engine::SceneObject& stage1 = scene.CreateObject("Stage1", root);
    logic.stage1Group = &stage1;
    logic.Stage1Players.emplace_back(&Runner(scene, "Runningback", &stage1.GetTransform(), layout.stageOneRunner));

    Engine::SceneObject& stage2 = scene.CreateObject("Stage2", root);
    logic.stage2Group = &stage2;
    Engine::Transform* group = &stage2.GetTransform();
    // In this list the quarterback is index 0 and the runner index 1.
    logic.Stage2Players.emplace_back(&Figure<Quarterback>(scene, "Quarterback", group, layout.stageTwoQuarterback, Home));
    logic.Stage2Players.emplace_back(&Runner(scene, "Runningback", group, layout.stageTwoRunner));
    for (size_t i = 0; i < layout.offense.size(); ++i)
        logic.Stage2Offense.emplace_back(&Figure<Blocker>(scene, "Lineman" + std::to_string(i + 1), group, layout.offense[i], Home));
    // Names count from 1 and the layout from 0: by default the tacklers at indices 0 and 6 are
    // "Defender1" and "Defender7".
    for (size_t i = 0; i < layout.defense.size(); ++i)
        logic.Stage2Defense.emplace_back(&Figure<Player>(scene, "Defender" + std::to_string(i + 1), group, layout.defense[i], Visitor));
    // Switching off the group hides its figures together, so they need no switching one by one.
    stage2.SetActive(false);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
