#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Zorvex::Project {

// One of the two characters of the look selection and its animations: Show fades it up and brings
// it forward as the chosen one, Hide fades it out and switches it off, Reset puts it back in the
// line-up. The animations set the pictures' alphas (their colours stay); each animation reads the
// alphas as they stand when it starts.
class FTUXCharacterButton final : public Engine::Component {
public:
    static constexpr float ChosenX = 0.0f;
    static constexpr float ChosenY = 125.0f;
    static constexpr float ChosenScale = 0.9f;
    static constexpr float ShadowAlpha = 0.625f;

    using Callback = std::function<void()>;

    void Show(Callback onComplete);
    void Hide(Callback onComplete);
    // A negative time means the button's own animation time.
    void Reset(const glm::vec3& position, float animationTime = -1.0f);

    // Template settings; each image may be missing.
    void SetImages(Engine::Graphic* character, Engine::Graphic* background, Engine::Graphic* shadow, Engine::Graphic* glow);
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    void SetFadeTime(float seconds) { _fadeTime = seconds; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }
    float FadeTime() const { return _fadeTime; }
    float AnimationTime() const { return _animationTime; }
    Engine::Graphic* Character() const { return _character.Get(); }
    Engine::Graphic* Background() const { return _background.Get(); }
    Engine::Graphic* Shadow() const { return _shadow.Get(); }
    Engine::Graphic* Glow() const { return _glow.Get(); }

private:
    struct StartAlphas {
        float glow = 0, character = 0, shadow = 0, background = 0;
    };
    StartAlphas ReadAlphas() const;
    void CancelTweens();

    Engine::Ref<Engine::Graphic> _character;
    Engine::Ref<Engine::Graphic> _background;
    Engine::Ref<Engine::Graphic> _shadow;
    Engine::Ref<Engine::Graphic> _glow;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeTime = 0.5f;
    float _animationTime = 0.5f;
};

} // namespace Zorvex::Project
