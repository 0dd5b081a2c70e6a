#include "engine/physics/detail/Queries2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/OverlapTest.h"
#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

namespace {

// Box2D gives a long ray's hit point only to a few digits; such hits are cast again up close.
constexpr float kRefineBeyond = 100.0f;

template <class Visit>
struct ProxyQuery {
    const b2BroadPhase& broadPhase;
    Visit visit;
    bool QueryCallback(int32 proxyId) {
        visit(*static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
        return true;
    }
};

template <class Visit>
void ForEachProxy(const b2World& world, const b2AABB& box, Visit visit) {
    ProxyQuery<Visit> query{world.GetContactManager().m_broadPhase, visit};
    world.GetContactManager().m_broadPhase.Query(&query, box);
}

bool OnLayers(const ColliderRecord& record, uint32_t layerMask) {
    return ((layerMask >> record.owner->GetGameObject().Layer()) & 1u) != 0;
}

// In a world this small a walk over the colliders costs less than a walk down the tree.
constexpr size_t kScanAtMost = 32;

// Every child of every fixture that would have a proxy in the tree (its body switched on) on
// colliders on `layerMask`, in the colliders' order: the small world's stand-in for the tree.
// `visit(fixture, child)` returns false to stop the walk.
template <class Visit>
void ForEachLiveChild(const std::vector<ColliderRecord*>& colliders, uint32_t layerMask, Visit visit) {
    for (const ColliderRecord* record : colliders) {
        if (!OnLayers(*record, layerMask)) {
            continue;
        }
        for (b2Fixture* fixture : record->fixtures) {
            if (!fixture->GetBody()->IsEnabled()) {
                continue;  // a switched-off body has no proxies
            }
            const int32 children = fixture->GetShape()->GetChildCount();
            for (int32 child = 0; child < children; ++child) {
                if (!visit(fixture, child)) {
                    return;
                }
            }
        }
    }
}

// Every fixture child whose box meets `box`: the ones the broad phase would give, since a tree
// leaf's box holds the fixture's own (the visitor tests that one). The order differs from the
// tree's; callers sort what they find. The walk passes over colliders off `layerMask` at once; the
// visitor still has to refuse those the tree gives.
template <class Visit>
void ForEachNearbyProxy(const PhysicsWorld2D& world, const b2AABB& box, uint32_t layerMask, Visit visit) {
    const std::vector<ColliderRecord*>& colliders = world.Colliders();
    if (colliders.size() > kScanAtMost) {
        ForEachProxy(world.Box2D(), box, visit);
        return;
    }
    ForEachLiveChild(colliders, layerMask, [&](b2Fixture* fixture, int32 child) {
        const b2AABB& aabb = fixture->GetAABB(child);
        if (b2TestOverlap(box, aabb)) {
            visit(b2FixtureProxy{aabb, fixture, child, b2BroadPhase::e_nullProxy});
        }
        return true;
    });
}

// How far boxes lie to either side of the line through `from` along `along` (less than 0: the
// line crosses the box): a shape whose box lies farther than a ray's or cast's reach is not tested.
struct LineGap {
    LineGap(const b2Vec2& from, const b2Vec2& along)
        : point(from), across(b2Cross(1.0f, along)), acrossSize(b2Abs(across)) {}
    float To(const b2AABB& box) const {
        return b2Abs(b2Dot(across, point - box.GetCenter())) - b2Dot(acrossSize, box.GetExtents());
    }
    b2Vec2 point;
    b2Vec2 across;
    b2Vec2 acrossSize;
};

// Box2D's own ray walk, over the colliders instead of the tree in a small world: each fixture
// child near the ray is cast against with the ray as the callback has cut it so far, and the
// callback answers as Box2D's does (0 stops, a fraction cuts the ray there, below 0 leaves it).
// The shape tests are Box2D's, so the hits are the tree's; only the order they come in differs.
// The walk passes over colliders off `layerMask`, whose hits the callback would refuse anyway.
void CastRay(const PhysicsWorld2D& world, b2RayCastCallback& callback, const b2Vec2& p1, const b2Vec2& p2,
             uint32_t layerMask) {
    const std::vector<ColliderRecord*>& colliders = world.Colliders();
    if (colliders.size() > kScanAtMost) {
        world.Box2D().RayCast(&callback, p1, p2);
        return;
    }
    const b2Vec2 along = p2 - p1;
    b2Vec2 unit = along;
    unit.Normalize();
    const LineGap gap(p1, unit);
    // A box is passed over only when the ray misses it by more than this: rounding never drops a
    // shape that the exact test would hit.
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    float maxFraction = 1.0f;
    b2AABB segment;
    const auto cut = [&] {
        const b2Vec2 end = p1 + maxFraction * along;
        segment.lowerBound = b2Min(p1, end) - margin;
        segment.upperBound = b2Max(p1, end) + margin;
    };
    cut();
    ForEachLiveChild(colliders, layerMask, [&](b2Fixture* fixture, int32 child) {
        const b2AABB& aabb = fixture->GetAABB(child);
        if (!b2TestOverlap(aabb, segment) || gap.To(aabb) > b2_linearSlop) {
            return true;
        }
        const b2RayCastInput input{p1, p2, maxFraction};
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, child)) {
            return true;
        }
        const float fraction = output.fraction;
        const float value =
            callback.ReportFixture(fixture, (1.0f - fraction) * p1 + fraction * p2, output.normal, fraction);
        if (value == 0.0f) {
            return false;
        }
        if (value > 0.0f) {
            maxFraction = value;
            cut();
        }
        return true;
    });
}

