/*
 * Exercises a queue that runs file actions one at a time. On an idle queue EnqueueAction runs the
 * action before it returns; actions added while one is running wait their turn. Tests therefore
 * add followers from inside a running action and read the results right after the outer call.
 * Actions and the fixture's subscriber write into one journal, which shows the order of execution,
 * completion, disposal and destruction.
 */
#include "framework/Errors.h"
#include "framework/io/FileActionQueue.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Zorvex::Tandrel::IO;

namespace {

// Throw and NeverComplete both leave Execute without reporting completion; Fail does report it,
// but with a failed result.
enum class Behaviour { Succeed, Fail, Throw, NeverComplete };

// An action whose Execute does what the test asks, and says when it ran and when it went.
class ScriptedAction : public FileAction {
public:
    // Keeps a reference to the journal and writes to it even from the destructor, so the journal
    // must outlive the action.
    ScriptedAction(std::string name, Behaviour behaviour, std::vector<std::string>& journal,
                   std::function<void()> during = {})
        : FileAction(FileActionType::Write, std::move(name)), _behaviour(behaviour), _journal(journal),
          _during(std::move(during)) {}
    ~ScriptedAction() override { _journal.push_back("destroyed " + FileName()); }

    void Execute() override {
        _journal.push_back("execute " + FileName());
        // Called in the middle of Execute, while the queue is busy; this is where tests add
        // further actions.
        if (_during) _during();
        switch (_behaviour) {
        // Sets no result, so the tests also rely on an untouched action counting as Success.
        case Behaviour::Succeed: break;
        case Behaviour::Fail: SetResult(FileOperationResult::FileNotFound); break;
        case Behaviour::Throw: throw std::runtime_error("disk on fire");
        case Behaviour::NeverComplete: return;
        }
        TriggerCompleted();
    }

protected:
    void OnDispose() override { _journal.push_back("disposed " + FileName()); }

private:
    Behaviour _behaviour;
    std::vector<std::string>& _journal;
    std::function<void()> _during;
};

// Copies of what a test needs, because the action itself is destroyed once its completion has been
// announced.
struct Finished {
    std::string name;
    FileOperationResult result;
};

class FileActionQueueTest : public ::testing::Test {
protected:
    FileActionQueueTest() {
        queue.ActionCompleted += [this](FileAction& action) {
            journal.push_back("completed " + action.FileName());
            finished.push_back({action.FileName(), action.Result()});
        };
        queue.AllActionsCompleted += [this] { ++allCompleted; };
    }

    std::unique_ptr<ScriptedAction> Make(std::string name, Behaviour behaviour, std::function<void()> during = {}) {
        return std::make_unique<ScriptedAction>(std::move(name), behaviour, journal, std::move(during));
    }

    Engine::LogCapture log;
    std::vector<std::string> journal;
    std::vector<Finished> finished;
    int allCompleted = 0;
    // Declared last and so destroyed first, while the journal and the lists its subscribers write
    // to still exist.
    FileActionQueue queue;
};

} // namespace

