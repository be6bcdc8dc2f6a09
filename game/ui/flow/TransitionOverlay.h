#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingCurtain.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Zorvex::Project::UI {

// The loading curtain: two halves slide in from the sides and meet in the middle, a logo and the
// caption pop up, and the halves zoom slowly while the load runs. It raises ScreenCovered a moment
// after the halves meet and slides away on BeginTransitionOut.
//
// Everything runs on unscaled time, so a load started from a paused game (time scale 0) still
// goes on. Its timing comes from timers of its own rather than from its pictures: a template
// without the left half, the caption or the right half still covers, opens and closes.
class TransitionOverlay final : public LoadingCurtain {
public:
    static constexpr std::string_view AppearSound = "Audio/SFX/SplashPage_APPEAR";
    static constexpr std::string_view DisappearSound = "Audio/SFX/SplashPage_DISAPPEAR";
    // From the halves meeting to ScreenCovered.
    static constexpr float COVERED_DELAY = 0.3f;
    static constexpr float ZOOM_SECONDS = 10.0f;

    const glm::vec3 LEFT_IMAGE_START_POSITION{-2800.0f, 0.0f, 0.0f};
    const glm::vec3 LEFT_IMAGE_END_POSITION{-400.0f, 0.0f, 0.0f};
    const glm::vec3 RIGHT_IMAGE_START_POSITION{2800.0f, 0.0f, 0.0f};
    const glm::vec3 RIGHT_IMAGE_END_POSITION{400.0f, 0.0f, 0.0f};
    const glm::vec3 IMAGE_START_SCALE{1.0f, 1.0f, 1.0f};
    const glm::vec3 IMAGE_END_SCALE{1.6f, 1.6f, 1.6f};
    const glm::vec3 START_SCALE{0.0f, 0.0f, 0.0f};
    const glm::vec3 END_SCALE{1.0f, 1.0f, 1.0f};

    // Template settings.
    void SetRightImage(Engine::SceneObject* image) { _rightImage = image; }
    void SetLeftImage(Engine::SceneObject* image) { _leftImage = image; }
    void SetLogo(Engine::SceneObject* logo) { _logo = logo; }
    void SetLoadingText(Engine::Text* text) { _loadingText = text; }
    void SetBackground(Engine::SceneObject* background) { _background = background; }
    void SetTimes(float time, float delay) {
        _time = time;
        _delay = delay;
    }
    Engine::Text* LoadingText() const { return _loadingText.Get(); }
    Engine::SceneObject* LeftImage() const { return _leftImage.Get(); }
    Engine::SceneObject* RightImage() const { return _rightImage.Get(); }
    Engine::SceneObject* Background() const { return _background.Get(); }
    float Time() const { return _time; }
    float Delay() const { return _delay; }

    void BeginTransitionIn(bool tutorial) override;
    void BeginTransitionOut() override;

    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;
    void OnViewStart() override;
    void OnOpened() override { TransitionIn.Raise(); }
    void OnClosed() override;
    void OnViewDestroy() override;

private:
    // A tween that moves nothing and completes after `seconds` of unscaled time.
    Engine::TweenHandle Timer(float seconds);

    Engine::Ref<Engine::SceneObject> _rightImage;
    Engine::Ref<Engine::SceneObject> _leftImage;
    Engine::Ref<Engine::SceneObject> _logo;
    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::SceneObject> _background;
    float _time = 0.4f;
    float _delay = 0.1f;
    Engine::TweenHandle _leftTween;
    Engine::TweenHandle _rightTween;
    Engine::TweenHandle _coverTimer;
};

} // namespace Zorvex::Project::UI
