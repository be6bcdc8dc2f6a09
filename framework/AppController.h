#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/BaseManager.h"
#include "framework/ITimer.h"
#include "framework/SingletonComponent.h"
#include "framework/Timer.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace Zorvex::Tandrel {

// Answers whether the application may quit.
using ApplicationQuitDelegate = Engine::Delegate<bool()>;

// The framework root: owns the managers (one per exact type) and the running timers, and steps
// them from the engine's hooks: each frame timers first, then managers; fixed and late steps go
// to the managers only. Also passes on focus changes and the platform's quit question.
class AppController final : public SingletonComponent<AppController> {
public:
    static constexpr std::string_view ClassName = "AppController";

    AppController() = default;

    bool HasStarted() const { return _hasStarted; }

    // None when exactly TManager is registered already.
    template <class TManager>
    TManager* RegisterManager();
    // The first manager that is a TManager, but only when exactly TManager was registered.
    template <class TManager>
    TManager* GetManager() const;
    template <class TManager>
    bool ContainsManager() const {
        return _registeredTypes.contains(std::type_index(typeid(TManager)));
    }
    // Disposes and drops the manager of exactly TManager; false when that type is not registered.
    template <class TManager>
    bool RemoveManager() {
        return RemoveManagerOfType(std::type_index(typeid(TManager)));
    }

    // Shared: the caller may keep reading a timer after the root has forgotten it.
    std::shared_ptr<ITimer> CreateTimer(Timer type);
    std::shared_ptr<ITimer> GetTimer(int timerId) const;
    bool RemoveTimer(int timerId);
    void RemoveAllTimers();
    int TimerCount() const { return static_cast<int>(_timers.size()); }

    // The platform's quit question: yes without subscribers, else the last subscriber's answer.
    // Wired to the platform application's WantsToQuit when that is a scene service.
    bool HandleQuitRequest();

    // Creation handling of the root is empty: no duplicate test, no OnComponentCreate.
    void OnCreate() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnComponentDestroy() override;

    Engine::Event<bool()> QuitRequested;
    Engine::Event<void(bool)> FocusChanged;

private:
    void OnTimerDisposed(ITimer& timer);
    void ForgetTimerAt(size_t position);
    bool RemoveManagerOfType(std::type_index type);
    void ForgetManagerAt(size_t position);
    template <void (BaseManager::*Hook)(float&)>
    void StepManagers(float& length, bool countOnce);
    void WireQuitRequest(bool subscribe);

    int _timerIndex = 0;
    // Position of the timer pass in progress and where it ends; kept in step when timers go.
    int _index = 0;
    int _timerPassEnd = 0;
    bool _steppingTimers = false;
    int _managerIndex = 0;
    int _managerPassEnd = 0;
    int _managerPasses = 0;
    bool _hasStarted = false;
    std::vector<std::shared_ptr<ITimer>> _timers;
    std::vector<std::unique_ptr<BaseManager>> _managers;
    std::unordered_set<std::type_index> _registeredTypes;
    // Timers and managers taken out while they may still be running; freed at the next frame.
    std::vector<std::shared_ptr<ITimer>> _retiredTimers;
    std::vector<std::unique_ptr<BaseManager>> _retiredManagers;
    float _deltaTime = 0;
    float _fixedDeltaTime = 0;
};

template <class TManager>
TManager* AppController::RegisterManager() {
    static_assert(std::is_base_of_v<BaseManager, TManager>, "managers derive from BaseManager");
    const std::type_index type(typeid(TManager));
    if (_registeredTypes.contains(type)) {
        Engine::Log::Warning(std::string("[AppController] RegisterManager: already registered: ") + type.name());
        return nullptr;
    }
    // Recorded only once made: a constructor that throws must not leave the type registered
    // with no manager behind it.
    auto manager = std::make_unique<TManager>();
    _registeredTypes.insert(type);
    TManager* raw = manager.get();
    static_cast<BaseManager*>(raw)->_controller = this;
    _managers.push_back(std::move(manager));
    return raw;
}

template <class TManager>
TManager* AppController::GetManager() const {
    if (!ContainsManager<TManager>()) return nullptr;
    for (const auto& manager : _managers)
        if (auto* typed = dynamic_cast<TManager*>(manager.get())) return typed;
    return nullptr;
}

} // namespace Zorvex::Tandrel
