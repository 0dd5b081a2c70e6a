#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Base of everything a handle can point at: scene objects and components. Each live object holds
// a slot; a slot's generation changes when its object dies, so a stale handle never resolves.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slotIndex_; }
    uint32_t SlotGeneration() const { return slotGeneration_; }

private:
    uint32_t slotIndex_;
    uint32_t slotGeneration_;
};

namespace detail {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

// Never destroyed, so objects that outlive the end of main (in other statics) still find it.
union SlotTableStorage {
    SlotTable table;
    constexpr SlotTableStorage() : table() {}
    ~SlotTableStorage() {}
};

// Constant-initialised: handles resolve on every frame, and a function-local table would pay a
// start-up guard on each of those reads.
extern constinit SlotTableStorage slotTableStorage;

inline Object* ResolveSlot(uint32_t index, uint32_t generation) {
    const SlotTable& table = slotTableStorage.table;
    if (index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace detail

}  // namespace engine
