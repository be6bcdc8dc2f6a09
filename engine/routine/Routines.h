#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneService.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineWait.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

// The scene's routine runner: runs each routine's first step when it starts, resumes routines
// waiting on frames, seconds or predicates in the Routines phase and those waiting for the end of
// the frame in the EndOfFrame phase, in the order they were started. A routine runs on a host
// component and stops with it: when the host is destroyed or its object goes inactive.
class Routines final : public SceneService {
public:
    explicit Routines(Scene& scene);
    ~Routines() override;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Refused (logged, routine dropped, empty handle) when the host's object is inactive or the
    // host is being destroyed.
    RoutineHandle Start(Component& host, Routine routine, std::string_view name = {});
    // Stopping destroys the routine's frame (its locals); for the routine running now that
    // happens when it next suspends. A stale handle stops nothing.
    void Stop(const RoutineHandle& handle);
    // Stops every routine started under `name` on `host`; answers how many.
    int Stop(Component& host, std::string_view name);
    int StopAll(Component& host);
    bool IsRunning(const RoutineHandle& handle) const;
    int RunningCount() const;
    // Routines started since the scene was made (a frame that starts one does something new).
    int64_t StartedCount() const { return _started; }

    void OnPhase(FramePhase phase) override;
    void OnComponentDeactivated(Component& component) override;
    void OnComponentDestroyed(Component& component) override;

private:
    friend class Routine::Promise;

    struct Entry {
        Routine::Handle top;   // outermost frame; destroying it frees the nested ones
        Routine::Handle leaf;  // the frame that suspended last, holding the wait
        Ref<Component> host;
        std::string name;
        uint32_t generation = 1;
        bool live = false;
        bool running = false;  // on the call stack now: destroying its frame must wait
    };
    struct Started {
        uint32_t slot;
        uint32_t generation;
    };

    uint32_t TakeSlot();
    void Resume(uint32_t slot);
    void Kill(uint32_t slot);
    void DestroyFrame(uint32_t slot);
    void RunPhase(FramePhase phase);
    bool IsDue(uint32_t slot, FramePhase phase);
    bool TestPredicate(uint32_t slot, const Routine::Wait& wait);
    bool HostIsActive(uint32_t slot);
    void Compact();
    std::string Describe(uint32_t slot) const;

    // Called from the promise and the waits.
    void Arm(uint32_t slot, Routine::Handle frame, Routine::Wait wait);
    bool IsStopping(uint32_t slot) const { return !_slots[slot].live; }
    void ReportException(uint32_t slot);
    RoutineHandle HandleOf(uint32_t slot) const;

    Scene& _scene;
    std::vector<Entry> _slots;
    std::vector<uint32_t> _free;
    std::vector<Started> _order;  // start order; stale items skipped, then compacted
    int _iterating = 0;
    bool _orderDirty = false;
    int64_t _started = 0;
};

// Shorthands through the host's scene, as game code calls them.
RoutineHandle StartRoutine(Component& host, Routine routine, std::string_view name = {});
void StopRoutine(const RoutineHandle& handle);
int StopRoutine(Component& host, std::string_view name);
int StopAllRoutines(Component& host);
bool IsRunning(const RoutineHandle& handle);

} // namespace Engine