// The lists a query fills before it answers, kept between queries: bots ask every few steps.
std::vector<ColliderRecord*>& FoundScratch() {
    thread_local std::vector<ColliderRecord*> found;
    found.clear();
    return found;
}

std::vector<Collider2D*> NearestFirst(std::vector<ColliderRecord*>& found, const glm::vec2& center) {
    struct Keyed {
        float distance;
        uint32_t serial;
        Collider2D* collider;
    };
    thread_local std::vector<Keyed> keyed;
    keyed.clear();
    for (ColliderRecord* record : found) {
        const glm::vec3 p = record->owner->GetTransform().Position();
        const glm::vec2 d = glm::vec2(p.x, p.y) - center;
        keyed.push_back({glm::dot(d, d), record->serial, record->owner});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
    });
    std::vector<Collider2D*> colliders;
    colliders.reserve(keyed.size());
    for (const Keyed& entry : keyed) {
        colliders.push_back(entry.collider);
    }
    return colliders;
}

struct Hit {
    ColliderRecord* record;
    RaycastHit2D hit;
};

// Keeps each collider's nearest hit, nearest collider first.
std::vector<RaycastHit2D> Ordered(std::vector<Hit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction
                                                : a.record->serial < b.record->serial;
    });
    std::vector<RaycastHit2D> result;
    std::vector<const ColliderRecord*> seen;
    for (const Hit& entry : hits) {
        if (std::find(seen.begin(), seen.end(), entry.record) == seen.end()) {
            seen.push_back(entry.record);
            result.push_back(entry.hit);
        }
    }
    return result;
}

bool Direction(const glm::vec2& direction, float distance, glm::vec2& unit, float& length) {
    const float magnitude = glm::length(direction);
    if (!(magnitude > 0.0f) || !std::isfinite(magnitude) || !(distance > 0.0f)) {
        return false;
    }
    unit = direction / magnitude;
    length = std::min(distance, Physics2D::kFarthest);
    return true;
}

// Remembers which colliders hold the origin, each asked once per query.
class OriginCheck {
public:
    explicit OriginCheck(const b2Vec2& origin) : origin_(origin) {}
    bool Holds(const ColliderRecord& record) {
        for (const auto& [known, holds] : answers_) {
            if (known == &record) {
                return holds;
            }
        }
        const bool holds = record.Contains(origin_);
        answers_.emplace_back(&record, holds);
        return holds;
    }

private:
    b2Vec2 origin_;
    std::vector<std::pair<const ColliderRecord*, bool>> answers_;
};

class RayCollector final : public b2RayCastCallback {
public:
    // `clipSlack` (a fraction of the ray) cuts the ray a little past each hit; below zero the ray
    // runs its whole length.
    RayCollector(const b2Vec2& origin, uint32_t layerMask, float clipSlack)
        : layerMask_(layerMask), clipSlack_(clipSlack), origin_(origin) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        ColliderRecord& record = *RecordOf(fixture);
        if (!OnLayers(record, layerMask_) || origin_.Holds(record)) {
            return -1.0f;
        }
        RaycastHit2D hit;
        hit.collider = record.owner;
        hit.point = ToGlm(point);
        hit.normal = ToGlm(normal);
        hit.fraction = fraction;
        hits.push_back({&record, hit});
        fixtures.push_back(fixture);
        // The slack keeps near-equal hits, which the refinement and the tie order decide between.
        return clipSlack_ < 0.0f ? 1.0f : std::min(1.0f, fraction + clipSlack_);
    }

    std::vector<Hit> hits;
    std::vector<b2Fixture*> fixtures;

private:
    uint32_t layerMask_;
    float clipSlack_;
    OriginCheck origin_;
};

