#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowService.h"
#include "framework/ModeManager.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/GameScene.h"
#include "game/shell/MenuMode.h"
#include "game/GameStartup.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WindowTesting {

struct WindowSize {
    int width;
    int height;
};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The real game in a window, on the fixed clock so a run repeats, past the first run (it opens on
// the home screen).
class GameWindowHarness {
protected:
    // `narrow` is the size a person drags a landscape window to, if they make it taller than wide.
    void StartGame(std::unique_ptr<Engine::Window> window, WindowSize narrow = {}) {
        scene = std::make_unique<Engine::Scene>(std::make_unique<Engine::FixedStepClock>(), 1);
        scene->Service<Engine::Application>().SetPersistentDataPath(data.Path());
        Zorvex::Project::GameStartup::InstallServices(*scene);
        for (const char* flag : {"__cftux", "__cftuxNew", "FTUXTutorial"}) scene->FindService<Engine::PrefsStore>()->SetInt(flag, 1);
        service = &scene->SetService(std::make_unique<Engine::WindowService>(*scene, std::move(window)));
        // The window opens landscape whatever is asked; a narrow one is what a person makes of it
        // by dragging its edges.
        if (narrow.height > narrow.width)
            if (SDL_Window* shown = SDL_GL_GetCurrentWindow()) SDL_SetWindowSize(shown, narrow.width, narrow.height);
        Zorvex::Project::GameScene::Build(*scene);
    }
    void StopGame() {
        if (scene) scene->Service<Engine::Application>().Quit();
        scene.reset();
        service = nullptr;
    }

    // Steps frames until `done` holds, at most `frames` of them.
    bool RunUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) scene->Step();
        return done();
    }

    // The menu is ready to take taps: loaded, its curtain gone.
    bool MenuSettled() const {
        const Zorvex::Project::GameController* root = Zorvex::Project::GameController::Instance();
        if (!root || !root->ModeManager() || !root->ViewManager()) return false;
        const auto* mode = dynamic_cast<const Zorvex::Project::MenuMode*>(root->ModeManager()->CurrentMode());
        const Zorvex::Tandrel::IViewStack* curtain = (*root->ViewManager())[Zorvex::Project::UIConstants::LoadingOverlay];
        return mode && mode->IsReady() && !mode->Curtain() && !(curtain && curtain->TopView());
    }

    // Names every button a tap can reach whose rectangle leaves a screen of `width` x `height`;
    // buttons in a scrolled list (under a mask) show by scrolling, and `exempt` passes over more.
    std::vector<std::string> ButtonsCutOff(float width, float height,
                                           const std::function<bool(const Engine::Button&)>& exempt = {}) const {
        std::vector<Engine::Button*> buttons;
        scene->FindObjectsOfType(buttons);
        std::vector<std::string> cut;
        for (const Engine::Button* button : buttons) {
            if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            if (button->GetSceneObject().GetComponentInParent<Engine::RectMask2D>()) continue;
            if (exempt && exempt(*button)) continue;
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button->GetTransform());
            if (!rect) continue;
            std::array<glm::vec3, 4> corners;
            rect->GetWorldCorners(corners);
            if (corners[0].x < -1 || corners[0].y < -1 || corners[2].x > width + 1 || corners[2].y > height + 1)
                cut.push_back(button->GetSceneObject().Name());
        }
        return cut;
    }

    TestSupport::TempDir data;
    std::unique_ptr<Engine::Scene> scene;
    Engine::WindowService* service = nullptr;
};

// The game in a hidden window of the size given. Skips when no GL context can be made.
class GameWindowTest : public ::testing::TestWithParam<WindowSize>, protected GameWindowHarness {
protected:
    void SetUp() override {
        auto window = OpenHiddenWindow(GetParam().width, GetParam().height);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        StartGame(std::move(window), GetParam());
    }
    void TearDown() override { StopGame(); }

    using GameWindowHarness::ButtonsCutOff;
    std::vector<std::string> ButtonsCutOff() const {
        return ButtonsCutOff(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    }
};

} // namespace WindowTesting
