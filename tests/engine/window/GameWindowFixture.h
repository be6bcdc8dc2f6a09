#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/window/WindowService.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameStartup.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace WindowTesting {

struct WindowSize {
    int width;
    int height;
};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The real game in a hidden window of the size given, on the fixed clock so a run repeats, past the
// first run (it opens on the home screen). Skips when no GL context can be made.
class GameWindowTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        auto window = OpenHiddenWindow(GetParam().width, GetParam().height);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        scene = std::make_unique<Engine::Scene>(std::make_unique<Engine::FixedStepClock>(), 1);
        scene->Service<Engine::Application>().SetPersistentDataPath(data.Path());
        Zorvex::Project::GameStartup::InstallServices(*scene);
        for (const char* flag : {"__cftux", "__cftuxNew", "FTUXTutorial"}) scene->FindService<Engine::PrefsStore>()->SetInt(flag, 1);
        service = &scene->SetService(std::make_unique<Engine::WindowService>(*scene, std::move(window)));
        Zorvex::Project::GameScene::Build(*scene);
    }
    void TearDown() override {
        if (scene) scene->Service<Engine::Application>().Quit();
        scene.reset();
    }

    TestSupport::TempDir data;
    std::unique_ptr<Engine::Scene> scene;
    Engine::WindowService* service = nullptr;
};

} // namespace WindowTesting
