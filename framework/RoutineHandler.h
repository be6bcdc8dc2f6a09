#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <cstddef>
#include <cstdint>

namespace Zorvex::Tandrel {

// Holds at most one routine of one kind on a runner: writing a new one stops the old one first.
// It does not notice a routine ending by itself; such routines write none as their last step.
class RoutineHandler {
public:
    explicit RoutineHandler(Engine::Component& runner);

    // Stops the held routine, then holds and starts `routine`; an empty Routine only stops.
    void SetRoutine(Engine::Routine routine);
    void SetRoutine(std::nullptr_t) { SetRoutine(Engine::Routine{}); }
    // True while a routine is held (a refused start holds nothing).
    bool IsRunningRoutine() const { return !_routine.IsEmpty(); }
    const Engine::RoutineHandle& Handle() const { return _routine; }

private:
    Engine::Ref<Engine::Component> _runner;
    Engine::RoutineHandle _routine;
    uint32_t _writes = 0;
};

} // namespace Zorvex::Tandrel
