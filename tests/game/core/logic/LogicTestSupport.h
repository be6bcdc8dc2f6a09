#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningFactory.h"

#include <memory>

namespace LogicTesting {

using namespace Zorvex::Project;

// The smallest game logic: counts its per-frame work and makes plays straight from its factory.
class TestLogic : public ChallengeLogic<RunningPlay> {
public:
    int localInitializations = 0;
    int readyFrames = 0;
    int inProgressFrames = 0;

    std::shared_ptr<RunningPlay> SetupPlay() override { return GenerateCurrentPlay(); }
    void LocalInitialize() override { ++localInitializations; }
    void UpdateReadyState() override { ++readyFrames; }
    void UpdateInProgressState() override { ++inProgressFrames; }
};

// A logic on its own object, initialised with a running factory (default start 75) and activated.
inline TestLogic& MakeLogic(Engine::Scene& scene) {
    auto* logic = scene.CreateObject("TestLogic").AddComponent<TestLogic>();
    logic->Initialize(nullptr, std::make_unique<RunningFactory>(75), nullptr, false);
    logic->GetSceneObject().SetActive(true);
    return *logic;
}

// The main camera the logic's camera work moves.
inline Engine::Camera& MakeMainCamera(Engine::Scene& scene) {
    Engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    return *eye.AddComponent<Engine::Camera>();
}

} // namespace LogicTesting
