/*
 * Builds a lookup of owned states by id and switches between them, calling the exit and enter
 * hooks.
 */
#include "framework/utils/FiniteStateMachine.h"

#include "framework/Errors.h"

#include <stdexcept>

namespace Zorvex::Tandrel {

FiniteStateMachine::FiniteStateMachine(std::vector<std::unique_ptr<State>> states) {
    for (auto& state : states) {
        if (!state) throw ArgumentNullError("states");
        std::string id = state->ID();
        // The slot is claimed with null first, so the state is moved in only once its id has
        // proved new.
        const auto [it, added] = _statesLookup.try_emplace(std::move(id), nullptr);
        if (!added) throw std::invalid_argument("An item with the same key has already been added. Key: " + it->first);
        it->second = std::move(state);
    }
}

State* FiniteStateMachine::Item(std::string_view id) const {
    const auto it = _statesLookup.find(id);
    return it == _statesLookup.end() ? nullptr : it->second.get();
}

bool FiniteStateMachine::ChangeState(std::string_view id) {
    State* next = Item(id);
    if (!next) return false;
    // _current moves last: during both hooks CurrentState() still gives the old state, or null on
    // the first change.
    if (_current) _current->OnStateExit();
    next->OnStateEnter();
    _current = next;
    return true;
}

} // namespace Zorvex::Tandrel
