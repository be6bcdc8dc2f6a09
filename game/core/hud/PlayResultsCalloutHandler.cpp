/*
 * Runs one result callout from trigger to completion. TriggerCallout fills in the text and
 * colours, starts the animation, pops the banner in, and sets off the sounds and a fallback timer.
 * The callout then ends in ANIM_OnCalloutComplete, reached either from the animation event or from
 * the timer, and that is where the banner shrinks and the subscribers are told. Subscribers are
 * dropped after each completion, so they have to subscribe again for the next callout.
 */
#include "game/core/hud/PlayResultsCalloutHandler.h"

#include "engine/core/Log.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/hud/TintableUISlice.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

namespace Zorvex::Project {

namespace {
using Sounds = AssetPaths::Audio::Games::UI;
// The key under which the timer is both started and cancelled, so the calls must share it.
constexpr std::string_view FallbackCall = "CalloutFallback";
} // namespace

void PlayResultsCalloutHandler::SetElements(const Elements& elements) {
    _calloutText = elements.calloutText;
    _leftChevron = elements.leftChevron;
    _rightChevron = elements.rightChevron;
    _middleChevron = elements.middleChevron;
    _animator = elements.animator;
    _banner = elements.banner;
}

void PlayResultsCalloutHandler::OnStart() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    EnsureRunner();
    // Loaded now rather than by the first callout, which would read them from disk in mid-play.
    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr)
        for (std::string_view sound :
             {Sounds::PlayResultTextAppear, Sounds::PlayResultSuccess, Sounds::PlayResultFail, Sounds::PlayResultTextDisappear})
            audio->CacheAudioClip(sound, sound, "SFX");
}

void PlayResultsCalloutHandler::OnDestroy() {
    _soundRunner.reset();
}

// Called from OnStart and again from TriggerCallout, so a callout triggered before OnStart still
// has a runner. An existing runner is kept.
void PlayResultsCalloutHandler::EnsureRunner() {
    if (!_soundRunner) _soundRunner = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void PlayResultsCalloutHandler::TriggerCallout(const std::string& text, CalloutStates state) {
    if (Engine::Text* label = _calloutText.Get()) label->SetText(text);
    // The side chevrons and the middle one take separate colours. Perfect and Bad use a darker
    // shade in the middle, while Good passes the same colour twice.
    auto tint = [this](const Engine::Color& sides, const Engine::Color& middle) {
        if (TintableUISlice* left = _leftChevron.Get()) left->TintSlice(sides);
        if (TintableUISlice* right = _rightChevron.Get()) right->TintSlice(sides);
        if (Engine::Image* centre = _middleChevron.Get()) centre->SetColor(middle);
    };
    switch (state) {
        case CalloutStates::Perfect: tint(PerfectColor, PerfectColorDark); break;
        case CalloutStates::Good: tint(NormalColor, NormalColor); break;
        case CalloutStates::Bad: tint(FailedColor, FailedColorDark); break;
    }
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Animator_Good);
    ScaleBanner(1.0f, PopSeconds);
    _showing = true;
    EnsureRunner();
    // Perfect and Good share the success sound; only Bad gets the failure sound.
    _soundRunner->SetRoutine(PlaySounds(state != CalloutStates::Bad));
    // Restarted by every callout, so it measures from the last one.
    Engine::CancelInvoke(*this, FallbackCall);
    Engine::Invoke(*this, FallbackCall, [this] { FallbackElapsed(); }, FallbackSeconds);
}

void PlayResultsCalloutHandler::FallbackElapsed() {
    // A callout that has already completed has cleared the flag, so a late timer neither warns nor
    // raises the event again.
    if (!_showing) return;
    Engine::Log::Warning("[PlayResultsCalloutHandler]The callout animation never reported its end; completing it");
    ANIM_OnCalloutComplete();
}

void PlayResultsCalloutHandler::ANIM_OnCalloutComplete() {
    // The timer is stopped and the flag cleared before the event is raised, so a subscriber that
    // asks IsShowing() already gets false.
    Engine::CancelInvoke(*this, FallbackCall);
    _showing = false;
    ScaleBanner(0.0f, PopSeconds);
    CalloutComplete.Raise();
    CalloutComplete.Clear();
}

void PlayResultsCalloutHandler::ScaleBanner(float to, float seconds) {
    Engine::Transform* banner = _banner.Get();
    if (!banner) return;
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    // Stops a pop still under way, or a callout arriving within 0.25 s of the last one's end would
    // have two tweens driving the same scale. Growing uses OutBack, which overshoots before
    // settling; shrinking uses InBack.
    tweens.Cancel(banner->GetSceneObject());
    tweens.Scale(banner->GetSceneObject(), glm::vec3(to), seconds).SetEase(to > 0.0f ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

bool PlayResultsCalloutHandler::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& /*e*/) {
    if (name != "ANIM_OnCalloutComplete") return false;
    ANIM_OnCalloutComplete();
    return true;
}

Engine::Routine PlayResultsCalloutHandler::PlaySounds(bool good) {
    UI::UiSound::Play(Sounds::PlayResultTextAppear);
    co_await Engine::WaitSeconds(0.2);
    UI::UiSound::Play(good ? Sounds::PlayResultSuccess : Sounds::PlayResultFail);
    co_await Engine::WaitSeconds(good ? 1.8 : 1.0);
    UI::UiSound::Play(Sounds::PlayResultTextDisappear);
}

} // namespace Zorvex::Project
