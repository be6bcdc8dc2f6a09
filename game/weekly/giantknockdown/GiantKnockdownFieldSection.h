#pragma once

namespace Zorvex::Project {

// A lane of the giant knockdown field; 0 (no enumerator) means that no lane was measured yet.
enum class GiantKnockdownFieldSection { LeftField = 1, MiddleField = 2, RightField = 3, MAX = 4 };

} // namespace Zorvex::Project
