#pragma once

namespace Zorvex::Tandrel {

// Base of the argument objects that observers' callbacks receive along with the sender.
class EventArgs {
public:
    virtual ~EventArgs() = default;
    static const EventArgs& Empty() {
        static const EventArgs empty;
        return empty;
    }
};

} // namespace Zorvex::Tandrel
