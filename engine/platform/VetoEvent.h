#pragma once

#include "engine/core/Event.h"

namespace Engine {

// A list of bool() callbacks asked as one question: any false answer vetoes. Every callback is
// asked, even after a veto, so each subscriber hears the question.
class VetoEvent : public Event<bool()> {
public:
    // True when nobody vetoed (also with no callbacks at all).
    bool Ask() {
        bool allowed = true;
        RaiseEach([&allowed](bool answer) { allowed = allowed && answer; });
        return allowed;
    }
};

} // namespace Engine
