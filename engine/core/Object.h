#pragma once

#include <cstdint>

namespace Engine {

// Generational id of a live engine object; index 0 is never used, so a default id is "none".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of scene objects and components. Each live object holds a slot in a table; the slot's
// generation changes when the object dies, so every handle to it then reads as absent.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

    // The live object behind an id, or null once it is destroyed.
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    // Number of live objects in the process (for leak checks in tests).
    static int LiveCount();

private:
    ObjectId _id;
};

} // namespace Engine
