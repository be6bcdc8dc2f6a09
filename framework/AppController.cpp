/*
 * Owns the timers and managers, steps them with the engine's hooks and answers quit requests.
 * OnUpdate first lets go of what was removed since the last update, then ticks the timers, then
 * updates the managers; the fixed and late hooks step managers alone. A callback may remove a
 * timer or manager in mid-pass, so removal moves the object to a retired list and shifts the
 * running pass's position and end to match.
 */
#include "framework/AppController.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "framework/CountdownTimer.h"
#include "framework/LapTimer.h"

#include <string>

namespace Zorvex::Tandrel {

// ---- timers ----

std::shared_ptr<ITimer> AppController::CreateTimer(Timer type) {
    std::shared_ptr<ITimer> timer;
    switch (type) {
    case Timer::LapTimer: timer = std::make_shared<LapTimer>(_timerIndex); break;
    case Timer::CountdownTimer: timer = std::make_shared<CountdownTimer>(_timerIndex); break;
    }
    // A value outside the enum leaves the pointer null; returning before the increment means no
    // index is spent on it.
    if (!timer) {
        Engine::Log::Warning("[AppController] CreateTimer: unknown timer kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    ++_timerIndex;
    timer->Disposing += {this, &AppController::OnTimerDisposed};
    _timers.push_back(timer);
    return timer;
}

std::shared_ptr<ITimer> AppController::GetTimer(int timerId) const {
    for (const auto& timer : _timers)
        if (timer->ID() == timerId) return timer;
    return nullptr;
}

// Takes its own handler off before Dispose, so this method does the removal and not
// OnTimerDisposed. The local shared_ptr keeps the timer alive even if a listener empties the list;
// the result is still true then.
bool AppController::RemoveTimer(int timerId) {
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (_timers[i]->ID() != timerId) continue;
        const std::shared_ptr<ITimer> timer = _timers[i];
        timer->Disposing -= {this, &AppController::OnTimerDisposed};
        timer->Dispose();
        // Disposing listeners may have changed the list: find the timer again.
        for (size_t j = 0; j < _timers.size(); ++j) {
            if (_timers[j] == timer) {
                ForgetTimerAt(j);
                break;
            }
        }
        return true;
    }
    return false;
}

void AppController::RemoveAllTimers() {
    std::vector<std::shared_ptr<ITimer>> timers;
    // Taking the whole list first lets Disposing listeners create timers without upsetting the
    // loop below; those timers stay in the new list. An end of 0 stops a running pass after the
    // current tick.
    timers.swap(_timers);
    if (_steppingTimers) _timerPassEnd = 0;
    for (const auto& timer : timers) {
        timer->Disposing -= {this, &AppController::OnTimerDisposed};
        timer->Dispose();
    }
    for (auto& timer : timers) _retiredTimers.push_back(std::move(timer));
}

// Reached when a timer is disposed by something other than the removal methods, which unsubscribe
// first.
void AppController::OnTimerDisposed(ITimer& timer) {
    timer.Disposing -= {this, &AppController::OnTimerDisposed};
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (_timers[i].get() == &timer) {
            ForgetTimerAt(i);
            return;
        }
    }
}

void AppController::ForgetTimerAt(size_t position) {
    // The timer may be inside its own Dispose: keep it alive until the next frame.
    _retiredTimers.push_back(std::move(_timers[position]));
    _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(position));
    if (!_steppingTimers) return;
    const int at = static_cast<int>(position);
    // With _index 2 and an end of 5, removing position 1 or 2 gives 1 and 4, and the loop goes on
    // with the timer that was at 3. Removing position 4 lowers only the end; a timer added during
    // the pass lies past the end and changes neither.
    if (at <= _index) --_index;
    if (at < _timerPassEnd) --_timerPassEnd;
}

// ---- managers ----

bool AppController::RemoveManagerOfType(std::type_index type) {
    if (!_registeredTypes.contains(type)) return false;
    for (size_t i = 0; i < _managers.size(); ++i) {
        BaseManager& manager = *_managers[i];
        // Matches the exact runtime type, so a manager of a derived class is not found through its
        // base.
        if (std::type_index(typeid(manager)) != type) continue;
        manager.Dispose();
        // Dispose may have registered or removed managers: find it again.
        for (size_t j = 0; j < _managers.size(); ++j) {
            if (_managers[j].get() == &manager) {
                ForgetManagerAt(j);
                break;
            }
        }
        // The type stays registered while Dispose runs. The result is false if a nested call from
        // Dispose has already erased it.
        return _registeredTypes.erase(type) > 0;
    }
    return false;
}

