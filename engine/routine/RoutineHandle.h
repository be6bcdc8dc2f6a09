#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace Engine {

// Names one started routine. Generational: once the routine ends its slot may serve another
// routine, and an old handle then reads as not running and stops nothing. It carries its host's
// id, so it finds its scene without any global state.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // True for a handle that never named a routine (as when a start was refused).
    bool IsEmpty() const { return !_host; }
    ObjectId Host() const { return _host; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class Routines;

    RoutineHandle(ObjectId host, uint32_t slot, uint32_t generation)
        : _host(host), _slot(slot), _generation(generation) {}

    ObjectId _host;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

} // namespace Engine
