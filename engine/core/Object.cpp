/*
 * Gives each engine object a slot and an id on construction, and retires both on destruction.
 * Freed slots are reused, with the generation telling old ids from new ones.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {

struct ObjectTable {
    std::vector<Detail::ObjectSlot> slots;
    std::vector<uint32_t> freeList;
    int live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

} // namespace

Object::Object() {
    auto& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        if (t.slots.empty()) t.slots.emplace_back();  // index 0 stays unused
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
        // Growth may move the vector's storage, so the view used by Resolve must be refreshed
        // here. Reusing a free slot moves nothing.
        s_slots = t.slots.data();
        s_slotCount = static_cast<uint32_t>(t.slots.size());
    }
    t.slots[index].object = this;
    _id = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Detail::ObjectSlot& slot = t.slots[_id.index];
    slot.object = nullptr;
    // An old id {1, 1} stops matching once slot 1 reaches generation 2, even after a new object
    // takes the slot. Wrapping skips 0, the generation of a default id.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    t.freeList.push_back(_id.index);
    --t.live;
}

int Object::LiveCount() { return Table().live; }

} // namespace Engine
