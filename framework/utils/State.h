#pragma once

#include <any>
#include <string>
#include <utility>

namespace Zorvex::Tandrel {

// One state of a FiniteStateMachine, known by its id.
class State {
public:
    explicit State(std::string id) : _id(std::move(id)) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const std::string& ID() const { return _id; }

    virtual void OnStateEnter() = 0;
    virtual void Execute(const std::any& data) = 0;
    virtual void OnStateExit() = 0;

private:
    std::string _id;
};

} // namespace Zorvex::Tandrel
