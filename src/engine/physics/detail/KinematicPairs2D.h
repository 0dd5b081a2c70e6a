#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/detail/LayerMatrix.h"

namespace engine::physics2d {

struct ColliderRecord;

// The pairs Box2D never makes, for the trigger pass: between shapes of kinematic and static bodies,
// and between those and lone colliders (without a Rigidbody2D). Lone colliders hardly ever move and
// may be many (walls, tiles), so they sit in a broad-phase tree; the shapes on bodies are few and
// are swept along x every step, and each searches the tree once.
class KinematicPairs2D {
public:
    void Add(ColliderRecord& record);
    void Remove(ColliderRecord& record);
    void Clear();
    // Follows the lone colliders that were moved, and notes their layers.
    void Update();

    // Every pair whose boxes meet, whose layers collide and that has a trigger on one side.
    template <class Visit>
    void ForEachPair(const LayerMatrix& layers, Visit visit) {
        const bool amongShapes = Sweep(layers);
        for (size_t i = 0; amongShapes && i < boxes_.size(); ++i) {
            const Box& first = boxes_[i];
            for (size_t j = i + 1; j < boxes_.size() && boxes_[j].box.lowerBound.x <= first.box.upperBound.x;
                 ++j) {
                const Box& second = boxes_[j];
                if (second.record != first.record && (first.trigger || second.trigger) &&
                    second.box.lowerBound.y <= first.box.upperBound.y &&
                    first.box.lowerBound.y <= second.box.upperBound.y &&
                    layers.Collides(first.layer, second.layer)) {
                    visit(*first.fixture, *second.fixture);
                }
            }
        }
        for (const Box& entry : boxes_) {
            // The tree is searched only when a lone collider there could pair with this shape.
            if ((layers.Mask(entry.layer) & (entry.trigger ? loneLayers_ : loneTriggerLayers_)) == 0) {
                continue;
            }
            TreeVisit<Visit> search{tree_, entry, layers, visit};
            tree_.Query(&search, entry.box);
        }
    }

private:
    struct Box {
        b2AABB box;
        ColliderRecord* record;
        const b2Fixture* fixture;
        bool trigger;
        uint32_t serial;
        int layer;
    };

    template <class Visit>
    struct TreeVisit {
        const b2DynamicTree& tree;
        const Box& entry;
        const LayerMatrix& layers;
        Visit& visit;
        bool QueryCallback(int32 proxyId);
    };

    static bool IsTrigger(const b2Fixture& fixture);
    static int LayerOf(const b2Fixture& fixture);
    // This step's boxes, for the shapes that could pair with anything; true when two of them could
    // pair with each other, and then sorted by their left edges.
    bool Sweep(const LayerMatrix& layers);

    b2DynamicTree tree_;                 // the fixtures of lone colliders
    std::vector<ColliderRecord*> lone_;  // their records
    std::vector<ColliderRecord*> onBodies_;
    std::vector<Box> boxes_;          // this step's boxes of the shapes on bodies, by their left edge
    uint32_t loneLayers_ = 0;         // the layers of the lone colliders, as of the last Update
    uint32_t loneTriggerLayers_ = 0;  // and of those that are triggers
};

template <class Visit>
bool KinematicPairs2D::TreeVisit<Visit>::QueryCallback(int32 proxyId) {
    const auto* fixture = static_cast<const b2Fixture*>(tree.GetUserData(proxyId));
    if ((entry.trigger || IsTrigger(*fixture)) && layers.Collides(entry.layer, LayerOf(*fixture))) {
        visit(*entry.fixture, *fixture);
    }
    return true;
}

}  // namespace engine::physics2d
