/*
 * Sets up a canvas for widget tests and feeds it touches. The constructor puts the canvas, its
 * raycaster and the event system on the test scene; a test then places images with MakeImage and
 * sends touches with Touch, which steps the scene so that the widgets can react before it returns.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestScene.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace WidgetTesting {

// A headless test scene with one overlay canvas that takes taps, and touches by screen point.
class UiCanvasFixture : public ::testing::Test {
protected:
    UiCanvasFixture() {
        Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Canvas");
        canvas = o.AddComponent<Engine::Canvas>();
        o.AddComponent<Engine::GraphicRaycaster>();
        Engine::EventSystem::Current(Scene());
    }

    Engine::Scene& Scene() { return test.GetScene(); }
    Engine::Transform& CanvasTransform() { return canvas->GetTransform(); }

    // An image with its lower-left corner at `position` of the canvas.
    Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
        Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>(name, &parent);
        auto& rect = static_cast<Engine::RectTransform&>(o.GetTransform());
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return *o.AddComponent<Engine::Image>();
    }

    void Touch(Engine::TouchPhase phase, glm::vec2 at) {
        // The finger is 0 each time, so a tap is a press and then a release through two calls,
        // each with its own step.
        test.Input().InjectTouch(0, phase, at);
        test.Step();
    }

    // Declared before the driver, which is built from it and so must be destroyed first.
    TestSupport::TestScene test;
    TestSupport::UiDriver driver{test};
    Engine::Canvas* canvas = nullptr;
};

} // namespace WidgetTesting
