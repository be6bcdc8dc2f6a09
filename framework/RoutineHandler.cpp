#include "framework/RoutineHandler.h"

#include "engine/core/Log.h"
#include "engine/routine/Routines.h"

#include <utility>

namespace Zorvex::Tandrel {

RoutineHandler::RoutineHandler(Engine::Component& runner) : _runner(runner) {}

void RoutineHandler::SetRoutine(Engine::Routine routine) {
    const uint32_t write = ++_writes;
    const Engine::RoutineHandle previous = std::exchange(_routine, {});
    if (!previous.IsEmpty()) Engine::StopRoutine(previous);
    if (!routine.IsValid()) return;
    Engine::Component* runner = _runner.Get();
    if (!runner) {
        Engine::Log::Error("[RoutineHandler] routine: the runner is gone; the routine is dropped");
        return;
    }
    // The first step runs inside the start and may itself write into this handler (none as its
    // last step, or a follow-up routine); that later write wins and supersedes this routine.
    const Engine::RoutineHandle started = Engine::StartRoutine(*runner, std::move(routine));
    if (write == _writes) {
        _routine = started;
    } else if (!started.IsEmpty()) {
        Engine::StopRoutine(started);
    }
}

} // namespace Zorvex::Tandrel
