#pragma once

#include <cstdint>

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
Object* ResolveSlot(uint32_t index, uint32_t generation);
}  // namespace detail

}  // namespace engine
