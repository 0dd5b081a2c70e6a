#pragma once

#include <box2d/box2d.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/detail/ShapeSet.h"

namespace engine::physics2d {

// Turns a collider's outline into Box2D shapes in its body's frame. Box2D aborts on degenerate
// shapes, so everything it gets has been cleaned here first: points welded, slivers dropped,
// concave polygons cut into triangles, convex ones into chunks of at most eight corners.
class ShapeBuilder {
public:
    struct Chunks {
        std::vector<b2CircleShape> circles;
        std::vector<b2PolygonShape> polygons;
        std::vector<b2EdgeShape> edges;
        bool Empty() const { return circles.empty() && polygons.empty() && edges.empty(); }
    };

    static Chunks Build(const ShapeSet& shapes, const b2Transform& pose);

    // Convex chunks (counter-clockwise, at most eight corners each) that cover the polygon;
    // nothing for an outline without area. Public for the tests of the cutting itself.
    static std::vector<std::vector<glm::vec2>> ConvexChunks(std::vector<glm::vec2> outline);
};

}  // namespace engine::physics2d
