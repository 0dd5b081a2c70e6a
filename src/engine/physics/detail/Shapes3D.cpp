/*
 * Tests spheres and axis-aligned boxes for overlap and reports how to part them. Of scales a
 * collider into a WorldShape; Test compares the bounds, then hands the pair to the routine for its
 * two kinds. A routine writes the result only when it returns true, so after false the caller's
 * overlap is unchanged.
 */
#include "engine/physics/detail/Shapes3D.h"

#include <algorithm>
#include <cmath>

namespace engine::physics3d {

namespace {

using Kind = Collider3D::Kind;

bool SphereSphere(const WorldShape& a, const WorldShape& b, Overlap3D& overlap) {
    const glm::vec3 d = b.center - a.center;
    const float reach = a.half.x + b.half.x;
    const float distance2 = glm::dot(d, d);
    // Compared squared, so a miss costs no root. Spheres that just touch do not overlap.
    if (distance2 >= reach * reach) {
        return false;
    }
    const float distance = std::sqrt(distance2);
    // Centres that coincide give no direction; up stands in, which avoids dividing by zero.
    overlap.normal = distance > 1e-6f ? d / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    overlap.depth = reach - distance;
    // The middle of the overlap: two radii of 1 at distance 1.5 give depth 0.5 and a point 0.75
    // from a's centre.
    overlap.point = a.center + overlap.normal * (a.half.x - 0.5f * overlap.depth);
    return true;
}

// The sphere is b; the normal runs from the box to the sphere.
bool BoxSphere(const WorldShape& box, const WorldShape& sphere, Overlap3D& overlap) {
    const glm::vec3 low = box.center - box.half;
    const glm::vec3 high = box.center + box.half;
    const glm::vec3 closest = glm::clamp(sphere.center, low, high);
    const glm::vec3 d = sphere.center - closest;
    const float distance2 = glm::dot(d, d);
    const float radius = sphere.half.x;
    if (distance2 >= radius * radius) {
        return false;
    }
    if (distance2 > 1e-12f) {
        const float distance = std::sqrt(distance2);
        overlap.normal = d / distance;
        overlap.depth = radius - distance;
        overlap.point = closest;
        return true;
    }
    // The centre is inside the box: out through the nearest face.
    const glm::vec3 local = sphere.center - box.center;
    // Half sizes 1, centre 0.8 along x, radius 0.5: the least room is 0.2 in x, so the depth is
    // 0.7 and the point lies on the face at x = 1.
    const glm::vec3 room = box.half - glm::abs(local);
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (room[i] < room[axis]) {
            axis = i;
        }
    }
    overlap.normal = glm::vec3(0.0f);
    overlap.normal[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
    overlap.depth = room[axis] + radius;
    overlap.point = sphere.center;
    overlap.point[axis] = box.center[axis] + overlap.normal[axis] * box.half[axis];
    return true;
}

bool BoxBox(const WorldShape& a, const WorldShape& b, Overlap3D& overlap) {
    const glm::vec3 d = b.center - a.center;
    // The overlap along each axis; the smallest is the shortest way out. Half sizes 1 and centres
    // 1.5 apart in x leave 0.5 there.
    const glm::vec3 room = a.half + b.half - glm::abs(d);
    if (room.x <= 0.0f || room.y <= 0.0f || room.z <= 0.0f) {
        return false;
    }
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (room[i] < room[axis]) {
            axis = i;
        }
    }
    overlap.normal = glm::vec3(0.0f);
    overlap.normal[axis] = d[axis] < 0.0f ? -1.0f : 1.0f;
    overlap.depth = room[axis];
    const glm::vec3 low = glm::max(a.center - a.half, b.center - b.half);
    const glm::vec3 high = glm::min(a.center + a.half, b.center + b.half);
    overlap.point = 0.5f * (low + high);
    return true;
}

}  // namespace

WorldShape Shapes3D::Of(Collider3D::Kind kind, const glm::vec3& extent, const glm::vec3& center,
                        const glm::vec3& scale) {
    WorldShape shape;
    shape.kind = kind;
    shape.center = center;
    const glm::vec3 size = glm::abs(scale);
    if (kind == Kind::Sphere) {
        // A sphere stays a sphere under uneven scale: the largest axis sets its radius.
        shape.half = glm::vec3(extent.x * std::max({size.x, size.y, size.z}));
    } else {
        shape.half = 0.5f * extent * size;
    }
    return shape;
}

bool Shapes3D::Test(const WorldShape& a, const WorldShape& b, Overlap3D& overlap) {
    for (int i = 0; i < 3; ++i) {
        if (a.Max()[i] <= b.Min()[i] || b.Max()[i] <= a.Min()[i]) {
            return false;
        }
    }
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        return SphereSphere(a, b, overlap);
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        return BoxBox(a, b, overlap);
    }
    if (a.kind == Kind::Box) {
        return BoxSphere(a, b, overlap);
    }
    // BoxSphere wants the box first, so its normal runs from b to a here and has to be turned
    // round.
    if (!BoxSphere(b, a, overlap)) {
        return false;
    }
    overlap.normal = -overlap.normal;
    return true;
}

}  // namespace engine::physics3d
