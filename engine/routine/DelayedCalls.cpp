/*
 * Keeps a list of timed callbacks and runs the due ones in each Tweens phase. Requests are
 * checked, then Push stamps each with an absolute due time on the scene's clock; OnPhase walks the
 * list and Run makes the call. Cancelling or finishing a call only marks it done, because a
 * callback may cancel or add calls while the list is being walked. Compact erases the marked
 * entries once no walk is under way, so every query has to skip done entries itself.
 */
#include "engine/routine/DelayedCalls.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/HostChecks.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Matches the routine waits: 60 frames of 1/60 s make a second despite rounding.
constexpr double kTimeTolerance = 1e-6;

// Builds the shared part of log lines, such as: Invoke: refused 'Blink' on Door.
std::string Label(std::string_view what, std::string_view name, const Component& host) {
    std::string text(what);
    return text.append(" '").append(name).append("' on ").append(host.Name());
}

} // namespace

DelayedCalls::DelayedCalls(Scene& scene) : _scene(scene) {
    _calls.reserve(32);
    // Without this subscription OnPhase would not be reached and nothing queued would run.
    _scene.SubscribePhase(FramePhase::Tweens, *this);
}

DelayedCalls::~DelayedCalls() = default;

bool DelayedCalls::Invoke(Component& host, std::string_view name, std::function<void()> callback,
                          double delaySeconds) {
    return Add(host, name, std::move(callback), delaySeconds, 0);
}

bool DelayedCalls::InvokeRepeating(Component& host, std::string_view name, std::function<void()> callback,
                                   double delaySeconds, double repeatRate) {
    // Add and Run read a rate of 0 as a single call, so a zero or negative rate must be stopped
    // here or it would quietly run once. NaN and infinity fail the isfinite test.
    if (!std::isfinite(repeatRate) || repeatRate <= 0) {
        Log::Error(Label("InvokeRepeating: refused", name, host) + ": the repeat rate must be a positive number");
        return false;
    }
    return Add(host, name, std::move(callback), delaySeconds, repeatRate);
}

bool DelayedCalls::Add(Component& host, std::string_view name, std::function<void()> callback, double delay,
                       double rate) {
    const char* what = rate > 0 ? "InvokeRepeating: refused" : "Invoke: refused";
    if (!callback) {
        Log::Error(Label(what, name, host) + ": no callback");
        return false;
    }
    // NaN would survive the clamp in Push and make the due test in OnPhase false, so the call
    // would run at once. Positive infinity is let through and simply never comes due.
    if (std::isnan(delay)) {
        Log::Error(Label(what, name, host) + ": the delay is not a number");
        return false;
    }
    // Due times use this scene's clock, and the host's scene is where the shorthands look when
    // cancelling, so the two must match.
    if (&host.GetScene() != &_scene) {
        Log::Error(Label(what, name, host) + ": the host belongs to another scene");
        return false;
    }
    if (IsHostBeingDestroyed(host)) {
        Log::Error(Label(what, name, host) + ": the host is being destroyed");
        return false;
    }
    // The entry holds a Ref and not a pointer, so it can outlive the host and still be asked
    // whether the host exists.
    Push(Ref<Component>(host), name, std::move(callback), delay, rate, false);
    return true;
}

bool DelayedCalls::InvokeDetached(std::string_view name, std::function<void()> callback, double delaySeconds) {
    if (!callback || std::isnan(delaySeconds)) {
        Log::Error(std::string("InvokeDetached: refused '").append(name).append(
            !callback ? "': no callback" : "': the delay is not a number"));
        return false;
    }
    Push({}, name, std::move(callback), delaySeconds, 0, true);
    return true;
}

void DelayedCalls::Push(Ref<Component> host, std::string_view name, std::function<void()> callback, double delay,
                        double rate, bool detached) {
    ++_scheduled;
    auto call = std::make_unique<Call>();
    call->host = std::move(host);
    call->name.assign(name);
    call->callback = std::move(callback);
    // The due time is absolute. At time 5.0 a delay of 2 gives 7.0, and a delay of -3 is clamped
    // to 0 and gives 5.0, which is due in the next walk that includes it.
    call->due = _scene.GetTime().time() + std::max(delay, 0.0);
    call->rate = rate;
    call->detached = detached;
    _calls.push_back(std::move(call));
}

int DelayedCalls::CancelDetached(std::string_view name) {
    return CancelWhere([&](const Call& c) { return c.detached && c.name == name; });
}

bool DelayedCalls::IsInvokingDetached(std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const auto& c) { return !c->done && c->detached && c->name == name; });
}

// Marks matching calls done and answers how many. Entries already done are not counted, so a
// single call that cancels itself from its own callback gets 0.
template <class Match>
int DelayedCalls::CancelWhere(Match&& match) {
    int cancelled = 0;
    for (const auto& call : _calls) {
        if (call->done || !match(*call)) continue;
        call->done = true;
        ++cancelled;
    }
    if (cancelled > 0) {
        _dirty = true;
        // Does nothing when a callback is cancelling during a walk; OnPhase compacts again at its
        // end.
        Compact();
    }
    return cancelled;
}

