/*
 * Flashes the coin counter and the buy button above a dimmed screen, then closes itself.
 * OnViewStart lifts both elements and schedules the blink, the dimming and the close, which all
 * run on their own timers. OnClosed takes the lifts away again.
 */
#include "game/ui/coins/InsufficientCoinsOverlay.h"

#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tween.h"

namespace Zorvex::Project::UI {

namespace {

constexpr double BlinkStart = 0.5;
constexpr float DimAlpha = 0.7f;
constexpr float DimFadeSeconds = 0.4f;
// The dim layer is full at 0.4 seconds, holds until 2.1 and is clear again at 2.5.
constexpr float DimClearStart = 2.1f;

} // namespace

void InsufficientCoinsOverlay::SetReferences(Engine::SceneObject* coins, Engine::SceneObject* button, std::string_view) {
    _coinCounter = coins;
    _buyButton = button;
}

void InsufficientCoinsOverlay::OnViewStart() {
    Lift(_coinCounter.Get(), _coinOriginalScale, _coinCounterOverlay);
    Lift(_buyButton.Get(), _buttonOriginalScale, _buyButtonOverlay);
    HandleVisuals();
    Engine::Invoke(*this, "OnAnimationFinished", [this] { OnAnimationFinished(); }, FlashSeconds);
}

void InsufficientCoinsOverlay::Lift(Engine::SceneObject* target, glm::vec3& originalScale, Engine::Ref<OverlayCallout>& lift) {
    // A missing element leaves its lift empty, and the blink and Drop then skip it.
    if (!target) return;
    // Read before any blink starts, since this is the size each pulse returns to.
    originalScale = target->GetTransform().LocalScale();
    // A callout of its own, so a lift someone else holds on the element is left as it is.
    auto* callout = target->AddComponent<OverlayCallout>();
    callout->Show(CalloutOrder);
    lift = callout;
}

void InsufficientCoinsOverlay::HandleVisuals() {
    Engine::Invoke(*this, "Blink", [this] {
        // The references are looked up when the blink fires, as an element may have been destroyed
        // in the half second before it.
        if (Engine::SceneObject* button = _buyButton.Get()) Blink(*button, _buttonOriginalScale);
        if (Engine::SceneObject* coins = _coinCounter.Get()) Blink(*coins, _coinOriginalScale);
    }, BlinkStart);
    if (Engine::Image* dim = _overlay.Get()) {
        Engine::Tween::Alpha(*dim, DimAlpha, DimFadeSeconds);
        Engine::Tween::Alpha(*dim, 0.0f, DimFadeSeconds).SetDelay(DimClearStart);
    }
}

// Queues two pulses over 0.6 seconds, with tweens starting at 0, 0.15, 0.3 and 0.45. Every size
// derives from the saved scale, not the current one, so the pulses do not build on each other.
void InsufficientCoinsOverlay::Blink(Engine::SceneObject& target, const glm::vec3& scale) {
    Engine::Tween::Scale(target, scale * scaleTo, 0.15f);
    Engine::Tween::Scale(target, scale, 0.15f).SetDelay(0.15f);
    Engine::Tween::Scale(target, scale * scaleTo, 0.2f).SetDelay(0.3f);
    Engine::Tween::Scale(target, scale, 0.15f).SetDelay(0.45f);
}

void InsufficientCoinsOverlay::OnAnimationFinished() { Close(false); }

void InsufficientCoinsOverlay::OnClosed() {
    Drop(_coinCounterOverlay);
    Drop(_buyButtonOverlay);
}

// Each flash adds its callouts, so each takes them away again.
void InsufficientCoinsOverlay::Drop(Engine::Ref<OverlayCallout>& lift) {
    if (OverlayCallout* callout = lift.Get()) {
        // Hide runs before the callout is destroyed, while it can still undo its own lift.
        callout->Hide();
        callout->GetScene().Destroy(callout);
    }
    lift = nullptr;
}

} // namespace Zorvex::Project::UI
