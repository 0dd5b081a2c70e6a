#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/detail/PairIndex.h"

namespace engine::physics2d {
namespace {

// Every answer of the index checked against a plain map over a long mix of inserts and erases,
// with keys chosen to collide (the pair keys of a few serials, many sharing their low or high
// half) so that runs form, wrap round the table's end and are cut in the middle.
void Replay(uint32_t seed, uint32_t serials, int operations) {
    PairIndex index;
    std::map<uint64_t, uint32_t> model;
    uint32_t state = seed;
    auto next = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    for (int i = 0; i < operations; ++i) {
        const uint64_t key = (uint64_t(next(serials)) << 32) | next(serials);
        const bool known = model.contains(key);
        if (!known && next(3) != 0) {
            const uint32_t slot = static_cast<uint32_t>(i);
            index.Insert(key, slot);
            model[key] = slot;
        } else if (known && next(2) == 0) {
            index.Erase(key);
            model.erase(key);
        } else if (!known) {
            index.Erase(key);  // not there: nothing happens
        }
        ASSERT_EQ(index.Size(), model.size()) << "operation " << i;
        if (i % 97 == 0 || i + 1 == operations) {
            for (uint64_t probe = 0; probe < uint64_t(serials) * serials; ++probe) {
                const uint64_t asked = ((probe / serials) << 32) | (probe % serials);
                const auto found = model.find(asked);
                ASSERT_EQ(index.Find(asked), found == model.end() ? PairIndex::kNone : found->second)
                    << "operation " << i << ", key " << asked;
            }
        }
    }
}

TEST(PairIndex, AgreesWithAMapThroughInsertsAndErases) {
    struct Case {
        uint32_t seed;
        uint32_t serials;  // keys from serials x serials
        int operations;
    };
    // A handful of keys (one table, long runs), then enough to make it grow several times.
    for (const Case& c : std::vector<Case>{{1, 4, 400}, {7, 12, 3000}, {42, 40, 20000}}) {
        SCOPED_TRACE(c.seed);
        Replay(c.seed, c.serials, c.operations);
    }
}

TEST(PairIndex, EmptyAndClearedFindNothing) {
    PairIndex index;
    EXPECT_EQ(index.Find(5), PairIndex::kNone);
    index.Erase(5);
    for (uint32_t i = 0; i < 1000; ++i) {
        index.Insert((uint64_t(i) << 32) | (i + 1), i);
    }
    EXPECT_EQ(index.Find((uint64_t(999) << 32) | 1000), 999u);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find((uint64_t(999) << 32) | 1000), PairIndex::kNone);
    index.Insert(3, 0);  // slot 0 is a slot like any other
    EXPECT_EQ(index.Find(3), 0u);
}

}  // namespace
}  // namespace engine::physics2d
