#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/SafeAreaMargins.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/ViewStackManager.h"
#include "tests/framework/ui/ViewProbe.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ViewTesting {

// A UI root canvas with a view-stack manager over it, probe templates by name, and the stacks'
// pushed / popped events written to the journal.
class StackFixture : public ::testing::Test {
protected:
    StackFixture() {
        Engine::SceneObject& root = scene->CreateObject<Engine::RectTransform>("UICanvas");
        root.AddComponent<Engine::Canvas>()->SetAdditionalShaderChannels(5);
        root.AddComponent<Zorvex::Tandrel::UIRoot>();
        container = static_cast<Engine::RectTransform*>(&root.GetTransform());
        manager = std::make_unique<Zorvex::Tandrel::ViewStackManager>(*container, false);
    }

    // A probe template named `name`, made once per test.
    Engine::TemplatePtr Probe(const std::string& name, Animation animation = Animation::Tween) {
        auto& slot = templates[name];
        if (!slot) slot = RegisterProbe(scene, name, journal, {animation});
        return slot;
    }

    // Writes "<label> pushed" / "<label> popped" to the journal (just "pushed" without a label).
    void Listen(Zorvex::Tandrel::IViewStack& stack, const std::string& label = {}) {
        const std::string prefix = label.empty() ? "" : label + " ";
        stack.ViewPushed() += [this, prefix](Zorvex::Tandrel::IViewStack&) { journal.push_back(prefix + "pushed"); };
        stack.ViewPopped() += [this, prefix](Zorvex::Tandrel::IViewStack&) { journal.push_back(prefix + "popped"); };
    }

    // The journal without creation, destruction, input and focus lines.
    Journal Transitions() const {
        Journal kept;
        for (const std::string& line : journal) {
            const bool noise = line.ends_with(":create") || line.ends_with(":destroy") || line.find(":input") != std::string::npos ||
                               line.find(":focus") != std::string::npos;
            if (!noise) kept.push_back(line);
        }
        return kept;
    }

    static std::string NameOf(const Zorvex::Tandrel::View* view) {
        return view ? view->GetSceneObject().Name() : std::string();
    }

    void Settle() { scene.Step(60); }

    Journal journal;
    TestSupport::TestScene scene;
    std::map<std::string, Engine::TemplatePtr> templates;
    Engine::RectTransform* container = nullptr;
    std::unique_ptr<Zorvex::Tandrel::ViewStackManager> manager;
};

} // namespace ViewTesting
