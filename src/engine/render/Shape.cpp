/*
 * Builds the parts of a sprite drawing by value: a factory fills the fields its kind uses and
 * leaves the rest at the struct's defaults. Circle, Box, Ring and Star are special cases handed on
 * to Ellipse, RoundedBox, Arc and Polygon. Values are not checked here; SpriteLibrary does that
 * when the drawing is registered. The two adjusting calls change and return a copy, so they can be
 * chained on a temporary.
 */
#include "engine/render/Shape.h"

#include <cmath>
#include <utility>

namespace engine {

Shape Shape::Circle(glm::vec2 center, float radius, Color fill) {
    // Doubled because an ellipse's size is its full width and height: radius 0.5 gives a 1 x 1
    // shape.
    return Ellipse(center, glm::vec2(2.0f * radius), fill);
}

Shape Shape::Ellipse(glm::vec2 center, glm::vec2 size, Color fill, float rotationDegrees) {
    Shape shape;
    shape.kind = ShapeKind::Ellipse;
    shape.center = center;
    shape.size = size;
    shape.rotation = rotationDegrees;
    shape.fill = fill;
    return shape;
}

Shape Shape::Box(glm::vec2 center, glm::vec2 size, Color fill, float rotationDegrees) {
    return RoundedBox(center, size, 0.0f, fill, rotationDegrees);
}

Shape Shape::RoundedBox(glm::vec2 center, glm::vec2 size, float cornerFraction, Color fill,
                        float rotationDegrees) {
    Shape shape;
    shape.kind = ShapeKind::RoundedBox;
    shape.center = center;
    shape.size = size;
    // A share of the shorter side, not a length: 0.15 on a 1 x 2 box rounds by 0.15, on a 2 x 2
    // box by 0.3.
    shape.cornerRadius = cornerFraction;
    shape.rotation = rotationDegrees;
    shape.fill = fill;
    return shape;
}

Shape Shape::Polygon(std::vector<glm::vec2> points, Color fill) {
    Shape shape;
    shape.kind = ShapeKind::Polygon;
    shape.points = std::move(points);
    shape.fill = fill;
    return shape;
}

Shape Shape::Star(glm::vec2 center, float outerRadius, float innerRadius, Color fill) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts a quarter turn up, so the first tip points along +y, and steps by 36 degrees:
        // point 1 is an inner one at 126 degrees, point 2 the next tip at 162.
        const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(points), fill);
}

Shape Shape::Capsule(glm::vec2 from, glm::vec2 to, float diameter, Color fill) {
    Shape shape;
    shape.kind = ShapeKind::Capsule;
    shape.points = {from, to};
    shape.center = (from + to) * 0.5f;
    shape.width = diameter;
    shape.fill = fill;
    return shape;
}

Shape Shape::Ring(glm::vec2 center, float outerRadius, float thickness, Color fill) {
    return Arc(center, outerRadius, thickness, 0.0f, 360.0f, fill);
}

Shape Shape::Arc(glm::vec2 center, float outerRadius, float thickness, float startDegrees, float endDegrees,
                 Color fill) {
    Shape shape;
    shape.kind = ShapeKind::Arc;
    shape.center = center;
    // Here size holds the outer radius, not the full width as for an ellipse: a ring of radius 0.5
    // stores 0.5, a circle of that radius stores 1.
    shape.size = glm::vec2(outerRadius);
    shape.width = thickness;
    shape.startAngle = startDegrees;
    shape.endAngle = endDegrees;
    shape.fill = fill;
    return shape;
}

Shape Shape::Line(std::vector<glm::vec2> points, float width, Color color, bool closed) {
    Shape shape;
    shape.kind = ShapeKind::Polyline;
    shape.points = std::move(points);
    shape.width = width;
    shape.fill = color;
    shape.closed = closed;
    return shape;
}

Shape Shape::WithOutline(Color color, float outlineWidthUnits) const {
    Shape copy = *this;
    copy.outlineColor = color;
    copy.outlineWidth = outlineWidthUnits;
    return copy;
}

Shape Shape::Untinted() const {
    Shape copy = *this;
    copy.tinted = false;
    return copy;
}

}  // namespace engine
