#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics2d {

// Pair keys to the slots the trackers keep their pairs in. Every pair is looked up every step, so
// the table is open-addressed: one probe into a flat array where std::unordered_map would divide
// and follow a node per pair.
class PairIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The key's slot, or kNone.
    uint32_t Find(uint64_t key) const;
    // The key must not be there yet; `slot` is not kNone.
    void Insert(uint64_t key, uint32_t slot);
    // Nothing happens for a key that is not there.
    void Erase(uint64_t key);
    void Clear();
    size_t Size() const { return size_; }

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t slot = kNone;  // kNone: empty
    };

    size_t Home(uint64_t key) const {
        // Fibonacci hashing: the key's two serials mixed into the top bits.
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    size_t Mask() const { return entries_.size() - 1; }
    void Grow();

    std::vector<Entry> entries_;  // a power of two long, at most half full
    size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace engine::physics2d
