/*
 * Answers overlap by the squared distance between a circle and the nearest point of the other
 * shape, with no general distance solve. Shapes looks for a circle on either side, the first
 * argument winning, and hands it to WithCircle, which picks the routine for the other shape's
 * type. What has no such routine, and a pair without a circle, goes to b2TestOverlap. The quick
 * routines compare against both radii plus kTouch to match its answer.
 */
#include "engine/physics/detail/OverlapTest.h"

namespace engine::physics2d {

namespace {

// b2TestOverlap counts shapes closer than this as overlapping.
constexpr float kTouch = 10.0f * b2_epsilon;

bool CircleCircle(const b2CircleShape& a, const b2Transform& poseA, const b2CircleShape& b,
                  const b2Transform& poseB) {
    const b2Vec2 d = b2Mul(poseB, b.m_p) - b2Mul(poseA, a.m_p);
    const float reach = a.m_radius + b.m_radius + kTouch;
    return b2Dot(d, d) < reach * reach;
}

bool CircleEdge(const b2CircleShape& circle, const b2Transform& circlePose, const b2EdgeShape& edge,
                const b2Transform& edgePose) {
    // In the edge's own frame its vertices can be used as they are; just the centre has to be
    // moved.
    const b2Vec2 c = b2MulT(edgePose, b2Mul(circlePose, circle.m_p));
    const b2Vec2 e = edge.m_vertex2 - edge.m_vertex1;
    const float length2 = b2Dot(e, e);
    // t is where the centre projects onto the edge: from (0,0) to (4,0), a centre at (5,1) gives
    // 1.25, clamped to 1, so the far end is nearest. An edge of no length keeps t at 0 and counts
    // as its first vertex.
    float t = length2 > 0.0f ? b2Dot(c - edge.m_vertex1, e) / length2 : 0.0f;
    t = b2Clamp(t, 0.0f, 1.0f);
    const b2Vec2 d = c - (edge.m_vertex1 + t * e);
    const float reach = circle.m_radius + edge.m_radius + kTouch;
    return b2Dot(d, d) < reach * reach;
}

bool CirclePolygon(const b2CircleShape& circle, const b2Transform& circlePose, const b2PolygonShape& polygon,
                   const b2Transform& polygonPose) {
    const b2Vec2 c = b2MulT(polygonPose, b2Mul(circlePose, circle.m_p));
    const float reach = circle.m_radius + polygon.m_radius + kTouch;
    int32 best = 0;
    float separation = -b2_maxFloat;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        // One face further off than reach separates the two, so the remaining faces need no look.
        if (s > reach) {
            return false;
        }
        if (s > separation) {
            separation = s;
            best = i;
        }
    }
    if (separation <= 0.0f) {
        return true;  // the centre is inside
    }
    const b2Vec2 v1 = polygon.m_vertices[best];
    // The last vertex joins back to the first: with four, best 3 pairs with 0.
    const b2Vec2 v2 = polygon.m_vertices[best + 1 < polygon.m_count ? best + 1 : 0];
    if (b2Dot(c - v1, v2 - v1) <= 0.0f) {
        return b2DistanceSquared(c, v1) < reach * reach;
    }
    if (b2Dot(c - v2, v1 - v2) <= 0.0f) {
        return b2DistanceSquared(c, v2) < reach * reach;
    }
    return true;  // beside the edge, and within reach of it
}

bool WithCircle(const b2CircleShape& circle, const b2Transform& circlePose, const b2Shape& other,
                int32 childOther, const b2Transform& otherPose) {
    switch (other.GetType()) {
        case b2Shape::e_circle:
            return CircleCircle(circle, circlePose, static_cast<const b2CircleShape&>(other), otherPose);
        case b2Shape::e_edge:
            return CircleEdge(circle, circlePose, static_cast<const b2EdgeShape&>(other), otherPose);
        case b2Shape::e_polygon:
            return CirclePolygon(circle, circlePose, static_cast<const b2PolygonShape&>(other), otherPose);
        default:
            break;
    }
    b2CircleShape copy = circle;
    return b2TestOverlap(&copy, 0, &other, childOther, circlePose, otherPose);
}

}  // namespace

bool OverlapTest::Shapes(const b2Shape& a, int32 childA, const b2Transform& poseA, const b2Shape& b,
                         int32 childB, const b2Transform& poseB) {
    if (a.GetType() == b2Shape::e_circle) {
        return WithCircle(static_cast<const b2CircleShape&>(a), poseA, b, childB, poseB);
    }
    if (b.GetType() == b2Shape::e_circle) {
        return WithCircle(static_cast<const b2CircleShape&>(b), poseB, a, childA, poseA);
    }
    return b2TestOverlap(&a, childA, &b, childB, poseA, poseB);
}

}  // namespace engine::physics2d
