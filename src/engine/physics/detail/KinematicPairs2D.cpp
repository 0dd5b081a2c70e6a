/*
 * Supplies the shape boxes from which ForEachPair finds trigger pairs. Add files a collider either
 * in the tree, if it has no Rigidbody2D, or in the list of shapes on bodies. Update brings the
 * tree and the lone layer masks up to date and has to run before Sweep, which reads those masks to
 * decide whether any boxes are needed.
 */
#include "engine/physics/detail/KinematicPairs2D.h"

#include <algorithm>
#include <bit>

#include "engine/physics/detail/PlacedList.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

namespace {

b2AABB BoxOf(const b2Fixture& fixture) {
    b2AABB box;
    // Takes child 0 only, so a fixture's shape is expected to have a single child.
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

void Unlist(std::vector<ColliderRecord*>& list, ColliderRecord& item) {
    RemoveFromList(list, item, &ColliderRecord::pairIndex);
    item.pairIndex = kNotListed;
}

}  // namespace

bool KinematicPairs2D::IsTrigger(const b2Fixture& fixture) {
    return RecordOf(&fixture)->trigger;
}

int KinematicPairs2D::LayerOf(const b2Fixture& fixture) {
    return RecordOf(&fixture)->layer;
}

void KinematicPairs2D::Add(ColliderRecord& record) {
    if (record.pairIndex != kNotListed) {
        return;
    }
    // Kept on the record so that Remove looks in the list chosen here, even if the collider has
    // gained or lost a body since.
    record.lone = !record.HasRigidbody();
    std::vector<ColliderRecord*>& list = record.lone ? lone_ : onBodies_;
    record.pairIndex = list.size();
    list.push_back(&record);
    if (record.lone) {
        record.treeProxies.clear();
        for (b2Fixture* fixture : record.fixtures) {
            // Proxy i belongs to fixture i, and Update relies on that, so the fixtures must stay
            // as they are while the record is listed.
            record.treeProxies.push_back(tree_.CreateProxy(BoxOf(*fixture), fixture));
        }
        record.treePose = record.body->body->GetTransform();
    }
}

void KinematicPairs2D::Remove(ColliderRecord& record) {
    if (record.pairIndex == kNotListed) {
        return;
    }
    if (record.lone) {
        for (int32 proxy : record.treeProxies) {
            tree_.DestroyProxy(proxy);
        }
        record.treeProxies.clear();
        Unlist(lone_, record);
    } else {
        Unlist(onBodies_, record);
    }
}

void KinematicPairs2D::Clear() {
    for (ColliderRecord* record : lone_) {
        for (int32 proxy : record->treeProxies) {
            tree_.DestroyProxy(proxy);
        }
        record->treeProxies.clear();
        record->pairIndex = kNotListed;
    }
    for (ColliderRecord* record : onBodies_) {
        record->pairIndex = kNotListed;
    }
    lone_.clear();
    onBodies_.clear();
    // The boxes hold record and fixture pointers, so they go along with the lists.
    boxes_.clear();
    loneLayers_ = loneTriggerLayers_ = 0;
}

void KinematicPairs2D::Update() {
    loneLayers_ = loneTriggerLayers_ = 0;
    for (ColliderRecord* record : lone_) {
        loneLayers_ |= 1u << record->layer;
        if (record->trigger) {
            loneTriggerLayers_ |= 1u << record->layer;
        }
        const b2Transform& pose = record->body->body->GetTransform();
        // An exact comparison: any change of pose moves the proxies, and a collider at rest costs
        // no tree work. A shape changed without a move is not noticed here.
        if (pose.p == record->treePose.p && pose.q.s == record->treePose.q.s &&
            pose.q.c == record->treePose.q.c) {
            continue;
        }
        const b2Vec2 displacement = pose.p - record->treePose.p;
        record->treePose = pose;
        for (size_t i = 0; i < record->fixtures.size(); ++i) {
            tree_.MoveProxy(record->treeProxies[i], BoxOf(*record->fixtures[i]), displacement);
        }
    }
}

bool KinematicPairs2D::Sweep(const LayerMatrix& layers) {
    boxes_.clear();
    // The layers first: where no trigger's layer meets another shape's, nothing is sorted, and
    // where none meets a lone collider's either, nothing is gathered.
    uint32_t present = 0;
    uint32_t triggers = 0;
    for (const ColliderRecord* record : onBodies_) {
        present |= 1u << record->layer;
        if (record->trigger) {
            triggers |= 1u << record->layer;
        }
    }
    uint32_t meetShapes = 0;  // the layers any shape meets, and that any trigger meets
    uint32_t meetTriggers = 0;
    // Clearing the lowest set bit visits just the layers in use: 10010 in binary gives layer 1,
    // then layer 4.
    for (uint32_t rest = present; rest != 0; rest &= rest - 1) {
        const int layer = std::countr_zero(rest);
        meetShapes |= layers.Mask(layer);
        if ((triggers >> layer) & 1u) {
            meetTriggers |= layers.Mask(layer);
        }
    }
    const bool amongShapes = (meetTriggers & present) != 0;
    // Lone colliders matter in two ways: any of them to a trigger on a body, and lone triggers to
    // any shape on a body. Returning here leaves boxes_ empty, so ForEachPair visits nothing.
    if (!amongShapes && (meetTriggers & loneLayers_) == 0 && (meetShapes & loneTriggerLayers_) == 0) {
        return false;
    }
    for (ColliderRecord* record : onBodies_) {
        // A disabled body's fixtures have no broad-phase proxies, and GetAABB needs one.
        if (!record->body->body->IsEnabled()) {
            continue;
        }
        for (const b2Fixture* fixture : record->fixtures) {
            boxes_.push_back(
                {fixture->GetAABB(0), record, fixture, record->trigger, record->serial, record->layer});
        }
    }
    if (amongShapes) {
        // ForEachPair stops its inner loop at the first left edge beyond the current right edge,
        // which is right only in this order. The serial keeps ties between colliders in a
        // repeatable order.
        std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) {
            return a.box.lowerBound.x != b.box.lowerBound.x ? a.box.lowerBound.x < b.box.lowerBound.x
                                                            : a.serial < b.serial;
        });
    }
    return amongShapes;
}

}  // namespace engine::physics2d