// Keeps the nearest hit alone (ties to the collider made first), cutting the ray a little past it;
// whether a collider holds the origin is asked only of a hit that would be the nearest.
class NearestCollector final : public b2RayCastCallback {
public:
    NearestCollector(const b2Vec2& origin, uint32_t layerMask, float clipSlack)
        : origin_(origin), layerMask_(layerMask), clipSlack_(clipSlack) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& normal,
                        float fraction) override {
        ColliderRecord& record = *RecordOf(fixture);
        if (!OnLayers(record, layerMask_)) {
            return -1.0f;
        }
        if (best_ != nullptr &&
            (fraction > fraction_ || (fraction == fraction_ && record.serial >= best_->serial))) {
            return -1.0f;
        }
        if (record.Contains(origin_)) {
            return -1.0f;
        }
        best_ = &record;
        normal_ = normal;
        fraction_ = fraction;
        return std::min(1.0f, fraction + clipSlack_);
    }

    const ColliderRecord* Best() const { return best_; }
    const b2Vec2& Normal() const { return normal_; }
    float Fraction() const { return fraction_; }

private:
    b2Vec2 origin_;
    uint32_t layerMask_;
    float clipSlack_;
    const ColliderRecord* best_ = nullptr;
    b2Vec2 normal_{0.0f, 0.0f};
    float fraction_ = 0.0f;
};

// A circle query's own test for a chunk whose whole box lies inside the circle: such a chunk
// overlaps for certain, without the exact shape test, which is most of the cost of a wide query.
struct WithinCircle {
    b2Vec2 center{0.0f, 0.0f};
    float radiusSquared = -1.0f;  // not a circle: nothing is taken on its box alone

    static WithinCircle Of(const b2Shape& shape, const b2Transform& pose) {
        WithinCircle within;
        if (shape.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            within.center = b2Mul(pose, circle.m_p);
            within.radiusSquared = circle.m_radius * circle.m_radius;
        }
        return within;
    }

    bool Holds(const b2AABB& box) const {
        // The corner farthest from the centre decides.
        const float dx =
            std::max(std::abs(box.lowerBound.x - center.x), std::abs(box.upperBound.x - center.x));
        const float dy =
            std::max(std::abs(box.lowerBound.y - center.y), std::abs(box.upperBound.y - center.y));
        return dx * dx + dy * dy < radiusSquared;
    }
};

// How far past a hit a nearest-only ray still looks: in world units, and on a very long ray more,
// as far as Box2D's fraction may be off before the refinement.
constexpr float kNearestSlack = 0.05f;
constexpr float kNearestFractionSlack = 1e-5f;

}  // namespace

std::vector<Collider2D*> Queries2D::Overlap(const b2Shape& shape, const b2Transform& pose,
                                            const glm::vec2& center, uint32_t layerMask) const {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    const WithinCircle within = WithinCircle::Of(shape, pose);
    std::vector<ColliderRecord*>& found = FoundScratch();
    ForEachNearbyProxy(world_, box, layerMask, [&](const b2FixtureProxy& proxy) {
        // Cheapest first: the proxy's own box and the layer; then whether another child of the
        // same collider was already found (only a collider of several chunks, or a chain of
        // several links, can come twice); then the shapes, unless the box lies inside the circle.
        if (!b2TestOverlap(box, proxy.aabb)) {
            return;
        }
        ColliderRecord& record = *RecordOf(proxy.fixture);
        if (!OnLayers(record, layerMask)) {
            return;
        }
        const bool several = record.fixtures.size() > 1 || proxy.fixture->GetShape()->GetChildCount() > 1;
        if (several && std::find(found.begin(), found.end(), &record) != found.end()) {
            return;
        }
        if (within.Holds(proxy.aabb) ||
            OverlapTest::Shapes(shape, 0, pose, *proxy.fixture->GetShape(), proxy.childIndex,
                                proxy.fixture->GetBody()->GetTransform())) {
            found.push_back(&record);
        }
    });
    return NearestFirst(found, center);
}

std::vector<Collider2D*> Queries2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) const {
    const b2Vec2 at = ToB2(point);
    b2AABB box;
    box.lowerBound = at - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = at + b2Vec2(b2_epsilon, b2_epsilon);
    std::vector<ColliderRecord*>& found = FoundScratch();
    ForEachProxy(world_.Box2D(), box, [&](const b2FixtureProxy& proxy) {
        ColliderRecord& record = *RecordOf(proxy.fixture);
        if (std::find(found.begin(), found.end(), &record) == found.end() && OnLayers(record, layerMask) &&
            proxy.fixture->TestPoint(at)) {
            found.push_back(&record);
        }
    });
    return NearestFirst(found, point);
}

