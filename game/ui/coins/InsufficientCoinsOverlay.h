#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"
#include "game/ui/widgets/OverlayCallout.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Zorvex::Project::UI {

// The not-enough-coins flash: dims the screen, lifts the coin counter and the buy button above the
// dim layer with an OverlayCallout each, pulses both twice and closes by itself after FlashSeconds.
class InsufficientCoinsOverlay : public Tandrel::View {
public:
    static constexpr double FlashSeconds = 2.5;
    static constexpr int CalloutOrder = 3;

    // Set by the template: the dim layer.
    void SetOverlay(Engine::Image* dim) { _overlay = dim; }
    // Right after the push, before the first frame; the costume is not kept.
    void SetReferences(Engine::SceneObject* coins, Engine::SceneObject* button, std::string_view costume);
    // For the template's dim layer, which takes the taps meant for the screen below.
    void TrapInput() {}

    float scaleTo = 1.2f;

protected:
    void OnViewStart() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnClosed() override;

private:
    void HandleVisuals();
    void Blink(Engine::SceneObject& target, const glm::vec3& scale);
    void OnAnimationFinished();
    static void Drop(Engine::Ref<OverlayCallout>& lift);
    void Lift(Engine::SceneObject* target, glm::vec3& originalScale, Engine::Ref<OverlayCallout>& lift);

    Engine::Ref<Engine::Image> _overlay;
    Engine::Ref<Engine::SceneObject> _coinCounter;
    Engine::Ref<Engine::SceneObject> _buyButton;
    Engine::Ref<OverlayCallout> _coinCounterOverlay;
    Engine::Ref<OverlayCallout> _buyButtonOverlay;
    glm::vec3 _buttonOriginalScale{0.0f};
    glm::vec3 _coinOriginalScale{0.0f};
};

} // namespace Zorvex::Project::UI
