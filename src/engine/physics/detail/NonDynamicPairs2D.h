#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine::physics2d {

struct ColliderRecord;
struct TreeEntry;

// Box2D never pairs two bodies that are both kinematic or static, so the trigger pass finds those
// pairs here: the fixtures of such bodies (lone colliders included) sit in a broad phase of their
// own, which, like Box2D's, keeps the pairs whose boxes meet and searches again only for what moved
// out of its box. Only pairs that can report are kept: one side a trigger, one side on a body.
class NonDynamicPairs2D {
public:
    void Add(ColliderRecord& record);
    void Remove(ColliderRecord& record);
    void Clear();
    // Follows the bodies that moved, pairs up what left its box, drops pairs whose boxes parted.
    void Update();

    template <class Visit>
    void ForEachPair(Visit visit) const {
        for (const Candidate& pair : pairs_) {
            visit(*pair.a, *pair.b);
        }
    }

    // Broad-phase callback.
    void AddPair(void* userDataA, void* userDataB);

private:
    struct Candidate {
        const TreeEntry* a;
        const TreeEntry* b;
    };

    static uint64_t KeyOf(const TreeEntry& a, const TreeEntry& b);

    b2BroadPhase broadPhase_;
    std::vector<ColliderRecord*> members_;
    std::vector<Candidate> pairs_;
    std::unordered_set<uint64_t> known_;
};

}  // namespace engine::physics2d
