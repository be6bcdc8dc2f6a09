#pragma once

#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineHandle.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

class Routine;
class Routines;

// What a routine may co_await: the waits of this module (they carry the tag), another Routine
// (nested) or a RoutineHandle (a separately started routine). Anything else would suspend the
// routine where no one resumes it, so it does not compile.
template <class T>
concept RoutineAwaitable =
    std::same_as<T, Routine> || std::same_as<T, RoutineHandle> || requires { typename T::RoutineWaitTag; };

// A resumable timed procedure, written as a C++20 coroutine:
//     Routine Blink() { Show(); co_await WaitSeconds(0.5); Hide(); }
// Made suspended: nothing runs until StartRoutine hands it to the scene's Routines service, which
// runs its first step at once. Destroying a Routine that was never started frees its frame.
class Routine {
public:
    class Promise;
    class NestedAwaiter;
    using promise_type = Promise;
    using Handle = std::coroutine_handle<Promise>;

    // What a suspended frame waits for. It lives in the frame's promise, so waiting allocates
    // nothing; the Routines service reads it each phase.
    struct Wait {
        enum class Kind : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Predicate, OtherRoutine };
        Kind kind = Kind::None;
        bool resumeWhen = true;  // a predicate wait goes on once the test answers this
        int64_t frame = 0;       // frame the wait began in
        double start = 0;        // clock reading when the wait began
        double seconds = 0;
        bool (*test)(void*) = nullptr;  // the predicate, type-erased; the callable lives in its awaiter
        void* predicate = nullptr;
        RoutineHandle target;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once moved from or handed to StartRoutine.
    bool IsValid() const { return static_cast<bool>(_handle); }

    // `co_await Child();` runs the child as part of this routine, its first step at once; the
    // parent goes on in the step in which the child finishes. An exception escaping the child
    // comes out of the co_await.
    NestedAwaiter operator co_await() &&;

private:
    friend class Routines;

    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }

    Handle _handle;
};

class Routine::Promise {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // A nested routine hands control straight back to its parent; an outermost one (or one
        // being stopped) returns to whoever resumed it.
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    // Frames come from the pool, so starting routines in steady frames does not reach the heap.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();

    template <class A>
    std::remove_cvref_t<A> await_transform(A&& awaitable) {
        using T = std::remove_cvref_t<A>;
        static_assert(RoutineAwaitable<T>,
                      "a routine co_awaits only NextFrame(), EndOfFrame(), WaitSeconds(), WaitRealSeconds(), "
                      "WaitUntil(), WaitWhile(), a Routine or a RoutineHandle");
        static_assert(!(std::same_as<T, Routine> && std::is_lvalue_reference_v<A>),
                      "a nested routine is consumed: co_await std::move(routine)");
        return std::forward<A>(awaitable);
    }

    // For the waits: records what this frame waits for and makes it the one to resume.
    void Suspend(const Wait& wait, Handle self);
    // True once the routine this frame belongs to was stopped or failed (it is only waiting to
    // be destroyed).
    bool IsStopping() const;
    bool IsSelf(const RoutineHandle& handle) const;

private:
    friend class Routines;
    friend class Routine::NestedAwaiter;

    Routines* _owner = nullptr;
    uint32_t _slot = 0;
    std::coroutine_handle<> _continuation;  // the parent, for a nested routine
    std::exception_ptr _exception;          // escaped a nested routine; rethrown in the parent
    Wait _wait;
};

class Routine::NestedAwaiter {
public:
    explicit NestedAwaiter(Handle child) noexcept : _child(child) {}
    NestedAwaiter(NestedAwaiter&& other) noexcept : _child(std::exchange(other._child, {})) {}
    NestedAwaiter& operator=(NestedAwaiter&&) = delete;
    // The child's frame belongs to the parent's: stopping the parent frees it too.
    ~NestedAwaiter();

    bool await_ready() const noexcept { return !_child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Handle _child;
};

} // namespace Engine
