#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RoutineProbes {

using Journal = std::vector<std::string>;
using Frames = std::vector<int64_t>;

// A component with no hooks of its own, to host routines and calls.
struct Host : Engine::Component {};

// Counts its destruction: a routine local that shows whether the frame was freed.
class Guard {
public:
    explicit Guard(int& destroyed) : _destroyed(destroyed) {}
    ~Guard() { ++_destroyed; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    int& _destroyed;
};

inline int64_t Frame() { return Engine::Time::FrameCount(); }

inline std::string At(const std::string& what) { return what + "@" + std::to_string(Frame()); }

} // namespace RoutineProbes
