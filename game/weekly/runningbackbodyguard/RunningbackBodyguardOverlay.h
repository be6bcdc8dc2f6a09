#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/View.h"

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// The swipe prompt ("Games/RunningbackBodyguard/RBBTutorialOverlay") that stops the game the first
// time a defender comes into reach in the game that showed the weekly pictures: its two pictures
// take turns every half second of real time while game time stands still, and closing it starts
// time again.
class RunningbackBodyguardOverlay final : public Tandrel::View {
public:
    static constexpr float TIME = 0.5f;

    // Template settings.
    void SetImages(Engine::SceneObject* first, Engine::SceneObject* second);
    bool ShowsFirst() const { return _step; }

    // Time back, the prompt gone at once.
    void Shutdown();

    void OnViewStart() override;
    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}
    void OnClosed() override;
    void OnUpdate() override;

private:
    void ShowStep();

    Engine::Ref<Engine::SceneObject> _imageSeq1;
    Engine::Ref<Engine::SceneObject> _imageSeq2;
    float _timer = 0.0f;
    float _lastFrameTime = 0.0f;
    bool _step = true;
};

} // namespace Zorvex::Project
