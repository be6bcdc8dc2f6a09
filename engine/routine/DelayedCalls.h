#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

// Calls made after a delay, once or repeating, on behalf of a host component. They run in the
// Tweens phase, in scaled time, in the order they were asked for. Destroying the host cancels
// them; deactivating its object or disabling it does not (they keep running meanwhile).
class DelayedCalls final : public SceneService {
public:
    explicit DelayedCalls(Scene& scene);
    ~DelayedCalls() override;
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs `callback` once, in the first Tweens phase at which `delaySeconds` of scaled time have
    // passed (a negative delay counts as none). False (logged) when refused.
    bool Invoke(Component& host, std::string_view name, std::function<void()> callback, double delaySeconds);
    // Runs it after `delaySeconds`, then every `repeatRate` seconds (more than 0), at most once a frame.
    bool InvokeRepeating(Component& host, std::string_view name, std::function<void()> callback,
                         double delaySeconds, double repeatRate);
    // A single call that belongs to the scene, not to a component: it runs even when whatever asked
    // for it (a screen closed meanwhile) is gone, and ends only with the scene or when cancelled by
    // name. Same timing as Invoke.
    bool InvokeDetached(std::string_view name, std::function<void()> callback, double delaySeconds);
    int CancelDetached(std::string_view name);
    bool IsInvokingDetached(std::string_view name) const;

    // Answers how many pending calls were cancelled.
    int Cancel(const Component& host, std::string_view name);
    int Cancel(const Component& host);
    bool IsInvoking(const Component& host, std::string_view name) const;
    bool IsInvoking(const Component& host) const;
    // Calls scheduled since the scene was made (a frame that schedules one does something new).
    int64_t ScheduledCount() const { return _scheduled; }

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Call {
        Ref<Component> host;
        std::string name;
        std::function<void()> callback;
        double due = 0;
        double rate = 0;  // 0 for a single call
        bool detached = false;  // no host: belongs to the scene
        bool done = false;
    };

    bool Add(Component& host, std::string_view name, std::function<void()> callback, double delay, double rate);
    void Push(Ref<Component> host, std::string_view name, std::function<void()> callback, double delay, double rate,
              bool detached);
    void Run(Call& call);
    static std::string Describe(const Call& call);
    template <class Match>
    int CancelWhere(Match&& match);
    void Compact();

    Scene& _scene;
    // Boxed, so a call keeps its address (and its running callback stays put) while callbacks add more.
    std::vector<std::unique_ptr<Call>> _calls;
    int _iterating = 0;
    bool _dirty = false;
    int64_t _scheduled = 0;
};

// Shorthands through the host's scene, as game code calls them.
bool Invoke(Component& host, std::string_view name, std::function<void()> callback, double delaySeconds);
bool InvokeRepeating(Component& host, std::string_view name, std::function<void()> callback, double delaySeconds,
                     double repeatRate);
// A call that outlives whoever asked for it (see DelayedCalls::InvokeDetached).
bool InvokeDetached(Scene& scene, std::string_view name, std::function<void()> callback, double delaySeconds);
int CancelInvoke(Component& host, std::string_view name);
int CancelInvoke(Component& host);
bool IsInvoking(Component& host, std::string_view name);
bool IsInvoking(Component& host);

} // namespace Engine
