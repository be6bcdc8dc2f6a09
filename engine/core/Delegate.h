#pragma once

#include "engine/core/Object.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Delegate;

// A callback that compares equal to another when both are the same operation on the same
// object: a member function bound to an object, a free function, or a copy of one callable.
// A delegate bound to an engine Object reads as dead once that object is destroyed.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(R (*function)(A...)) {
        if (!function) return;
        _call = function;
        _kind = Kind::Function;
        std::memcpy(_method.data(), &function, sizeof(function));
    }

    template <class C>
    Delegate(C* target, R (C::*method)(A...)) {
        BindMember(target, method, [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); });
    }

    template <class C>
    Delegate(const C* target, R (C::*method)(A...) const) {
        BindMember(target, method, [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); });
    }

    // Any other callable: each construction is a new identity, shared by its copies.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, F&, A...>)
    Delegate(F&& callable) : _call(std::forward<F>(callable)), _kind(Kind::Callable), _callableId(NextCallableId()) {}

    // A callable whose lifetime follows an engine object: dead once `owner` is destroyed.
    template <class F>
    static Delegate Owned(const Object* owner, F&& callable) {
        Delegate d(std::forward<F>(callable));
        if (owner) d._owner = owner->Id();
        return d;
    }

    R operator()(A... args) const { return _call(std::forward<A>(args)...); }

    explicit operator bool() const { return static_cast<bool>(_call); }
    bool IsAlive() const { return _call && (!_owner || Object::IsAlive(_owner)); }
    const void* Target() const { return _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
        case Kind::Empty: return true;
        case Kind::Callable: return a._callableId == b._callableId;
        case Kind::Function:
        case Kind::Member: return a._target == b._target && a._method == b._method;
        }
        return false;
    }

private:
    enum class Kind : unsigned char { Empty, Function, Member, Callable };

    template <class C, class M, class F>
    void BindMember(const C* target, M method, F&& call) {
        static_assert(sizeof(M) <= sizeof(_method), "member pointer too large");
        if (!target || !method) return;
        _call = std::forward<F>(call);
        _kind = Kind::Member;
        _target = target;
        std::memcpy(_method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) _owner = static_cast<const Object*>(target)->Id();
    }

    static unsigned long long NextCallableId() {
        static std::atomic<unsigned long long> next{1};
        return next++;
    }

    std::function<R(A...)> _call;
    Kind _kind = Kind::Empty;
    const void* _target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    unsigned long long _callableId = 0;
    ObjectId _owner;
};

} // namespace Engine
