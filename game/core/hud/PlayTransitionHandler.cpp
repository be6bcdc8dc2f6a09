/*
 * Plays the screen wipe and tells its subscribers when the next play can be set up behind it.
 * PlayChevronTransition starts the sound, the animation, the sweep of the band and a fallback
 * timer. Both animation events and the timer lead to RaiseObscuring, which empties the subscriber
 * list after raising, so whichever comes first does the work and the others find nothing left.
 * Subscribers therefore have to be added anew for each wipe.
 */
#include "game/core/hud/PlayTransitionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTween.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

namespace Zorvex::Project {

namespace {
constexpr std::string_view FallbackCall = "WipeFallback";
} // namespace

// Clears both lists first, so a second call replaces the chevrons instead of adding to them.
void PlayTransitionHandler::SetElements(const Elements& elements) {
    _primaryChevrons.clear();
    _secondaryChevrons.clear();
    for (Engine::Image* image : elements.primaryChevrons) _primaryChevrons.emplace_back(image);
    for (Engine::Image* image : elements.secondaryChevrons) _secondaryChevrons.emplace_back(image);
    _animator = elements.animator;
    _sweep = elements.sweep;
}

void PlayTransitionHandler::OnStart() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void PlayTransitionHandler::SetTeamColor(const std::string& teamAbbreviation) {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const auto* team = data ? data->GetTeamData(teamAbbreviation) : nullptr;
    // With no controller, data manager or matching team, the chevrons keep the colours they had.
    if (!team) return;
    for (const auto& image : _primaryChevrons)
        if (Engine::Image* i = image.Get()) i->SetColor(team->BackgroundColor.ToColor());
    for (const auto& image : _secondaryChevrons)
        if (Engine::Image* i = image.Get()) i->SetColor(team->AccentColor.ToColor());
}

void PlayTransitionHandler::PlayChevronTransition() {
    UI::UiSound::Play(AssetPaths::Audio::Games::UI::ScreenWipe);
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Animator_Play);
    if (Engine::RectTransform* sweep = _sweep.Get()) {
        // The band restarts from the right even when an earlier wipe is still moving, so its old
        // tweens must go first. It travels from x = 4000 to 0 in 0.5 s, then on to -4000 in the
        // next 0.5 s, slowing into the centre and speeding up out of it. The whole sweep takes 1
        // s, well inside the 2 s fallback.
        GetScene().Service<Engine::Tweens>().Cancel(*sweep);
        sweep->SetAnchoredPosition({SweepOffset, sweep->AnchoredPosition().y});
        Engine::RectTween::AnchoredMoveX(*sweep, 0.0f, CoverSeconds).SetEase(Engine::Ease::OutCubic);
        Engine::RectTween::AnchoredMoveX(*sweep, -SweepOffset, CoverSeconds).SetDelay(CoverSeconds).SetEase(Engine::Ease::InCubic);
    }
    Engine::CancelInvoke(*this, FallbackCall);
    Engine::Invoke(*this, FallbackCall, [this] { FallbackElapsed(); }, FallbackSeconds);
}

void PlayTransitionHandler::FallbackElapsed() {
    // An empty list means the event has already been raised or nobody was waiting, so there is
    // nothing to warn about.
    if (OnTransitionObscuringScreen.Empty()) return;
    Engine::Log::Warning("[PlayTransitionHandler]The screen wipe never reported covering the screen; going on");
    RaiseObscuring();
}

void PlayTransitionHandler::RaiseObscuring() {
    if (OnTransitionObscuringScreen.Empty()) return;
    OnTransitionObscuringScreen.Raise();
    OnTransitionObscuringScreen.Clear();
}

void PlayTransitionHandler::ANIM_OnTransitionObcuringScreen() {
    Engine::CancelInvoke(*this, FallbackCall);
    RaiseObscuring();
}

// Normally finds the list already emptied by the covering event. It raises here for a clip that
// has only the end event.
void PlayTransitionHandler::ANIM_OnTransitionComplete() {
    Engine::CancelInvoke(*this, FallbackCall);
    RaiseObscuring();
}

bool PlayTransitionHandler::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& /*e*/) {
    // Names are compared exactly, so this spelling has to match the event name in the clip.
    // Returning false marks an event as not handled here.
    if (name == "ANIM_OnTransitionObcuringScreen") {
        ANIM_OnTransitionObcuringScreen();
        return true;
    }
    if (name == "ANIM_OnTransitionComplete") {
        ANIM_OnTransitionComplete();
        return true;
    }
    return false;
}

} // namespace Zorvex::Project