void AppController::ForgetManagerAt(size_t position) {
    // The manager may be inside one of its own hooks: keep it alive until the next frame.
    _retiredManagers.push_back(std::move(_managers[position]));
    _managers.erase(_managers.begin() + static_cast<std::ptrdiff_t>(position));
    if (_managerPasses == 0) return;
    const int at = static_cast<int>(position);
    if (at <= _managerIndex) --_managerIndex;
    if (at < _managerPassEnd) --_managerPassEnd;
}

// A manager registered during a per-frame pass waits for the next frame (the count is taken once);
// one registered during a fixed or late pass is stepped in that pass.
template <void (BaseManager::*Hook)(float&)>
void AppController::StepManagers(float& length, bool countOnce) {
    // A hook may start another pass over the same members; the scope puts the outer pass's
    // position and end back, also when a hook throws.
    struct PassScope {
        explicit PassScope(AppController& root)
            : r(root), savedIndex(root._managerIndex), savedEnd(root._managerPassEnd) {
            ++r._managerPasses;
        }
        ~PassScope() {
            --r._managerPasses;
            r._managerIndex = savedIndex;
            r._managerPassEnd = savedEnd;
        }
        AppController& r;
        int savedIndex, savedEnd;
    } scope(*this);
    _managerPassEnd = static_cast<int>(_managers.size());
    for (_managerIndex = 0;; ++_managerIndex) {
        // With three managers and a fourth registered by a hook, a counted pass still ends at
        // three, while an uncounted one reads the new size and reaches the fourth.
        const int end = countOnce ? _managerPassEnd : static_cast<int>(_managers.size());
        if (_managerIndex >= end || _managerIndex >= static_cast<int>(_managers.size())) break;
        BaseManager& manager = *_managers[static_cast<size_t>(_managerIndex)];
        if (!manager.IsDisposed()) (manager.*Hook)(length);
    }
}

// ---- engine hooks ----

void AppController::OnStart() {
    _hasStarted = true;
    WireQuitRequest(true);
}

void AppController::OnUpdate() {
    // Retired objects are released here, before any timer or manager is stepped, so none of this
    // controller's passes is running on them.
    _retiredTimers.clear();
    _retiredManagers.clear();
    _deltaTime = GetScene().GetTime().deltaTime();

    // Timers made during the pass wait for the next frame; timers that go are stepped no more.
    _steppingTimers = true;
    _timerPassEnd = static_cast<int>(_timers.size());
    try {
        for (_index = 0; _index < _timerPassEnd && _index < static_cast<int>(_timers.size()); ++_index) {
            const std::shared_ptr<ITimer> timer = _timers[static_cast<size_t>(_index)];
            timer->Tick(_deltaTime);
        }
    } catch (...) {
        // A throwing tick skips the remaining timers and the managers' update. The flag must still
        // be cleared, or later removals would adjust a pass that is over.
        _steppingTimers = false;
        throw;
    }
    _steppingTimers = false;

    StepManagers<&BaseManager::OnUpdate>(_deltaTime, true);
}

void AppController::OnFixedUpdate() {
    _fixedDeltaTime = GetScene().GetTime().fixedDeltaTime();
    StepManagers<&BaseManager::OnFixedUpdate>(_fixedDeltaTime, false);
}

// Uses the length stored by OnUpdate. Hooks take it by reference, so a manager that changes it
// changes it for the managers after it and for this pass.
void AppController::OnLateUpdate() { StepManagers<&BaseManager::OnLateUpdate>(_deltaTime, false); }

void AppController::OnApplicationFocus(bool hasFocus) { FocusChanged.Raise(hasFocus); }

bool AppController::HandleQuitRequest() {
    // Quitting is allowed when nobody listens, and also when RaiseLast gives no value.
    if (QuitRequested.Empty()) return true;
    return QuitRequested.RaiseLast().value_or(true);
}

void AppController::WireQuitRequest(bool subscribe) {
    auto* application = GetScene().FindService<Engine::Application>();
    if (!application) {
        if (subscribe)
            Engine::Log::Warning("[AppController] no platform application service: quit requests reach only "
                                 "HandleQuitRequest");
        return;
    }
    // Built from the same object and method both times, so that the removal names the handler that
    // was added.
    const Engine::VetoEvent::Callback handler(this, &AppController::HandleQuitRequest);
    if (subscribe) {
        application->WantsToQuit += handler;
    } else {
        application->WantsToQuit -= handler;
    }
}

// Timers are left as they are: the root goes with the application.
void AppController::OnComponentDestroy() {
    // By position: a manager's clean-up may still register another.
    for (size_t i = 0; i < _managers.size(); ++i) _managers[i]->Dispose();
    // Before OnStart nothing was subscribed, so there is nothing to take off.
    if (_hasStarted) WireQuitRequest(false);
}

} // namespace Zorvex::Tandrel

