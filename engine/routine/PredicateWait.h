#pragma once

#include "engine/routine/Routine.h"

#include <type_traits>
#include <utility>

namespace Engine {

// Waits until a predicate answers a given value, testing it in each later frame's Routines phase.
// The callable is kept in the awaiter, inside the routine's frame; nothing is copied per frame.
template <class F>
class PredicateWait {
public:
    using RoutineWaitTag = void;

    PredicateWait(F predicate, bool resumeWhen) : _predicate(std::move(predicate)), _resumeWhen(resumeWhen) {}

    // A predicate already true still waits one frame, as every frame wait does.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) {
        Routine::Wait wait;
        wait.kind = Routine::Wait::Kind::Predicate;
        wait.resumeWhen = _resumeWhen;
        wait.test = &Test;
        wait.predicate = &_predicate;
        self.promise().Suspend(wait, self);
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* predicate) { return static_cast<bool>((*static_cast<F*>(predicate))()); }

    F _predicate;
    bool _resumeWhen;
};

// A predicate must be trivially destructible (capturing pointers, references, Refs and plain values):
// GCC 12 destroys an aggregate or closure made inside a co_await expression twice, which a
// shared_ptr or a string does not survive. Keep owning things in the routine's own locals.
template <class F>
inline constexpr bool SafePredicate = std::is_trivially_destructible_v<std::decay_t<F>>;

// Goes on in the first later frame whose Routines phase finds the predicate true.
template <class F>
PredicateWait<std::decay_t<F>> WaitUntil(F&& predicate) {
    static_assert(std::is_invocable_r_v<bool, std::decay_t<F>&>, "WaitUntil needs a callable answering bool");
    static_assert(SafePredicate<F>, "WaitUntil needs a trivially destructible predicate: capture pointers or Refs");
    return {std::forward<F>(predicate), true};
}

// Goes on in the first later frame whose Routines phase finds the predicate false.
template <class F>
PredicateWait<std::decay_t<F>> WaitWhile(F&& predicate) {
    static_assert(std::is_invocable_r_v<bool, std::decay_t<F>&>, "WaitWhile needs a callable answering bool");
    static_assert(SafePredicate<F>, "WaitWhile needs a trivially destructible predicate: capture pointers or Refs");
    return {std::forward<F>(predicate), false};
}

} // namespace Engine
