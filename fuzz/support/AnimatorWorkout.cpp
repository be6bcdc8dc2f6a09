/*
 * Plays a loaded animator controller hard enough to show hangs and times that are not numbers. Run
 * builds one figure with an event sink, the event component and the animator, then updates it with
 * ever longer steps while setting the parameters, plays the states of all layers, and ends with a
 * high speed and a rebind. CheckTimes looks at the layers between these stages and aborts through
 * Fuzz::Require. The sink can feed triggers back into the animator while an update is running.
 */
#include "fuzz/support/AnimatorWorkout.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorEvents.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "fuzz/support/Fuzz.h"

#include <cmath>
#include <limits>

namespace KorvoFuzz {

namespace {

// Hears every event, and now and then pulls a trigger from inside one, as handlers do.
struct EventSink : Engine::Component, Engine::IAnimationEventReceiver {
    // Null until Run has created both components, hence the check before use.
    Engine::Animator* animator = nullptr;
    int heard = 0;
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent&) override {
        // The 7th, 14th and 21st events, and so on, set a trigger named after the event itself.
        if (++heard % 7 == 0 && animator != nullptr) animator->SetTrigger(name);
        return true;
    }
};

void CheckTimes(const Engine::Animator& animator) {
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        const Engine::AnimatorStateInfo info = animator.GetCurrentStateInfo(layer);
        if (!info.valid) continue;
        // Comparing NaN with 0 gives false, so the first half alone would let NaN through;
        // infinity passes both halves.
        Fuzz::Require(!(info.normalizedTime < 0.0f) && !std::isnan(info.normalizedTime),
                      "a state's normalised time is a number of 0 or more");
    }
}

} // namespace

void AnimatorWorkout::Run(std::shared_ptr<Engine::AnimatorController> controller) {
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>());
    scene.MakeActive();
    auto& object = scene.CreateObject("Figure");
    auto* sink = object.AddComponent<EventSink>();
    object.AddComponent<Engine::AnimatorEvents>();
    auto* animator = object.AddComponent<Engine::Animator>(controller);
    sink->animator = animator;

    // Runs from no time at all to the largest float, so a loop that counts off clip lengths one by
    // one would show up as a hang.
    constexpr float STEPS[] = {0.0f, 1.0f / 60, 0.25f, 1.0f, 7.5f, 1e4f, 1e9f, std::numeric_limits<float>::max()};
    int turn = 0;
    for (const float step : STEPS) {
        for (const auto& p : controller->Parameters()) {
            using Type = Engine::AnimatorControllerParameterType;
            // Over the eight turns, 0 to 7, bools alternate starting with true, ints go from -2 to
            // 5 and floats from -1.0 to 2.5, so conditions see negative, zero and positive values.
            switch (p.type) {
            case Type::Trigger: animator->SetTrigger(p.nameHash); break;
            case Type::Bool: animator->SetBool(p.nameHash, turn % 2 == 0); break;
            case Type::Int: animator->SetInteger(p.nameHash, turn - 2); break;
            case Type::Float: animator->SetFloat(p.nameHash, static_cast<float>(turn) * 0.5f - 1.0f); break;
            }
        }
        animator->Update(step);
        CheckTimes(*animator);
        ++turn;
    }
    for (size_t layer = 0; layer < controller->Layers().size(); ++layer) {
        for (const auto& state : controller->Layers()[layer].states) {
            // A short update follows the jump before the long one, so the state is also seen just
            // after it was entered.
            animator->Play(state.nameHash, static_cast<int>(layer), 0.5f);
            animator->Update(1.0f / 60);
            animator->Update(3.0f);
        }
    }
    CheckTimes(*animator);
    animator->SetSpeed(1000.0f);
    // Speed times step is 1e33 here, still below the largest float of about 3.4e38.
    animator->Update(1e30f);
    animator->Rebind();
    animator->Update(0.5f);
    CheckTimes(*animator);
    scene.RunFrames(2);
}

} // namespace KorvoFuzz
