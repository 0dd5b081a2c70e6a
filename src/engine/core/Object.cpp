#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        slotIndex_ = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    } else {
        slotIndex_ = table.free.back();
        table.free.pop_back();
    }
    Slot& slot = table.slots[slotIndex_];
    slot.object = this;
    slotGeneration_ = slot.generation;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[slotIndex_];
    slot.object = nullptr;
    ++slot.generation;
    table.free.push_back(slotIndex_);
}

namespace detail {

Object* ResolveSlot(uint32_t index, uint32_t generation) {
    const SlotTable& table = Table();
    if (index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace detail

}  // namespace engine
