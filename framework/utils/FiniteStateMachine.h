#pragma once

#include "framework/utils/State.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {

// States keyed by their ids, one of them current. The machine owns its states.
class FiniteStateMachine {
public:
    // Registers each state under its ID; a repeated id or a missing state is refused
    // (std::invalid_argument, ArgumentNullError). No state is current.
    explicit FiniteStateMachine(std::vector<std::unique_ptr<State>> states);
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    int StateCount() const { return static_cast<int>(_statesLookup.size()); }
    // The state with that id, or none.
    State* Item(std::string_view id) const;
    State* operator[](std::string_view id) const { return Item(id); }
    State* CurrentState() const { return _current; }

    // False, changing nothing, for an unknown id. Otherwise exits the current state (if any),
    // enters the new one and makes it current; the current id itself exits and re-enters.
    bool ChangeState(std::string_view id);

private:
    std::map<std::string, std::unique_ptr<State>, std::less<>> _statesLookup;
    State* _current = nullptr;
};

} // namespace Zorvex::Tandrel
