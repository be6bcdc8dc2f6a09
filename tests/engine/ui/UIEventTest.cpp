/*
 * Checks which listeners a UIEvent calls, in what order, and what happens when the list changes
 * before or during an Invoke. Each table case runs a script that adds and removes listeners on a
 * fresh Listeners object; the event is then invoked once with 1, and the receivers' shared journal
 * must match the expected entries. A separate test changes the list from inside a running
 * listener.
 */
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Receiver {
    std::vector<std::string>* journal;
    std::string name;
    void Heard(int value) { journal->push_back(name + std::to_string(value)); }
    void Other(int value) { journal->push_back(name + "-other" + std::to_string(value)); }
};

// The receivers point at this object's own journal and the delegates at its receivers, so it is
// passed by reference; a copy would still write to the original's journal.
struct Listeners {
    std::vector<std::string> journal;
    Receiver a{&journal, "a"};
    Receiver b{&journal, "b"};
    Receiver templ{&journal, "t"};
    UIEvent<int> event;

    // Builds a new delegate at each call, so removing l.A() works only if delegates compare by
    // object and method.
    Delegate<void(int)> A() { return {&a, &Receiver::Heard}; }
    Delegate<void(int)> B() { return {&b, &Receiver::Heard}; }
    Delegate<void(int)> T() { return {&templ, &Receiver::Heard}; }
};

struct ListenerCase {
    const char* name;
    void (*script)(Listeners&);
    std::vector<std::string> expected;
};

class ListenerRules : public ::testing::TestWithParam<ListenerCase> {};

} // namespace

TEST_P(ListenerRules, Hold) {
    Listeners l;
    GetParam().script(l);
    l.event.Invoke(1);
    EXPECT_EQ(l.journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, ListenerRules,
    ::testing::Values(
        ListenerCase{"TemplateListenersRunFirstThenRunTimeOnesInOrder",
                     [](Listeners& l) {
                         l.event.AddListener(l.B());
                         l.event.AddListener(l.A());
                         l.event.AddPersistentListener(l.T());
                     },
                     {"t1", "b1", "a1"}},
        ListenerCase{"TheSameListenerAddedTwiceRunsTwice",
                     [](Listeners& l) {
                         l.event.AddListener(l.A());
                         l.event.AddListener(l.B());
                         l.event.AddListener(l.A());
                     },
                     {"a1", "b1", "a1"}},
        ListenerCase{"RemovingAListenerRemovesAllItsRunTimeRegistrations",
                     [](Listeners& l) {
                         // RemoveListener drops both run-time registrations of A but not this
                         // persistent one, which is why "a1" is still heard, once and first.
                         l.event.AddPersistentListener(l.A());
                         l.event.AddListener(l.A());
                         l.event.AddListener(l.B());
                         l.event.AddListener(l.A());
                         // Same object, another operation: a different listener.
                         l.event.AddListener(Delegate<void(int)>(&l.a, &Receiver::Other));
                         l.event.RemoveListener(l.A());
                     },
                     {"a1", "b1", "a-other1"}},
        ListenerCase{"RemoveAllListenersKeepsTheTemplateOnes",
                     [](Listeners& l) {
                         l.event.AddPersistentListener(l.T());
                         l.event.AddListener(l.A());
                         l.event.AddListener(l.B());
                         l.event.RemoveAllListeners();
                     },
                     {"t1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UIEventTest, ListenersChangedDuringAnInvokeAreSafe) {
    UIEvent<> event;
    std::vector<std::string> journal;
    // Kept in a variable because the removal needs a delegate equal to the one that was added.
    Delegate<void()> second = [&] { journal.push_back("second"); };
    event.AddListener([&] {
        journal.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { journal.push_back("late"); });
    });
    event.AddListener(second);
    // The first listener removes the second before its turn, so it is not called; the one added
    // meanwhile waits for the next Invoke.
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    journal.clear();
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "late"}));
    // Each Invoke added one more "late" listener: the first listener plus two late ones make
    // three. The second removal found nothing to remove.
    EXPECT_EQ(event.ListenerCount(), 3);
}
