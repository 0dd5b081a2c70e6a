#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::physics2d {

// A collider's outline in its own frame, before it becomes Box2D shapes: circles, polygons (convex
// or not, either winding) and two-sided segments.
struct ShapeSet {
    struct Circle {
        glm::vec2 center{0.0f};
        float radius = 0.0f;
    };
    struct Segment {
        glm::vec2 a{0.0f};
        glm::vec2 b{0.0f};
    };

    std::vector<Circle> circles;
    std::vector<std::vector<glm::vec2>> polygons;
    std::vector<Segment> segments;

    void AddCircle(const glm::vec2& center, float radius) { circles.push_back({center, radius}); }
    void AddBox(const glm::vec2& center, const glm::vec2& halfExtents);
    void AddPolygon(std::vector<glm::vec2> points) { polygons.push_back(std::move(points)); }
    void AddSegment(const glm::vec2& a, const glm::vec2& b) { segments.push_back({a, b}); }
};

}  // namespace engine::physics2d
