#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>

namespace UiTest {

// A headless scene with the standard screen (2048 x 1536) and helpers to build UI in it.
class UiFixture : public ::testing::Test {
public:
    Engine::LogCapture log;
    Engine::Scene scene;
    Engine::Screen& screen = scene.Service<Engine::Screen>();
    Engine::Input& input = Engine::Input::Of(scene);

    // A screen-space overlay canvas at the scene root (with hit testing unless asked otherwise).
    Engine::Canvas& MakeCanvas(const std::string& name, bool raycaster = true, Engine::Transform* parent = nullptr) {
        Engine::SceneObject& o = scene.CreateObject<Engine::RectTransform>(name, parent);
        auto* canvas = o.AddComponent<Engine::Canvas>();
        if (raycaster) o.AddComponent<Engine::GraphicRaycaster>();
        if (parent) Stretch(Rect(o));
        return *canvas;
    }

    // A UI object under `parent`.
    Engine::SceneObject& MakeRect(const std::string& name, Engine::Transform& parent) {
        return scene.CreateObject<Engine::RectTransform>(name, &parent);
    }

    // An image covering `rect` (lower-left corner and size in the parent's rectangle, which is
    // anchored at its own lower-left corner for this).
    Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
        Engine::SceneObject& o = MakeRect(name, parent);
        Engine::RectTransform& r = Rect(o);
        r.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        r.SetPivot(glm::vec2(0.0f));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return *o.AddComponent<Engine::Image>();
    }

    static Engine::RectTransform& Rect(Engine::SceneObject& o) {
        return static_cast<Engine::RectTransform&>(o.GetTransform());
    }
    static Engine::RectTransform& Rect(Engine::Component& c) { return Rect(c.GetSceneObject()); }

    static void Stretch(Engine::RectTransform& r) { r.StretchToParent(); }

    Engine::EventSystem& Events() { return Engine::EventSystem::Current(scene); }

    // The top-most element under a screen point, or "" for none.
    std::string TopAt(glm::vec2 point) {
        results.clear();
        Events().RaycastAll(point, results);
        return results.empty() ? std::string() : results.front().Object()->Name();
    }

    std::vector<Engine::RaycastResult> results;
};

} // namespace UiTest
