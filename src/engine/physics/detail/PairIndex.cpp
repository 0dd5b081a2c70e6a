/*
 * Probes a flat array linearly from a key's hashed home, stopping at the key or at the first empty
 * entry. Insert keeps at least half the entries empty so that such a stop exists, and Erase closes
 * gaps, since a hole within a run would hide the keys behind it.
 */
#include "engine/physics/detail/PairIndex.h"

namespace engine::physics2d {

uint32_t PairIndex::Find(uint64_t key) const {
    // Before the first Insert there are no entries to probe, and Home's shift by 64 is undefined
    // for a 64-bit key.
    if (size_ == 0) {
        return kNone;
    }
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
        const Entry& entry = entries_[i];
        if (entry.slot == kNone || entry.key == key) {
            return entry.slot;
        }
    }
}

void PairIndex::Insert(uint64_t key, uint32_t slot) {
    if (2 * (size_ + 1) > entries_.size()) {
        Grow();
    }
    size_t i = Home(key);
    while (entries_[i].slot != kNone) {
        i = (i + 1) & Mask();
    }
    entries_[i] = {key, slot};
    ++size_;
}

void PairIndex::Erase(uint64_t key) {
    if (size_ == 0) {
        return;
    }
    size_t hole = Home(key);
    while (entries_[hole].key != key || entries_[hole].slot == kNone) {
        if (entries_[hole].slot == kNone) {
            return;
        }
        hole = (hole + 1) & Mask();
    }
    // Close the gap: a later entry of the same run moves into the hole unless its home lies
    // after the hole (cyclically) and no further than where it sits.
    for (size_t next = (hole + 1) & Mask(); entries_[next].slot != kNone; next = (next + 1) & Mask()) {
        const size_t home = Home(entries_[next].key);
        // With the hole at 5 and next at 7, home 6 stays (1 < 2) and home 5 moves (2 < 2 fails).
        const bool staysPut = ((next - home) & Mask()) < ((next - hole) & Mask());
        if (!staysPut) {
            entries_[hole] = entries_[next];
            hole = next;
        }
    }
    entries_[hole] = Entry{};
    --size_;
}

void PairIndex::Clear() {
    entries_.clear();
    size_ = 0;
    shift_ = 64;
}

void PairIndex::Grow() {
    std::vector<Entry> old = std::move(entries_);
    const size_t capacity = old.empty() ? 64 : 2 * old.size();
    entries_.assign(capacity, Entry{});
    shift_ = 64;
    // 64 entries leave shift_ at 58, so the top six bits pick 0 to 63.
    for (size_t bits = capacity; bits > 1; bits >>= 1) {
        --shift_;
    }
    size_ = 0;
    for (const Entry& entry : old) {
        if (entry.slot != kNone) {
            Insert(entry.key, entry.slot);
        }
    }
}

}  // namespace engine::physics2d
