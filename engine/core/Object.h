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

class Object;

namespace Detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
} // namespace Detail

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
    static Object* Resolve(ObjectId id) {
        if (id.index >= s_slotCount) return nullptr;  // index 0 (none) is never live
        const Detail::ObjectSlot& slot = s_slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    // Number of live objects in the process (for leak checks in tests).
    static int LiveCount();

private:
    // A view of the table's slots for Resolve, kept up to date as the table grows.
    static inline const Detail::ObjectSlot* s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;

    ObjectId _id;
};

} // namespace Engine
