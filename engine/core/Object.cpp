#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots = std::vector<Slot>(1);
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
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    _id = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& slot = t.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    t.freeList.push_back(_id.index);
    --t.live;
}

Object* Object::Resolve(ObjectId id) {
    if (!id) return nullptr;
    auto& t = Table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

int Object::LiveCount() { return Table().live; }

} // namespace Engine
