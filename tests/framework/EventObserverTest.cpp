/*
 * Checks the callback lists behind the event observers: the plain one, the one with a typed
 * argument and the one keyed by event name. A call runs the one-off callbacks first and drops
 * them, then runs the permanent ones. The tests record the calls in a journal or a counter, and
 * they also change the lists, throw or dispose along the way to pin down what a call does then.
 */
#include "framework/EventObserver.h"
#include "framework/EventObserverArg1.h"
#include "framework/MultiEventObserver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

// Gives the tests callbacks made of an object and a method. Two such callbacks are equal when both
// parts match, so a freshly built one can unsubscribe an earlier one. The journal is not owned and
// must outlive the listener.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Handle(const void*, const EventArgs*) { journal->push_back(name); }
};

// Serves for its address alone, since a call refuses a null sender.
const int kSender = 0;

// Returns the message of the exception thrown by f, or an empty string if nothing is thrown, so a
// missing error shows up as a mismatch.
template <class F>
std::string ErrorText(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(EventObserver, OneOffsRunFirstOnceAndSameCallbackIsHeldOnce) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    EventObserver observer;
    EXPECT_TRUE(observer.Subscribe({&a, &Listener::Handle}));
    EXPECT_FALSE(observer.SubscribeOnce({&a, &Listener::Handle}));
    EXPECT_TRUE(observer.SubscribeOnce({&b, &Listener::Handle}));
    observer.Call(&kSender, nullptr);
    observer.Call(&kSender, nullptr);
    // In the first call b comes before a, though a subscribed earlier, because one-offs go first.
    // The second call finds only a.
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "a"}));
}

