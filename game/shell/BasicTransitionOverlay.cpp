/*
 * Runs a loading curtain made of a scaled panel, a caption and two sounds. On the way in the panel
 * grows and a delayed call then reports the screen covered; on the way out it shrinks, and
 * OnClosed raises the event and hides the object. Panel and caption are both optional.
 */
#include "game/shell/BasicTransitionOverlay.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tween.h"
#include "framework/AudioManager.h"
#include "game/shell/GameController.h"

#include <glm/vec3.hpp>

#include <string>

namespace Zorvex::Project {

void BasicTransitionOverlay::BeginTransitionIn(bool tutorial) {
    if (Engine::Text* caption = _caption.Get()) caption->SetText(std::string(CaptionFor(tutorial)));
    GetSceneObject().SetActive(true);
    PlaySound(AppearSound);
}

void BasicTransitionOverlay::BeginTransitionOut() {
    // Unloading comes before the close, so this work is done before the curtain starts to go away.
    Engine::Resources::UnloadUnused();
    Close(false);
    PlaySound(DisappearSound);
}

Engine::TweenHandle BasicTransitionOverlay::TweenAnimateIn() {
    Engine::SceneObject* panel = _panel.Get();
    if (!panel) {
        // Nothing to animate: the screen counts as covered once the curtain stands.
        GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "ScreenCovered", [this] { OnCovered(); }, COVERED_DELAY);
        return {};
    }
    // The tween is given only its target, so the start size is set here; a panel already at full
    // size would otherwise show no growth.
    panel->GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(*panel, 1.0f, COVER_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete(Engine::TweenHandle::Callback::Owned(this, [this] {
            // With a panel the report comes 0.2 s of growth plus 0.1 s of delay after the tween
            // starts, about 0.3 s; without one only the 0.1 s delay applies.
            GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "ScreenCovered", [this] { OnCovered(); },
                                                              COVERED_DELAY);
        }));
}

Engine::TweenHandle BasicTransitionOverlay::TweenAnimateOut() {
    Engine::SceneObject* panel = _panel.Get();
    if (!panel) return {};
    return Engine::Tween::Scale(*panel, 0.0f, UNCOVER_SECONDS).SetEase(Engine::Ease::InQuad);
}

void BasicTransitionOverlay::OnClosed() {
    // Listeners are told while the object is still active; switching it off comes last.
    TransitionOut.Raise();
    GetSceneObject().SetActive(false);
}

void BasicTransitionOverlay::OnCovered() { NotifyScreenCovered(); }

void BasicTransitionOverlay::PlaySound(std::string_view path) {
    // Without a game controller or an audio manager the sound is skipped and the transition goes
    // on silently.
    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

} // namespace Zorvex::Project
