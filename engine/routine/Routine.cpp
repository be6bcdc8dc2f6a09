#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/routine/Routines.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && {
    if (!_handle) Log::Error("A routine awaited an empty Routine (moved from or already started); it goes on at once");
    return NestedAwaiter(Release());
}

// ---- promise ----

std::coroutine_handle<> Routine::Promise::FinalAwaiter::await_suspend(Handle self) noexcept {
    Promise& promise = self.promise();
    if (promise._continuation && !promise.IsStopping()) return promise._continuation;
    return std::noop_coroutine();
}

void Routine::Promise::unhandled_exception() {
    // A nested routine passes the exception to its parent, which may catch it; at the outermost
    // frame (or once stopped, when no parent will go on) it is logged and the routine ends.
    if (_continuation && !IsStopping()) {
        _exception = std::current_exception();
        return;
    }
    _owner->ReportException(_slot);
}

void Routine::Promise::Suspend(const Wait& wait, Handle self) { _owner->Arm(_slot, self, wait); }

bool Routine::Promise::IsStopping() const { return _owner->IsStopping(_slot); }

bool Routine::Promise::IsSelf(const RoutineHandle& handle) const { return handle == _owner->HandleOf(_slot); }

// ---- nested ----

Routine::NestedAwaiter::~NestedAwaiter() {
    if (_child) _child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    Promise& outer = parent.promise();
    if (outer.IsStopping()) return std::noop_coroutine();
    Promise& inner = _child.promise();
    inner._owner = outer._owner;
    inner._slot = outer._slot;
    inner._continuation = parent;
    return _child;  // the child's first step runs now, inside this step
}

void Routine::NestedAwaiter::await_resume() {
    if (_child && _child.promise()._exception) std::rethrow_exception(std::exchange(_child.promise()._exception, {}));
}

} // namespace Engine
