#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

enum class ShapeKind {
    Ellipse,     // centre, size = full width and height
    RoundedBox,  // centre, size, rotation, cornerRadius
    Polygon,     // points, filled (convex or simple)
    Capsule,     // points[0] to points[1], width = diameter
    Arc,         // centre, size.x = outer radius, width = ring thickness, startAngle to endAngle
    Polyline     // points, width, closed
};

// One part of a sprite drawing, in the drawing's local units (x right, y up, the sprite's centre at
// the origin). Made with the factories below and adjusted with the With... calls:
//   Shape::Circle({0, 0.2f}, 0.3f, Color::White()).WithOutline(Color::Black(), 0.04f).Untinted()
struct Shape {
    ShapeKind kind = ShapeKind::Ellipse;
    glm::vec2 center{0.0f};
    glm::vec2 size{1.0f};
    float rotation = 0.0f;      // degrees, counter-clockwise (ellipse and box)
    float cornerRadius = 0.0f;  // box corners, as a fraction 0-0.5 of the drawn box's shorter side
    float width = 0.0f;         // line width, capsule diameter, ring thickness
    float startAngle = 0.0f;    // degrees from +x, counter-clockwise
    float endAngle = 360.0f;
    bool closed = false;  // a polyline that returns to its first point
    std::vector<glm::vec2> points{};
    Color fill = Color::White();  // for polylines and arcs, the stroke colour
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // 0: no outline
    // Takes the renderer's colour (a knight's body takes the seat colour); an untinted part keeps
    // its own colour and takes only the renderer's alpha (its eyes stay white).
    bool tinted = true;

    static Shape Circle(glm::vec2 center, float radius, Color fill);
    static Shape Ellipse(glm::vec2 center, glm::vec2 size, Color fill, float rotationDegrees = 0.0f);
    static Shape Box(glm::vec2 center, glm::vec2 size, Color fill, float rotationDegrees = 0.0f);
    static Shape RoundedBox(glm::vec2 center, glm::vec2 size, float cornerFraction, Color fill,
                            float rotationDegrees = 0.0f);
    static Shape Polygon(std::vector<glm::vec2> points, Color fill);
    // A five-pointed star standing on two points, its tips `outerRadius` from the centre.
    static Shape Star(glm::vec2 center, float outerRadius, float innerRadius, Color fill);
    static Shape Capsule(glm::vec2 from, glm::vec2 to, float diameter, Color fill);
    static Shape Ring(glm::vec2 center, float outerRadius, float thickness, Color fill);
    static Shape Arc(glm::vec2 center, float outerRadius, float thickness, float startDegrees,
                     float endDegrees, Color fill);
    static Shape Line(std::vector<glm::vec2> points, float width, Color color, bool closed = false);

    Shape WithOutline(Color color, float outlineWidthUnits) const;
    Shape Untinted() const;

    // The colour the backend fills this part with under a renderer colour.
    Color FinalFill(const Color& tint) const { return Tinted(fill, tint, tinted); }

    // A part's own colour under a renderer colour: multiplied by it, or when the part keeps its
    // colour, faded by the renderer colour's alpha alone.
    static Color Tinted(const Color& own, const Color& tint, bool tinted) {
        return tinted ? own * tint : own.WithAlpha(own.a * tint.a);
    }
};

}  // namespace engine
