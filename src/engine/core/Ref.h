#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/platform/Assert.h"

namespace engine {

// A handle to a scene object or component: an index plus a generation. It tests as none once the
// target is destroyed, and a reused slot never answers to an old handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): handles read like pointers
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : index_(target != nullptr ? target->SlotIndex() : kNone),
          generation_(target != nullptr ? target->SlotGeneration() : 0) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : index_(other.RawIndex()), generation_(other.RawGeneration()) {}

    T* Get() const {
        if (index_ == kNone) {
            return nullptr;
        }
        return static_cast<T*>(detail::ResolveSlot(index_, generation_));
    }
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }

    T* operator->() const {
        T* target = Get();
        ENGINE_ASSERT(target != nullptr, "use of a handle whose object is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Ref& a, const T* b) { return a == Ref(const_cast<T*>(b)); }

    uint32_t RawIndex() const { return index_; }
    uint32_t RawGeneration() const { return generation_; }

private:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    uint32_t index_ = kNone;
    uint32_t generation_ = 0;
};

class GameObject;
using ObjectRef = Ref<GameObject>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>()((uint64_t(ref.RawIndex()) << 32) | ref.RawGeneration());
    }
};
