#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"
#include "tests/support/TestScene.h"

#include <memory>
#include <string>
#include <vector>

namespace ViewTesting {

using Journal = std::vector<std::string>;

enum class Animation { None, Tween, Animator };

// The view controller the game's templates use: triggers AnimateIn / AnimateOut, 0.35 s clips whose
// ends call MarkAsOpened / MarkAsClosed.
inline std::shared_ptr<Engine::AnimatorController> ViewController() {
    static constexpr const char* JSON = R"({
      "name": "ViewController",
      "parameters": [ { "name": "AnimateIn", "type": "Trigger" }, { "name": "AnimateOut", "type": "Trigger" } ],
      "clips": [
        { "name": "ViewHidden", "length": 1.0, "loop": true },
        { "name": "ViewIn", "length": 0.35, "loop": false, "events": [ { "time": 1.0, "function": "MarkAsOpened" } ] },
        { "name": "ViewShown", "length": 1.0, "loop": true },
        { "name": "ViewOut", "length": 0.35, "loop": false, "events": [ { "time": 1.0, "function": "MarkAsClosed" } ] }
      ],
      "layers": [ { "name": "Base Layer", "defaultState": "Idle",
        "states": [
          { "name": "Idle", "clip": "ViewHidden" },
          { "name": "In", "clip": "ViewIn", "transitions": [ { "to": "Shown", "exitTime": 1.0 } ] },
          { "name": "Shown", "clip": "ViewShown" },
          { "name": "Out", "clip": "ViewOut" }
        ],
        "anyState": [
          { "to": "In", "conditions": [ { "parameter": "AnimateIn", "mode": "If" } ] },
          { "to": "Out", "conditions": [ { "parameter": "AnimateOut", "mode": "If" } ] }
        ] } ]
    })";
    return Engine::AnimatorControllerJson::Parse(JSON, "ViewController");
}

// A view that writes every hook it hears to a journal shared by the test, prefixed with its name
// when asked to ("A:opened").
class ProbeView : public Zorvex::Tandrel::View {
public:
    Journal* journal = nullptr;
    Animation animation = Animation::None;
    bool prefixed = false;
    // As if a late animation event arrived while the object goes away: nobody may hear it.
    bool markClosedOnDestroy = false;

    void Write(const std::string& line) {
        if (journal) journal->push_back(prefixed ? GetSceneObject().Name() + ":" + line : line);
    }

    Engine::TweenHandle TweenAnimateIn() override {
        if (animation != Animation::Tween) return {};
        GetTransform().SetLocalScale(glm::vec3(0.0f));
        return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetEase(EaseInType());
    }
    Engine::TweenHandle TweenAnimateOut() override {
        if (animation != Animation::Tween) return {};
        return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
    }
    void OnViewCreate() override { Write("create"); }
    void OnViewDestroy() override {
        Write("destroy");
        if (markClosedOnDestroy) MarkAsClosed();
    }
    void OnEnableInput(bool enabled) override { Write(enabled ? "input on" : "input off"); }
    void OnFocusChanged(bool hasFocus) override { Write(hasFocus ? "focus on" : "focus off"); }
    void OnOpening() override { Write("opening"); }
    void OnOpened() override { Write("opened"); }
    void OnClosing() override { Write("closing"); }
    void OnClosed() override { Write("closed"); }
};

// Another kind of view, for pushes that ask for a kind the template does not carry.
class OtherView : public Zorvex::Tandrel::View {
public:
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
};

struct ProbeSettings {
    Animation animation = Animation::None;
    bool inputOnInTemplate = false;
    bool prefixed = true;
};

// Builds a probe view's object (a UI rectangle with the view, and an animator when asked for).
inline Engine::SceneObject& BuildProbe(Engine::Scene& scene, const std::string& name, Journal& journal,
                                       const ProbeSettings& settings) {
    Engine::SceneObject& object = scene.CreateObject<Engine::RectTransform>(name);
    if (settings.animation == Animation::Animator) object.AddComponent<Engine::Animator>(ViewController());
    auto* view = object.AddComponent<ProbeView>();
    view->journal = &journal;
    view->animation = settings.animation;
    view->prefixed = settings.prefixed;
    view->SetTemplateInputEnabled(settings.inputOnInTemplate);
    return object;
}

// Registers "Tests/Views/<name>" for the life of the test scene and answers the template.
inline Engine::TemplatePtr RegisterProbe(TestSupport::TestScene& scene, const std::string& name, Journal& journal,
                                         const ProbeSettings& settings = {}) {
    const std::string path = "Tests/Views/" + name;
    scene.RegisterTemplate(path, [name, &journal, settings](Engine::Scene& s) -> Engine::SceneObject& {
        return BuildProbe(s, name, journal, settings);
    });
    return Engine::Resources::LoadTemplate(path);
}

// The live probe views in the scene (active or not), for checking that nothing is left behind.
inline int LiveProbeCount(const Engine::Scene& scene) {
    std::vector<ProbeView*> views;
    scene.FindObjectsOfType(views, true);
    int live = 0;
    for (const ProbeView* view : views) live += !view->GetSceneObject().IsDestroyRequested();
    return live;
}

} // namespace ViewTesting
