#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/IViewStack.h"
#include "game/shell/MenuMode.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace OverlayTesting {

using namespace Zorvex::Project;

// The game booted headless to the home screen (the shell's test screens, this folder's real
// templates), with a driver that taps as a player does.
class OverlayFixture : public ShellTesting::ShellFixture {
protected:
    void Boot() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    template <class TView>
    TView* Open(std::string_view stack, std::string_view path) {
        TView* view = Stack(stack)->Push<TView>(root->GetAsset<Engine::Template>(path));
        // Shown from the next frame on, as a player first sees it.
        testScene->Step();
        return view;
    }

    // An active element by a path that starts at a view's name ("SurveyOverlay/Panel/Close").
    Engine::SceneObject* Element(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string viewName = path.substr(0, slash);
        std::vector<Zorvex::Tandrel::View*> views;
        Scene().FindObjectsOfType(views);
        Engine::SceneObject* view = nullptr;
        for (Zorvex::Tandrel::View* v : views)
            if (v->GetSceneObject().Name() == viewName && v->GetSceneObject().IsActiveInHierarchy()) view = &v->GetSceneObject();
        if (!view || slash == std::string::npos) return view;
        Engine::Transform* found = view->GetTransform().Find(path.substr(slash + 1));
        return found && found->GetSceneObject().IsActiveInHierarchy() ? &found->GetSceneObject() : nullptr;
    }
    bool Tap(const std::string& path) { return ui.Tap([this, path] { return Element(path); }, path); }

    std::string TextOf(const std::string& path) {
        const Engine::SceneObject* object = Element(path);
        const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool Shown(const std::string& path) { return Element(path) != nullptr; }
    // A touch at the element's centre whether or not it would take it: for taps that must do nothing.
    void ForceTap(const std::string& path) {
        const Engine::SceneObject* object = Element(path);
        if (!object) return;  // gone already: nothing there to tap
        const glm::vec2 at = TestSupport::UiDriver::Centre(*object);
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        testScene->Step();
    }
    bool RunUntilEmpty(std::string_view stack, const std::string& what) {
        return testScene->RunUntil([&] { return Stack(stack)->TopView() == nullptr; }, 120, what);
    }

    TestSupport::UiDriver ui{*testScene};
};

} // namespace OverlayTesting
