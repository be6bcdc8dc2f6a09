#pragma once

#include <string>

namespace Zorvex::Vimble {

// A named, priced, possibly locked entry; defined, never filled.
struct MappingData {
    std::string Name;
    bool Locked = false;
    std::string Price;
};

} // namespace Zorvex::Vimble
