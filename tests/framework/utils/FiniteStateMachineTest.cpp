/*
 * Checks how the state machine registers its states and in which order it calls them on a change.
 * RecordingState writes each callback to a shared Journal, so a test can compare the whole
 * sequence at once. The machine takes over the states, while the journal stays with the test.
 */
#include "framework/utils/FiniteStateMachine.h"

#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

using Journal = std::vector<std::string>;

// Appends one line per callback, the action followed by the state's ID, so both the order and the
// state involved can be checked.
class RecordingState : public State {
public:
    RecordingState(std::string id, Journal& journal) : State(std::move(id)), _journal(journal) {}
    void OnStateEnter() override { _journal.push_back("enter " + ID()); }
    void Execute(const std::any&) override { _journal.push_back("execute " + ID()); }
    void OnStateExit() override { _journal.push_back("exit " + ID()); }

private:
    // Held by reference, so the journal must outlive the machine that owns the state. The tests
    // declare it first for that reason.
    Journal& _journal;
};

// Filled with push_back because a unique_ptr cannot be copied out of an initializer list. Repeated
// ids are passed on unchanged, which the refusal test depends on.
std::vector<std::unique_ptr<State>> MakeStates(Journal& journal, std::initializer_list<const char*> ids) {
    std::vector<std::unique_ptr<State>> states;
    for (const char* id : ids) states.push_back(std::make_unique<RecordingState>(id, journal));
    return states;
}

} // namespace

TEST(FiniteStateMachine, RegistersStatesByIdWithNoneCurrent) {
    Journal journal;
    FiniteStateMachine machine(MakeStates(journal, {"Idle", "Run"}));
    EXPECT_EQ(machine.StateCount(), 2);
    ASSERT_NE(machine["Run"], nullptr);
    EXPECT_EQ(machine["Run"]->ID(), "Run");
    // Looking up an unknown id gives null rather than throwing.
    EXPECT_EQ(machine.Item("Jump"), nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST(FiniteStateMachine, RefusesRepeatedIdsAndMissingStates) {
    Journal journal;
    EXPECT_THROW(FiniteStateMachine(MakeStates(journal, {"Idle", "Idle"})), std::invalid_argument);
    std::vector<std::unique_ptr<State>> withHole;
    withHole.push_back(nullptr);
    EXPECT_THROW(FiniteStateMachine(std::move(withHole)), ArgumentNullError);
}

TEST(FiniteStateMachine, ChangeStateExitsTheCurrentThenEntersTheNext) {
    Journal journal;
    FiniteStateMachine machine(MakeStates(journal, {"Idle", "Run"}));

    EXPECT_TRUE(machine.ChangeState("Idle"));
    EXPECT_EQ(journal, (Journal{"enter Idle"}));  // nothing to exit the first time

    EXPECT_TRUE(machine.ChangeState("Run"));
    EXPECT_TRUE(machine.ChangeState("Run"));  // the same id exits and re-enters
    EXPECT_EQ(journal, (Journal{"enter Idle", "exit Idle", "enter Run", "exit Run", "enter Run"}));
    EXPECT_EQ(machine.CurrentState(), machine["Run"]);
}

TEST(FiniteStateMachine, UnknownIdChangesNothing) {
    Journal journal;
    FiniteStateMachine machine(MakeStates(journal, {"Idle"}));
    machine.ChangeState("Idle");
    // Drops the "enter Idle" entry, so the empty journal below speaks for the failed change alone.
    journal.clear();
    EXPECT_FALSE(machine.ChangeState("Jump"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentState(), machine["Idle"]);
}