TEST(EventObserver, UnsubscribeAnswers) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    EventObserver observer;
    observer.SubscribeOnce({&a, &Listener::Handle});
    EXPECT_TRUE(observer.Unsubscribe({&a, &Listener::Handle}));
    EXPECT_FALSE(observer.Unsubscribe({&b, &Listener::Handle}));
    observer.Call(&kSender, nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST(EventObserver, ThrowingCallbackDoesNotRerunOneOffsThatRan) {
    EventObserver observer;
    int ran = 0, later = 0;
    bool fail = true;
    observer.SubscribeOnce([&](const void*, const EventArgs*) { ++ran; });
    observer.SubscribeOnce([&](const void*, const EventArgs*) {
        if (fail) throw std::runtime_error("fails");
    });
    observer.SubscribeOnce([&](const void*, const EventArgs*) { ++later; });
    EXPECT_THROW(observer.Call(&kSender, nullptr), std::runtime_error);
    // Cleared so that the following calls cannot throw, whether or not the failing callback is
    // still held.
    fail = false;
    observer.Call(&kSender, nullptr);
    observer.Call(&kSender, nullptr);
    EXPECT_EQ(ran, 1);    // not again after the failure
    EXPECT_EQ(later, 1);  // kept from running by the failure, run by the next call, once
}

TEST(EventObserver, UnsubscribingDuringCallSkipsNobody) {
    EventObserver observer;
    std::vector<std::string> journal;
    // Declared before it is assigned because the lambda has to name the very callback it is stored
    // in.
    EventObserver::Callback self;
    self = EventObserver::Callback([&](const void*, const EventArgs*) {
        journal.push_back("self");
        observer.Unsubscribe(self);
    });
    observer.Subscribe(self);
    observer.Subscribe([&](const void*, const EventArgs*) { journal.push_back("next"); });
    observer.Call(&kSender, nullptr);
    observer.Call(&kSender, nullptr);
    // The first callback removes itself while the list is being run. The one after it must not be
    // skipped, and the second call reaches that one alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "next", "next"}));
}

TEST(EventObserver, CallbacksSubscribedDuringCall) {
    EventObserver observer;
    std::vector<std::string> journal;
    observer.SubscribeOnce([&](const void*, const EventArgs*) {
        journal.push_back("first");
        observer.SubscribeOnce([&](const void*, const EventArgs*) { journal.push_back("one-off added"); });
        observer.Subscribe([&](const void*, const EventArgs*) { journal.push_back("permanent added"); });
    });
    observer.Call(&kSender, nullptr);
    // Both additions run in the same call: the new one-off joins the one-offs still being worked
    // through, and the permanent callbacks come after those.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "one-off added", "permanent added"}));
}

TEST(EventObserver, ErrorTexts) {
    EventObserver observer;
    EXPECT_EQ(ErrorText([&] { observer.Subscribe(nullptr); }), "callback");
    EXPECT_EQ(ErrorText([&] { observer.Call(nullptr, nullptr); }), "sender");
    observer.Dispose();
    // A second Dispose is allowed. After it, Unsubscribe merely answers false, while Subscribe and
    // Call throw.
    observer.Dispose();
    EXPECT_FALSE(observer.Unsubscribe([](const void*, const EventArgs*) {}));
    EXPECT_EQ(ErrorText([&] { observer.Subscribe([](const void*, const EventArgs*) {}); }),
              "The event observer has already been disposed of. You cannot subscribe to this observer.");
    EXPECT_EQ(ErrorText([&] { observer.Call(&kSender, nullptr); }), "Cannot execute Call on a disposed EventObserver.");

    // With a pointer as the argument type, null is refused just as a null sender is.
    EventObserverArg1<const std::string*> typed;
    EXPECT_EQ(ErrorText([&] { typed.Call(nullptr); }), "arg");
}

TEST(EventObserverArg1, RunsWithItsArgument) {
    EventObserverArg1<int> observer;
    int sum = 0;
    observer.Subscribe([&](int v) { sum += v; });
    observer.SubscribeOnce([&](int v) { sum += 100 * v; });
    observer.Call(2);
    observer.Call(3);
    // The first call adds 200 from the one-off and 2 from the permanent callback, and the second
    // adds 3, which makes 205.
    EXPECT_EQ(sum, 205);
}

TEST(MultiEventObserver, KeysAndDisposal) {
    MultiEventObserver<std::string> hub;
    int currency = 0;
    EventObserver::Callback onCurrency([&](const void*, const EventArgs*) { ++currency; });
    EXPECT_TRUE(hub.Subscribe("CurrencyChanged", onCurrency));
    hub.Call("TeamChanged", &kSender, nullptr);  // nobody listens: nothing
    // The sender is checked even though nobody listens to this key.
    EXPECT_EQ(ErrorText([&] { hub.Call("TeamChanged", nullptr, nullptr); }), "sender");
    hub.Call("CurrencyChanged", &kSender, nullptr);
    EXPECT_EQ(currency, 1);

    EXPECT_TRUE(hub.Clear("CurrencyChanged"));
    EXPECT_FALSE(hub.Clear("Unknown"));
    hub.Call("CurrencyChanged", &kSender, nullptr);
    EXPECT_EQ(currency, 1);
    // Clearing a key removes its callbacks but not the right to use it: the same callback can
    // subscribe again.
    EXPECT_TRUE(hub.Subscribe("CurrencyChanged", onCurrency));
    hub.Call("CurrencyChanged", &kSender, nullptr);
    EXPECT_EQ(currency, 2);

    EXPECT_EQ(ErrorText([&] { hub.Subscribe("x", nullptr); }), "listener");
    hub.Dispose();
    EXPECT_FALSE(hub.Unsubscribe("CurrencyChanged", onCurrency));
    EXPECT_EQ(ErrorText([&] { hub.Call("CurrencyChanged", &kSender, nullptr); }),
              "Cannot issue an event Call to a disposed MultiEventObserver.");
    EXPECT_EQ(ErrorText([&] { hub.Subscribe("x", onCurrency); }), "Cannot subscribe to a disposed MultiEventObserver.");
}
