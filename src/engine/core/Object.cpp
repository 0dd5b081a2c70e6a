/*
 * Gives each live object a slot in one global table and frees it on destruction, so handles can
 * tell a dead target from a newer object in the same slot.
 */
#include "engine/core/Object.h"

namespace engine {

namespace detail {

constinit SlotTableStorage slotTableStorage;

}  // namespace detail

namespace {

detail::SlotTable& Table() {
    return detail::slotTableStorage.table;
}

}  // namespace

Object::Object() {
    detail::SlotTable& table = Table();
    if (table.free.empty()) {
        slotIndex_ = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(detail::Slot{});
    } else {
        slotIndex_ = table.free.back();
        table.free.pop_back();
    }
    detail::Slot& slot = table.slots[slotIndex_];
    slot.object = this;
    slotGeneration_ = slot.generation;
}

Object::~Object() {
    detail::SlotTable& table = Table();
    detail::Slot& slot = table.slots[slotIndex_];
    slot.object = nullptr;
    // If slot 3 is freed at generation 1, its next object gets generation 2, and an old handle (3,
    // 1) resolves to null.
    ++slot.generation;
    table.free.push_back(slotIndex_);
}

}  // namespace engine
