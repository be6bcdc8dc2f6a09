#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingCurtain.h"

#include <string_view>

namespace Zorvex::Project {

// The loading curtain the game starts with: a full-screen panel that grows from the centre over
// the screen, reports ScreenCovered a moment after it covers it, and shrinks away when the load is
// done, with the caption "LOADING..." or "HOW TO PLAY". The stadium-art curtain replaces it under
// the same template path.
class BasicTransitionOverlay final : public LoadingCurtain {
public:
    static constexpr float COVER_SECONDS = 0.2f;
    // From covering to ScreenCovered, so the opening has finished when the load starts.
    static constexpr float COVERED_DELAY = 0.1f;
    static constexpr float UNCOVER_SECONDS = 0.2f;
    static constexpr std::string_view AppearSound = "Audio/SFX/SplashPage_APPEAR";
    static constexpr std::string_view DisappearSound = "Audio/SFX/SplashPage_DISAPPEAR";

    // Template settings.
    void SetPanel(Engine::SceneObject* panel) { _panel = panel; }
    void SetCaption(Engine::Text* caption) { _caption = caption; }
    Engine::Text* Caption() const { return _caption.Get(); }

    void BeginTransitionIn(bool tutorial) override;
    void BeginTransitionOut() override;

    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;
    void OnOpened() override { TransitionIn.Raise(); }
    void OnClosed() override;

private:
    static void PlaySound(std::string_view path);
    void OnCovered();

    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Text> _caption;
};

} // namespace Zorvex::Project
