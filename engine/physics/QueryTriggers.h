#pragma once

#include <cstdint>

namespace Engine {

// Whether one query sees trigger colliders. Each query says so itself; there is no scene-wide
// switch, so a query that needs triggers cannot change what the others see.
enum class QueryTriggers : uint8_t { Ignore, Collide };

} // namespace Engine
