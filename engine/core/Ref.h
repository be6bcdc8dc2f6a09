#pragma once

#include "engine/core/Object.h"

#include <type_traits>

namespace Engine {

// A weak handle to a scene object or component: reads as null once the object is destroyed. T may
// be incomplete where a Ref is only declared (a member beside a forward declaration); it must be
// complete where one is made or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(IdOf(object)) {}
    Ref(T& object) : _id(IdOf(&object)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object");
        return static_cast<T*>(Object::Resolve(_id));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when the handle was never set (as opposed to set and since destroyed).
    bool IsEmpty() const { return !_id; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    static ObjectId IdOf(const T* object) {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object");
        return object ? object->Id() : ObjectId{};
    }

    ObjectId _id;
};

// Checked downcast of a handle: null when the object is not a U (or is gone).
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

} // namespace Engine