int DelayedCalls::Cancel(const Component& host, std::string_view name) {
    const ObjectId id = host.Id();
    // Hosts are compared by id, with no need to resolve the reference. Detached calls are ruled
    // out first, as their host is empty.
    return CancelWhere([&](const Call& c) { return !c.detached && c.host.Id() == id && c.name == name; });
}

int DelayedCalls::Cancel(const Component& host) {
    const ObjectId id = host.Id();
    return CancelWhere([&](const Call& c) { return !c.detached && c.host.Id() == id; });
}

bool DelayedCalls::IsInvoking(const Component& host, std::string_view name) const {
    const ObjectId id = host.Id();
    return std::any_of(_calls.begin(), _calls.end(), [&](const auto& c) {
        return !c->done && !c->detached && c->host.Id() == id && c->name == name;
    });
}

bool DelayedCalls::IsInvoking(const Component& host) const {
    const ObjectId id = host.Id();
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const auto& c) { return !c->done && !c->detached && c->host.Id() == id; });
}

void DelayedCalls::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const double now = _scene.GetTime().time();
    // While this is above 0, Compact leaves the list alone, so indexes below the count stay valid
    // and the running callback is not destroyed.
    ++_iterating;
    // Calls added by callbacks wait for a later frame.
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference is to the boxed call, so it holds even if a callback's push makes the
        // vector reallocate.
        Call& call = *_calls[i];
        // The done test also catches calls cancelled by an earlier callback in this same walk.
        // With a due time of 1.0 and a clock at 0.9999999, the tolerance lifts the clock to
        // 1.0000009 and the call runs now, not a frame late.
        if (call.done || now + kTimeTolerance < call.due) continue;
        Run(call);
    }
    --_iterating;
    Compact();
}

void DelayedCalls::Run(Call& call) {
    // A single call is over before it runs, so its callback sees it as no longer pending.
    if (call.rate <= 0) {
        call.done = true;
        _dirty = true;
    }
    // Exceptions stop here, so the remaining calls still run and OnPhase reaches its decrement;
    // otherwise the list would never be compacted again. A repeating call that throws stays
    // scheduled.
    try {
        call.callback();
    } catch (const std::exception& e) {
        Log::Exception(e, Describe(call));
    } catch (...) {
        Log::UnknownException(Describe(call));
    }
    // Counts from the due time and not from now, so lateness does not add up: due 1.0, rate 0.5,
    // run at 1.02 gives 1.5. After a long frame ending at 2.3 it runs once per frame until it has
    // caught up. A call cancelled in its own callback is left alone.
    if (!call.done) call.due += call.rate;
}

// The callback may have destroyed its host: looked up again.
std::string DelayedCalls::Describe(const Call& call) {
    if (call.detached) return "the detached delayed call '" + call.name + "'";
    const Component* host = call.host.Get();
    if (!host) return "the delayed call '" + call.name + "' on a destroyed host";
    return Label("the delayed call", call.name, *host);
}

void DelayedCalls::Compact() {
    // The dirty flag spares frames in which nothing ended a pass over the list.
    if (_iterating > 0 || !_dirty) return;
    std::erase_if(_calls, [](const auto& c) { return c->done; });
    _dirty = false;
}

void DelayedCalls::OnComponentDestroyed(Component& component) {
    if (_calls.empty()) return;
    // During a walk this only marks the calls, so a callback may destroy its own host. Detached
    // calls are untouched.
    Cancel(component);
}

// ---- shorthands ----

bool Invoke(Component& host, std::string_view name, std::function<void()> callback, double delaySeconds) {
    // Scheduling goes through Service, whereas the cancel and query shorthands use FindService and
    // treat a scene without this service as having no calls.
    return host.GetScene().Service<DelayedCalls>().Invoke(host, name, std::move(callback), delaySeconds);
}

bool InvokeRepeating(Component& host, std::string_view name, std::function<void()> callback, double delaySeconds,
                     double repeatRate) {
    return host.GetScene().Service<DelayedCalls>().InvokeRepeating(host, name, std::move(callback), delaySeconds,
                                                                   repeatRate);
}

bool InvokeDetached(Scene& scene, std::string_view name, std::function<void()> callback, double delaySeconds) {
    return scene.Service<DelayedCalls>().InvokeDetached(name, std::move(callback), delaySeconds);
}

int CancelInvoke(Component& host, std::string_view name) {
    DelayedCalls* calls = host.GetScene().FindService<DelayedCalls>();
    // With no service nothing was ever scheduled, so 0 is the true count.
    return calls ? calls->Cancel(host, name) : 0;
}

int CancelInvoke(Component& host) {
    DelayedCalls* calls = host.GetScene().FindService<DelayedCalls>();
    return calls ? calls->Cancel(host) : 0;
}

bool IsInvoking(Component& host, std::string_view name) {
    const DelayedCalls* calls = host.GetScene().FindService<DelayedCalls>();
    return calls && calls->IsInvoking(host, name);
}

bool IsInvoking(Component& host) {
    const DelayedCalls* calls = host.GetScene().FindService<DelayedCalls>();
    return calls && calls->IsInvoking(host);
}

} // namespace Engine