TEST_F(FileActionQueueTest, FailuresAreFinishedAsFailedAndTheActionsBehindThemStillRun) {
    // The first action queues the rest while it runs, so they really wait behind a failure.
    queue.EnqueueAction(Make("thrower", Behaviour::Throw, [this] {
        queue.EnqueueAction(Make("silent", Behaviour::NeverComplete));
        queue.EnqueueAction(Make("refused", Behaviour::Fail));
        queue.EnqueueAction(Make("good-1", Behaviour::Succeed));
        queue.EnqueueAction(Make("good-2", Behaviour::Succeed));
        // The running action is still counted: "thrower" and the four waiting behind it make 5.
        EXPECT_EQ(queue.Count(), 5);
    }));

    // The queue finishes an action that threw or stayed silent as PermissionsDenied. "refused"
    // completed by itself, so its own FileNotFound is kept.
    const std::vector<std::pair<std::string, FileOperationResult>> expected = {
        {"thrower", FileOperationResult::PermissionsDenied},
        {"silent", FileOperationResult::PermissionsDenied},
        {"refused", FileOperationResult::FileNotFound},
        {"good-1", FileOperationResult::Success},
        {"good-2", FileOperationResult::Success},
    };
    ASSERT_EQ(finished.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(finished[i].name, expected[i].first);
        EXPECT_EQ(finished[i].result, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(queue.Count(), 0);
    // Raised once, when the queue has run dry, not once for each action or each EnqueueAction
    // call.
    EXPECT_EQ(allCompleted, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "disk on fire"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"silent\" did not complete"));
}

TEST_F(FileActionQueueTest, EachActionCompletesIsDisposedAndGoesBeforeTheNextStarts) {
    // b is added while a executes, yet the journal shows a completed, disposed and destroyed
    // before b starts. Subscribers may thus read the action during the event but must not keep it.
    queue.EnqueueAction(Make("a", Behaviour::Succeed, [this] { queue.EnqueueAction(Make("b", Behaviour::Succeed)); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"execute a", "completed a", "disposed a", "destroyed a", "execute b",
                                                  "completed b", "disposed b", "destroyed b"}));
}

TEST_F(FileActionQueueTest, ASubscriberThatThrowsDoesNotStallTheQueue) {
    // Joins the fixture's subscriber, which has already been added and still records both actions.
    queue.ActionCompleted += [](FileAction&) { throw std::runtime_error("listener broke"); };
    queue.EnqueueAction(Make("a", Behaviour::Succeed, [this] { queue.EnqueueAction(Make("b", Behaviour::Succeed)); }));
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(allCompleted, 1);
    // One error line for each of the two actions, so the subscriber stays subscribed after its
    // first throw.
    EXPECT_EQ(log.Count("listener broke"), 2);
}

TEST_F(FileActionQueueTest, ProcessingAnEmptyQueueRaisesAllCompleted) {
    queue.ProcessNextAction();
    // The event means that nothing is waiting, not that something ran.
    EXPECT_EQ(allCompleted, 1);
}

TEST_F(FileActionQueueTest, DisposingDisposesTheWaitingActionsAndRefusesNewOnes) {
    // Disposes the queue from inside a's completion event, while b is waiting, so the queue must
    // cope with being disposed halfway through its own work.
    queue.ActionCompleted += [this](FileAction& action) {
        if (action.FileName() == "a") queue.Dispose();
    };
    queue.EnqueueAction(Make("a", Behaviour::Succeed, [this] { queue.EnqueueAction(Make("b", Behaviour::Succeed)); }));
    EXPECT_TRUE(queue.IsDisposed());
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(finished.size(), 1u);
    // Disposing is not the same as finishing: b was dropped, so the end of the work is not
    // announced.
    EXPECT_EQ(allCompleted, 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "disposed b"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "execute b"), journal.end());

    // After disposal an action is refused quietly, neither run nor answered with an exception. A
    // null one still throws, so that check holds even on a disposed queue.
    queue.EnqueueAction(Make("late", Behaviour::Succeed));
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "execute late"), journal.end());
    EXPECT_THROW(queue.EnqueueAction(nullptr), Zorvex::Tandrel::ArgumentNullError);
}

TEST_F(FileActionQueueTest, ActionsFromManyThreadsRunOnceEachInTheirThreadsOrder) {
    constexpr int threads = 4;
    constexpr int perThread = 50;
    std::vector<std::string> executed;  // guarded by the queue's own lock: actions run one at a time
    // Sized once up front, because each action holds a reference to its element and growing the
    // vector would move them.
    std::vector<std::vector<std::string>> journals(threads);
    {
        // A jthread joins when destroyed, so the end of this block waits for the workers before
        // `executed` is read.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            // `t` is copied, since the loop variable changes while the workers run.
            workers.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    const std::string name = std::to_string(t) + ":" + std::to_string(i);
                    queue.EnqueueAction(std::make_unique<ScriptedAction>(name, Behaviour::Succeed, journals[t],
                                                                         [&executed, name] { executed.push_back(name); }));
                }
            });
        }
    }
    ASSERT_EQ(executed.size(), static_cast<size_t>(threads * perThread));
    // The index due next from each thread. "2:7" gives t = 2 and i = 7, which must equal next[2],
    // and that then becomes 8. Threads may interleave freely, but a gap, a repeat or a swap within
    // one thread fails.
    std::vector<int> next(threads, 0);
    for (const auto& name : executed) {
        const int t = std::stoi(name.substr(0, name.find(':')));
        const int i = std::stoi(name.substr(name.find(':') + 1));
        EXPECT_EQ(i, next[t]) << name;
        next[t] = i + 1;
    }
    EXPECT_EQ(queue.Count(), 0);
}
