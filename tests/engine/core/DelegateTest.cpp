/*
 * Checks when two delegates count as equal and how an Event copes with handlers that are added,
 * removed or destroyed around a raise. Removal goes by delegate equality, so the rules in the
 * first test decide what the later tests can take out. Some handlers change the event from inside
 * Raise, and the tests compare the calls of that raise with those of the next.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Counter : Object {
    int hits = 0;
    void Hit(int n) { hits += n; }
    void Other(int n) { hits -= n; }
};

void FreeHit(int) {}
void FreeOther(int) {}

} // namespace

TEST(Delegate, EqualWhenSameOperationOnSameObject) {
    Counter a, b;
    EXPECT_EQ(Delegate<void(int)>(&a, &Counter::Hit), Delegate<void(int)>(&a, &Counter::Hit));
    EXPECT_NE(Delegate<void(int)>(&a, &Counter::Hit), Delegate<void(int)>(&b, &Counter::Hit));
    EXPECT_NE(Delegate<void(int)>(&a, &Counter::Hit), Delegate<void(int)>(&a, &Counter::Other));
    EXPECT_EQ(Delegate<void(int)>(&FreeHit), Delegate<void(int)>(&FreeHit));
    EXPECT_NE(Delegate<void(int)>(&FreeHit), Delegate<void(int)>(&FreeOther));
    auto lambda = [](int) {};
    // Two delegates built from the same lambda differ, while a copy equals its source. A lambda
    // handler that must be removed later therefore has to be kept as a Delegate and not wrapped
    // again.
    Delegate<void(int)> l1(lambda), l2(lambda);
    Delegate<void(int)> copy = l1;
    EXPECT_NE(l1, l2);
    EXPECT_EQ(l1, copy);
}

TEST(Delegate, DeadOnceTargetObjectIsDestroyed) {
    auto target = std::make_unique<Counter>();
    Delegate<void(int)> d(target.get(), &Counter::Hit);
    EXPECT_TRUE(d.IsAlive());
    target.reset();
    EXPECT_FALSE(d.IsAlive());
}

TEST(Event, RemovalDuringRaiseSkipsNobody) {
    Event<void()> event;
    std::vector<std::string> calls;
    Delegate<void()> second = [&] { calls.push_back("second"); };
    Delegate<void()> first = [&] {
        calls.push_back("first");
        event.Remove(first);  // removing itself must not skip "second"
    };
    Delegate<void()> third = [&] { calls.push_back("third"); };
    Delegate<void()> removesThird = [&] { event.Remove(third); };
    event += first;
    event += second;
    // In the first raise third is removed before its turn comes. In the second only second records
    // anything, and removing third again finds nothing.
    event += removesThird;
    event += third;
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(Event, AddedDuringRaiseRunsFromNextRaise) {
    Event<void()> event;
    int late = 0;
    Delegate<void()> lateCb = [&] { ++late; };
    bool added = false;
    event += [&] {
        if (!added) event += lateCb;
        added = true;
    };
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, RemoveTakesLastEqualAndSkipsDeadTargets) {
    Event<void(int)> event;
    auto c = std::make_unique<Counter>();
    event += Delegate<void(int)>(c.get(), &Counter::Hit);
    event += Delegate<void(int)>(c.get(), &Counter::Hit);
    event.Raise(1);
    EXPECT_EQ(c->hits, 2);
    // A fresh but equal delegate takes out just one of the two entries, so the next raise moves
    // hits from 2 to 3.
    EXPECT_TRUE(event.Remove(Delegate<void(int)>(c.get(), &Counter::Hit)));
    event.Raise(1);
    EXPECT_EQ(c->hits, 3);
    c.reset();
    event.Raise(1);  // must not call into the destroyed target
    EXPECT_EQ(event.Count(), 0);
}

TEST(Event, RaiseLastAnswersLastValue) {
    Event<bool()> event;
    // With no handlers there is no value at all, which is distinct from a handler that answered
    // false.
    EXPECT_FALSE(event.RaiseLast().has_value());
    event += [] { return true; };
    event += [] { return false; };
    EXPECT_EQ(event.RaiseLast(), std::optional<bool>(false));
}