std::vector<RaycastHit2D> Queries2D::Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                             float distance, uint32_t layerMask, bool nearestOnly) const {
    glm::vec2 unit;
    float length;
    if (!Direction(direction, distance, unit, length)) {
        return {};
    }
    const b2Vec2 from = ToB2(origin);
    RayCollector collector(from, layerMask,
                           nearestOnly ? std::max(kNearestSlack / length, kNearestFractionSlack) : -1.0f);
    CastRay(world_, collector, from, ToB2(origin + unit * length), layerMask);
    for (size_t i = 0; i < collector.hits.size(); ++i) {
        RaycastHit2D& hit = collector.hits[i].hit;
        hit.distance = hit.fraction * length;
        if (length > kRefineBeyond) {
            b2RayCastInput input{from, ToB2(origin + unit * (hit.distance + 1.0f)), 1.0f};
            b2RayCastOutput output;
            if (collector.fixtures[i]->RayCast(&output, input, 0)) {
                hit.distance = output.fraction * (hit.distance + 1.0f);
                hit.normal = ToGlm(output.normal);
            }
        }
        hit.point = origin + unit * hit.distance;
        hit.centroid = hit.point;
        hit.fraction = hit.distance / length;
    }
    return Ordered(collector.hits);
}

RaycastHit2D Queries2D::RaycastNearest(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                       uint32_t layerMask) const {
    glm::vec2 unit;
    float length;
    if (!Direction(direction, distance, unit, length)) {
        return {};
    }
    if (length > kRefineBeyond) {
        // Box2D's fraction is too coarse here to name the nearest on its own: the near hits are
        // cast again up close first.
        const std::vector<RaycastHit2D> hits = Raycast(origin, direction, distance, layerMask, true);
        return hits.empty() ? RaycastHit2D{} : hits.front();
    }
    const b2Vec2 from = ToB2(origin);
    NearestCollector nearest(from, layerMask, std::max(kNearestSlack / length, kNearestFractionSlack));
    CastRay(world_, nearest, from, ToB2(origin + unit * length), layerMask);
    if (nearest.Best() == nullptr) {
        return {};
    }
    RaycastHit2D hit;
    hit.collider = nearest.Best()->owner;
    hit.normal = ToGlm(nearest.Normal());
    hit.distance = nearest.Fraction() * length;
    hit.point = origin + unit * hit.distance;
    hit.centroid = hit.point;
    hit.fraction = hit.distance / length;
    return hit;
}

std::vector<RaycastHit2D> Queries2D::CircleCast(const glm::vec2& origin, float radius,
                                                const glm::vec2& direction, float distance,
                                                uint32_t layerMask) const {
    glm::vec2 unit;
    float length;
    if (!Direction(direction, distance, unit, length) || !(radius > 0.0f)) {
        return {};
    }
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 translation = ToB2(unit * length);
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform start(from, b2Rot(0.0f));
    b2AABB box;
    box.lowerBound = b2Min(from, from + translation) - b2Vec2(radius, radius);
    box.upperBound = b2Max(from, from + translation) + b2Vec2(radius, radius);
    OriginCheck holdsOrigin(from);
    std::vector<Hit> hits;
    // A shape whose box lies farther from the cast's line than the radius (and a margin past
    // rounding) can be neither touched nor overlapped: the shape tests, most of the cost, are left out.
    const LineGap gap(from, ToB2(unit));
    const float reach = radius + b2_linearSlop;
    ForEachProxy(world_.Box2D(), box, [&](const b2FixtureProxy& proxy) {
        ColliderRecord& record = *RecordOf(proxy.fixture);
        if (!OnLayers(record, layerMask) || gap.To(proxy.aabb) > reach || holdsOrigin.Holds(record)) {
            return;
        }
        const b2Shape& shape = *proxy.fixture->GetShape();
        const b2Transform& pose = proxy.fixture->GetBody()->GetTransform();
        RaycastHit2D hit;
        hit.collider = record.owner;
        if (b2TestOverlap(&shape, proxy.childIndex, &circle, 0, pose, start)) {
            b2DistanceInput input;
            input.proxyA.Set(&shape, proxy.childIndex);
            input.proxyB.Set(&circle, 0);
            input.transformA = pose;
            input.transformB = start;
            input.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            hit.point = ToGlm(output.pointA);
            const glm::vec2 away = origin - hit.point;
            hit.normal = glm::length(away) > 1e-6f ? glm::normalize(away) : -unit;
            hit.centroid = origin;
            hits.push_back({&record, hit});
            return;
        }
        b2ShapeCastInput input;
        input.proxyA.Set(&shape, proxy.childIndex);
        input.proxyB.Set(&circle, 0);
        input.transformA = pose;
        input.transformB = start;
        input.translationB = translation;
        b2ShapeCastOutput output;
        if (b2ShapeCast(&output, &input)) {
            hit.fraction = output.lambda;
            hit.distance = output.lambda * length;
            hit.point = ToGlm(output.point);
            hit.normal = ToGlm(output.normal);
            hit.centroid = origin + unit * hit.distance;
            hits.push_back({&record, hit});
        }
    });
    return Ordered(hits);
}

}  // namespace engine::physics2d
